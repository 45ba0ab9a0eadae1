#include "app/ProjectFile.h"

#include "platform/AnsiText.h"
#include "platform/AtomicFile.h"
#include "platform/Rounding.h"

#include <QFileInfo>
#include <cmath>
#include <limits>

namespace {

// A length in whole millimetres as the serial record stores it: rounded, halves to even.
// A value that does not fit is stored as the nearest value that does (0 for not-a-number).
int32_t WholeMillimetres(double mm)
{
    int32_t out = 0;
    if (TryCLng(mm, out)) return out;
    if (std::isnan(mm)) return 0;
    return mm < 0 ? std::numeric_limits<int32_t>::min() : std::numeric_limits<int32_t>::max();
}

QString CheckBoxDigit(int16_t value) { return QString::number(value); }

ObjectRecord SerialSettingsRecord(const SerialSettings& s, const MergeSourceDescription& m)
{
    ObjectRecord r;
    r.Kind = KindSerialSettings;
    r.Width = s.BarcodeType;
    // The number field is 16 bits wide: it keeps the low 16 bits, as every reader expects,
    // and the unused Height field carries the whole 32-bit number.
    r.Height = static_cast<double>(s.Number);
    r.Style = static_cast<int16_t>(static_cast<uint16_t>(static_cast<uint32_t>(s.Number) & 0xFFFFu));
    r.setText(s.Prefix);
    r.setFontName(CheckBoxDigit(m.FirstRow) + CheckBoxDigit(m.Quote));
    r.FontSize = s.Increment;
    r.Flag1 = s.PrintText;
    r.Color = static_cast<uint32_t>(WholeMillimetres(s.BarcodeWidth));
    r.Extra = WholeMillimetres(s.BarcodeHeight);
    return r;
}

ObjectRecord MergeSourceRecord(const MergeSourceDescription& m)
{
    ObjectRecord r;
    r.Kind = KindMergeSource;
    r.setText(m.Path);
    r.Style = m.ImportType;
    // The password field stays blank: a password is held in memory only.
    r.Color = static_cast<uint32_t>(m.LayoutIndex);
    r.Extra = m.TableIndex;
    return r;
}

bool Finite(double v) { return std::isfinite(v); }

// Checks one object of a drawn kind; returns the reason it cannot be used, or empty text.
QString CheckObject(const ObjectRecord& r)
{
    if (!Finite(r.X) || !Finite(r.Y) || !Finite(r.Width) || !Finite(r.Height) || !Finite(r.FontSize))
        return QStringLiteral("a position, size or font size that is not a number");
    if (r.FontSize < 0 || r.FontSize > kMaxFontSize)
        return QStringLiteral("a font size %1 outside 0 to %2").arg(r.FontSize).arg(kMaxFontSize, 0, 'f', 0);
    switch (r.Kind) {
    case KindBarcode:
        if (r.Style < 0 || r.Style >= kBarcodeTypeCount)
            return QStringLiteral("a barcode type %1 outside 0 to %2").arg(r.Style).arg(kBarcodeTypeCount - 1);
        break;
    case KindLine: case KindRectangle: case KindRoundedRectangle: case KindEllipse:
        if (r.Style < 0 || r.Style >= kPenWidthCount)
            return QStringLiteral("a line weight %1 outside 0 to %2").arg(r.Style).arg(kPenWidthCount - 1);
        break;
    case KindDataField: {
        if (r.Style < 0 || r.Style >= kMergeFieldCount)
            return QStringLiteral("a merge field index %1 outside 0 to %2").arg(r.Style).arg(kMergeFieldCount - 1);
        if (!IsKnownFieldFormat(r.Extra)) return QStringLiteral("an unknown field format %1").arg(r.Extra);
        break;
    }
    default:
        break;
    }
    return QString();
}

// The value of a check box digit: a digit character reads as its value, anything else as 0.
// Returns false for a digit that is no check-box value.
bool CheckBoxValue(QChar c, int16_t& out)
{
    if (c < QLatin1Char('0') || c > QLatin1Char('9')) {
        out = 0;
        return true;
    }
    const int v = c.unicode() - '0';
    if (v >= kCheckBoxValueCount) return false;
    out = static_cast<int16_t>(v);
    return true;
}

// Reads the serial record; returns the reason it cannot be used, or empty text.
QString ReadSerialRecord(const ObjectRecord& r, LoadedSerialRecord& out)
{
    SerialSettings s;
    s.Prefix = r.Text;

    // The 16-bit field, sign-extended, unless the Height field holds the whole number that
    // those 16 bits belong to (files written before the whole number was stored hold 0 there).
    s.Number = r.Style;
    const double whole = r.Height;
    if (std::isfinite(whole) && whole == std::floor(whole) &&
        whole >= static_cast<double>(std::numeric_limits<int32_t>::min()) &&
        whole <= static_cast<double>(std::numeric_limits<int32_t>::max())) {
        const auto n = static_cast<int32_t>(whole);
        if ((static_cast<uint32_t>(n) & 0xFFFFu) == static_cast<uint16_t>(r.Style)) s.Number = n;
    }

    if (!TryCInt(r.FontSize, s.Increment))
        return QStringLiteral("a serial number increment that is not a 16-bit number");
    int16_t type = 0;
    if (!TryCInt(r.Width, type) || type < -1 || type >= kBarcodeTypeCount)
        return QStringLiteral("a serial barcode type outside -1 to %1").arg(kBarcodeTypeCount - 1);
    s.BarcodeType = type;
    s.BarcodeWidth = static_cast<int32_t>(r.Color);
    s.BarcodeHeight = r.Extra;
    s.PrintText = r.Flag1;

    const QString digits = r.FontName;   // trimmed
    out.FirstRow = 0;
    out.Quote = 0;
    if (!digits.isEmpty()) {
        if (!CheckBoxValue(digits.front(), out.FirstRow) || !CheckBoxValue(digits.back(), out.Quote))
            return QStringLiteral("a check box value outside 0 to %1").arg(kCheckBoxValueCount - 1);
    }
    out.Settings = s;
    return QString();
}

// Reads the merge-source record; returns the reason it cannot be used, or empty text.
QString ReadMergeRecord(const ObjectRecord& r, const ProjectLimits& limits, LoadedMergeRecord& out)
{
    if (r.Style < -1 || r.Style >= kImportTypeCount)
        return QStringLiteral("an import type %1 outside -1 to %2").arg(r.Style).arg(kImportTypeCount - 1);
    out.Path = r.Text;
    out.ImportType = r.Style;
    out.Password = r.FontName;
    const auto layout = static_cast<int32_t>(r.Color);
    if (layout >= 0 && layout < limits.LayoutCount) out.LayoutIndex = layout;
    else out.LayoutIndex.reset();
    out.StoredTableIndex = r.Extra;
    return QString();
}

ProjectReadResult Refused(const QString& reason)
{
    ProjectReadResult result;
    result.Error = reason;
    return result;
}

QString RecordReason(int index, const QString& reason)
{
    return QStringLiteral("record %1 holds %2").arg(index + 1).arg(reason);
}

} // namespace

std::optional<int> LoadedMergeRecord::TableIndexIn(int tableCount) const
{
    if (StoredTableIndex < 0 || StoredTableIndex >= tableCount) return std::nullopt;
    return StoredTableIndex;
}

QByteArray BuildProjectBytes(const ObjectTable& objects, const SerialSettings& serial,
                             const MergeSourceDescription& merge)
{
    QByteArray bytes;
    bytes.reserve(static_cast<qsizetype>(objects.size() + 2) * kObjectRecordSize);
    for (const ObjectRecord& o : objects) bytes.append(PackObjectRecord(o));
    bytes.append(PackObjectRecord(SerialSettingsRecord(serial, merge)));
    bytes.append(PackObjectRecord(MergeSourceRecord(merge)));
    return bytes;
}

ProjectReadResult ParseProjectBytes(const QByteArray& bytes, const ProjectLimits& limits)
{
    const qint64 size = bytes.size();
    if (size == 0) return Refused(QStringLiteral("the file is empty"));
    if (size > kMaxProjectFileSize)
        return Refused(QStringLiteral("the file is too large to be a project (a label holds at most %1 objects)")
                           .arg(kMaxProjectObjects));
    if (size % kObjectRecordSize != 0)
        return Refused(QStringLiteral("its length of %1 bytes is not a whole number of %2-byte records")
                           .arg(size).arg(kObjectRecordSize));

    const int count = static_cast<int>(size / kObjectRecordSize);
    const char* data = bytes.constData();
    auto recordAt = [&](int i) {
        ObjectRecord r;
        UnpackObjectRecord(data + qsizetype(i) * kObjectRecordSize, kObjectRecordSize, r);
        return r;
    };

    LoadedProject project;
    int upper = count - 1;

    // Only the last record, and then the one before it, can be settings records.
    if (upper >= 0) {
        const ObjectRecord last = recordAt(upper);
        if (last.Kind == KindMergeSource) {
            LoadedMergeRecord merge;
            const QString why = ReadMergeRecord(last, limits, merge);
            if (!why.isEmpty()) return Refused(RecordReason(upper, why));
            project.Merge = merge;
            --upper;
        }
    }
    if (upper >= 0) {
        const ObjectRecord last = recordAt(upper);
        if (last.Kind == KindSerialSettings) {
            LoadedSerialRecord serial;
            const QString why = ReadSerialRecord(last, serial);
            if (!why.isEmpty()) return Refused(RecordReason(upper, why));
            project.Serial = serial;
            --upper;
        }
    }

    project.Objects.reserve(static_cast<size_t>(upper + 1));
    for (int i = 0; i <= upper; ++i) {
        ObjectRecord r = recordAt(i);
        if (!IsDrawnKind(r.Kind)) {
            // Blank and deleted slots, unknown kinds and settings records out of place.
            ++project.DroppedRecords;
            continue;
        }
        const QString why = CheckObject(r);
        if (!why.isEmpty()) return Refused(RecordReason(i, why));
        project.Objects.push_back(std::move(r));
    }

    if (project.Objects.empty() && !project.Serial && !project.Merge)
        return Refused(QStringLiteral("it holds no label objects and no project settings"));

    ProjectReadResult result;
    result.Project = std::move(project);
    return result;
}

ProjectReadResult ReadProjectFile(const QString& path, const ProjectLimits& limits)
{
    auto message = [&](const QString& reason) {
        return QStringLiteral("The file %1 cannot be opened as a project: %2.").arg(path, reason);
    };

    if (!QFileInfo::exists(path)) return Refused(message(QStringLiteral("the file does not exist")));
    QString readError;
    const std::optional<QByteArray> bytes = ReadWholeFile(path, kMaxProjectFileSize, &readError);
    if (!bytes) {
        if (IsRegularFile(path) && QFileInfo(path).size() > kMaxProjectFileSize)
            return Refused(message(QStringLiteral("the file is too large to be a project (a label holds at most %1 objects)")
                                       .arg(kMaxProjectObjects)));
        return Refused(message(readError));
    }

    ProjectReadResult result = ParseProjectBytes(*bytes, limits);
    if (!result.ok()) return Refused(message(result.Error));

    LoadedProject& project = *result.Project;
    for (int i = 0; i < static_cast<int>(project.Objects.size()); ++i)
        if (IsMissingPicture(project.Objects[static_cast<size_t>(i)])) project.MissingPictures.push_back(i);
    if (project.Merge)
        project.Merge->DataFileMissing = !project.Merge->Path.isEmpty() && !IsRegularFile(project.Merge->Path);
    return result;
}

bool WriteProjectFile(const QString& path, const ObjectTable& objects, const SerialSettings& serial,
                      const MergeSourceDescription& merge, QString* error)
{
    auto fail = [&](const QString& reason) {
        if (error) *error = QStringLiteral("The project could not be saved to %1: %2.").arg(path, reason);
        return false;
    };
    if (path.isEmpty()) return fail(QStringLiteral("no file name was given"));
    // A file with more objects could not be opened again.
    if (objects.size() > static_cast<size_t>(kMaxProjectObjects))
        return fail(QStringLiteral("a project holds at most %1 objects").arg(kMaxProjectObjects));
    QString why;
    if (!WriteFileAtomic(path, BuildProjectBytes(objects, serial, merge), &why)) return fail(why);
    return true;
}

bool IsMissingPicture(const ObjectRecord& object)
{
    return object.Kind == KindPicture && !IsRegularFile(TrimBlanks(object.Text));
}
