#include "model/ProgramSettings.h"

#include "barcode/BarcodeType.h"
#include "model/ObjectRecord.h"
#include "platform/AnsiText.h"
#include "platform/BinaryRecord.h"

#include <bit>
#include <cmath>
#include <cstdlib>
#include <limits>

ProgramSettings gSettings;

double NoPlacementLeft() { return std::bit_cast<double>(kNoPlacementLeftBits); }
double NoPlacementTop() { return std::bit_cast<double>(kNoPlacementTopBits); }

bool ProgramSettings::HasStoredPlacement() const
{
    return std::bit_cast<uint64_t>(WindowLeft) != kNoPlacementLeftBits
        && std::bit_cast<uint64_t>(WindowTop) != kNoPlacementTopBits;
}

ProgramSettings DefaultProgramSettings()
{
    ProgramSettings s;   // every other field keeps the zero of program start
    s.DefAlphaBarcode = 7;           // Code 128-B
    s.DefBarcodeFontSize = 6.0;
    s.DefNumericBarcode = 9;         // Code 39
    s.PrintOffsetX = 0;
    s.PrintOffsetY = 0;
    s.DefFontName = QStringLiteral("Arial").leftJustified(kSettingsFontNameLength, QLatin1Char(' '));
    s.DefFontSize = 11.0;
    s.UnitsMM = true;
    s.ShowRulers = true;
    s.ShowCrossHairs = true;
    for (QString& f : s.RecentFile) f = QString(kRecentFileFieldLength, QLatin1Char(' '));
    s.WindowLeft = NoPlacementLeft();
    s.WindowTop = NoPlacementTop();
    s.MagneticZone = 2.0;
    s.SpareText = QByteArray(kSettingsSpareTextLength, ' ');
    return s;
}

namespace {

bool SizeOk(double v) { return std::isfinite(v) && v > 0; }

// A default font size as the settings dialog takes it.
bool FontSizeOk(double v) { return SizeOk(v) && v <= kMaxFontSize; }

bool FontNameOk(const QString& name)
{
    if (TrimBlanks(name).isEmpty()) return false;
    for (QChar c : name)
        if (c.unicode() < 0x20) return false;
    return true;
}

// The window's placement as the exit handling writes it: the window's own position and size,
// from 32-bit values; a placement that is not stored keeps the no-placement values.
bool PlacementOk(const ProgramSettings& s)
{
    constexpr double kFloatLimit = std::numeric_limits<float>::max();
    for (double v : {s.WindowLeft, s.WindowTop, s.WindowWidth, s.WindowHeight})
        if (!std::isfinite(v) || std::fabs(v) > kFloatLimit) return false;
    return true;
}

}  // namespace

unsigned DamagedSettingsFields(const ProgramSettings& s)
{
    unsigned bad = 0;
    if (!FontNameOk(s.DefFontName)) bad |= SettingDefFontName;
    if (!FontSizeOk(s.DefFontSize)) bad |= SettingDefFontSize;
    if (s.DefNumericBarcode < 0 || s.DefNumericBarcode >= kBarcodeTypeCount) bad |= SettingDefNumericBarcode;
    if (s.DefAlphaBarcode < 0 || s.DefAlphaBarcode >= kBarcodeTypeCount) bad |= SettingDefAlphaBarcode;
    if (!FontSizeOk(s.DefBarcodeFontSize)) bad |= SettingDefBarcodeFontSize;
    if (std::abs(s.PrintOffsetX) > kMaxPrintOffsetX) bad |= SettingPrintOffsetX;
    if (std::abs(s.PrintOffsetY) > kMaxPrintOffsetY) bad |= SettingPrintOffsetY;
    if (!PlacementOk(s)) bad |= SettingWindowPlacement;
    if (!SizeOk(s.MagneticZone)) bad |= SettingMagneticZone;
    return bad;
}

unsigned RepairProgramSettings(ProgramSettings& s)
{
    const unsigned bad = DamagedSettingsFields(s);
    if (bad == 0) return 0;
    const ProgramSettings d = DefaultProgramSettings();
    if (bad & SettingDefFontName) s.DefFontName = d.DefFontName;
    if (bad & SettingDefFontSize) s.DefFontSize = d.DefFontSize;
    if (bad & SettingDefNumericBarcode) s.DefNumericBarcode = d.DefNumericBarcode;
    if (bad & SettingDefAlphaBarcode) s.DefAlphaBarcode = d.DefAlphaBarcode;
    if (bad & SettingDefBarcodeFontSize) s.DefBarcodeFontSize = d.DefBarcodeFontSize;
    if (bad & SettingPrintOffsetX) s.PrintOffsetX = d.PrintOffsetX;
    if (bad & SettingPrintOffsetY) s.PrintOffsetY = d.PrintOffsetY;
    if (bad & SettingWindowPlacement) {
        s.WindowLeft = d.WindowLeft;
        s.WindowTop = d.WindowTop;
        s.WindowWidth = d.WindowWidth;
        s.WindowHeight = d.WindowHeight;
    }
    if (bad & SettingMagneticZone) s.MagneticZone = d.MagneticZone;
    return bad;
}

namespace {
// An opaque area, written exactly at its width whatever the held value's size.
void rawField(RecordWriter& w, const QByteArray& v, int length)
{
    QByteArray b = v.left(length);
    if (b.size() < length) b.append(QByteArray(length - b.size(), '\0'));
    w.raw(b);
}
} // namespace

QByteArray PackProgramSettings(const ProgramSettings& s)
{
    RecordWriter w(kProgramSettingsSize);
    w.text(s.DefFontName, kSettingsFontNameLength);
    w.f64(s.DefFontSize);
    w.i16(s.DefNumericBarcode);
    w.i16(s.DefAlphaBarcode);
    w.f64(s.DefBarcodeFontSize);
    w.i16(s.PrintOffsetX);
    w.i16(s.PrintOffsetY);
    w.boolean(s.ShowRulers);
    w.boolean(s.UnitsMM);
    w.boolean(s.ShowCrossHairs);
    for (const QString& f : s.RecentFile) w.text(f, kRecentFileFieldLength);
    rawField(w, s.ReservedArea1, kSettingsReservedTextLength);
    rawField(w, s.ReservedArea2, kSettingsReservedTextLength);
    w.f64(s.WindowLeft);
    w.f64(s.WindowTop);
    w.f64(s.WindowWidth);
    w.f64(s.WindowHeight);
    w.f64(s.MagneticZone);
    w.i16(s.SpareInteger1);
    rawField(w, s.SpareValue, kSettingsEightByteLength);
    rawField(w, s.SpareText, kSettingsSpareTextLength);
    w.i16(s.SpareInteger2);
    rawField(w, s.ReservedArea3, kSettingsEightByteLength);
    return w.bytes();
}

bool UnpackProgramSettings(const QByteArray& bytes, ProgramSettings& out)
{
    if (bytes.size() != kProgramSettingsSize) return false;
    RecordReader rd(bytes);
    ProgramSettings s;
    s.DefFontName = rd.rawText(kSettingsFontNameLength);
    s.DefFontSize = rd.f64();
    s.DefNumericBarcode = rd.i16();
    s.DefAlphaBarcode = rd.i16();
    s.DefBarcodeFontSize = rd.f64();
    s.PrintOffsetX = rd.i16();
    s.PrintOffsetY = rd.i16();
    s.ShowRulers = rd.boolean();
    s.UnitsMM = rd.boolean();
    s.ShowCrossHairs = rd.boolean();
    for (QString& f : s.RecentFile) f = rd.rawText(kRecentFileFieldLength);
    s.ReservedArea1 = rd.raw(kSettingsReservedTextLength);
    s.ReservedArea2 = rd.raw(kSettingsReservedTextLength);
    s.WindowLeft = rd.f64();
    s.WindowTop = rd.f64();
    s.WindowWidth = rd.f64();
    s.WindowHeight = rd.f64();
    s.MagneticZone = rd.f64();
    s.SpareInteger1 = rd.i16();
    s.SpareValue = rd.raw(kSettingsEightByteLength);
    s.SpareText = rd.raw(kSettingsSpareTextLength);
    s.SpareInteger2 = rd.i16();
    s.ReservedArea3 = rd.raw(kSettingsEightByteLength);
    if (!rd.ok() || rd.position() != kProgramSettingsSize) return false;
    out = s;
    return true;
}
