#include "printing/layouts/LabelLayoutFile.h"

#include "model/LabelLayout.h"
#include "platform/AppFolder.h"
#include "platform/AtomicFile.h"

#include <QFile>
#include <QFileInfo>

QString LabelLayoutFilePath() { return gAppFolder + QLatin1String(kLabelLayoutFileName); }

bool SaveLabelLayouts(const std::vector<LabelLayout>& layouts, QString* error)
{
    QByteArray bytes;
    bytes.reserve(static_cast<qsizetype>(layouts.size()) * kLabelLayoutSize);
    for (const LabelLayout& l : layouts) bytes.append(PackLabelLayout(l));
    return WriteFileAtomic(LabelLayoutFilePath(), bytes, error);
}

bool SaveLabelLayouts(QString* error) { return SaveLabelLayouts(gLabelLayouts, error); }

namespace {
// The built-in layouts are in memory whatever happens to the file.
void UseBuiltInsAndWrite()
{
    gLabelLayouts = BuiltInLabelLayouts();
    SaveLabelLayouts();   // a folder that cannot be written: the next start tries again
}

// Moves a file that holds no layout aside, replacing an older backup. False when it stays.
bool KeepAsBackup(const QString& path)
{
    const QString backup = gAppFolder + QLatin1String(kLabelLayoutBackupName);
    if (QFileInfo::exists(backup) && IsRegularFile(backup)) QFile::remove(backup);
    return QFile::rename(path, backup);
}
} // namespace

void LoadLabelLayouts()
{
    const QString path = LabelLayoutFilePath();
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink()) {
        UseBuiltInsAndWrite();
        return;
    }

    // Only whole records count, and no more than the 16-bit index can address.
    const qint64 maxBytes = static_cast<qint64>(kMaxLabelLayouts) * kLabelLayoutSize + (kLabelLayoutSize - 1);
    const auto bytes = ReadWholeFile(path, maxBytes);
    if (!bytes) {
        // Unreadable (not a regular file, no permission, too large): work with the
        // built-in layouts and leave the file as it is.
        gLabelLayouts = BuiltInLabelLayouts();
        return;
    }
    const int count = static_cast<int>(bytes->size() / kLabelLayoutSize);
    if (count == 0) {
        if (KeepAsBackup(path)) {
            UseBuiltInsAndWrite();
        } else {
            gLabelLayouts = BuiltInLabelLayouts();
        }
        return;
    }
    std::vector<LabelLayout> layouts(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        LabelLayout& layout = layouts[static_cast<size_t>(i)];
        UnpackLabelLayout(bytes->constData() + static_cast<qsizetype>(i) * kLabelLayoutSize, kLabelLayoutSize, layout);
        // A damaged value (no number, or one the program never writes) gives way to that
        // field's default; the layout's other fields and the other layouts stay as read.
        RepairLabelLayout(layout, i);
    }
    gLabelLayouts = std::move(layouts);
}
