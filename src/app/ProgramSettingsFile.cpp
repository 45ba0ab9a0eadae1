#include "app/ProgramSettingsFile.h"

#include "model/ProgramSettings.h"
#include "platform/AppFolder.h"
#include "platform/AtomicFile.h"

#include <QFileInfo>

namespace {

// A boolean is true for any non-zero word, but the program writes -1. A true that the file
// holds as another word (1, say) is written back as the file holds it while it stays true,
// so that a field nothing changed keeps its bytes.
constexpr int kBooleanOffsets[] = {74, 76, 78};   // ShowRulers, UnitsMM, ShowCrossHairs

void KeepStoredBooleans(QByteArray& record, const QByteArray& stored)
{
    if (stored.size() != record.size()) return;
    for (int offset : kBooleanOffsets) {
        const bool wasTrue = stored[offset] != 0 || stored[offset + 1] != 0;
        const bool isTrue = record[offset] != 0 || record[offset + 1] != 0;
        if (wasTrue == isTrue) {
            record[offset] = stored[offset];
            record[offset + 1] = stored[offset + 1];
        }
    }
}

}  // namespace

QString ProgramSettingsPath() { return gAppFolder + QLatin1String(kProgramSettingsFileName); }

bool LoadProgramSettings()
{
    const QString path = ProgramSettingsPath();
    if (QFileInfo::exists(path)) {
        // A file of any other length than one record is not a settings file of this
        // program: it is not read, and the defaults apply.
        const auto bytes = ReadWholeFile(path, kProgramSettingsSize);
        ProgramSettings read;
        if (bytes && UnpackProgramSettings(*bytes, read)) {
            // A damaged value gives way to its default; the other fields stay as read.
            RepairProgramSettings(read);
            gSettings = read;
            return true;
        }
    }
    gSettings = DefaultProgramSettings();
    return false;
}

bool SaveProgramSettings()
{
    const QString path = ProgramSettingsPath();
    QByteArray record = PackProgramSettings(gSettings);
    if (QFileInfo(path).isFile())
        if (const auto stored = ReadWholeFile(path, kProgramSettingsSize)) KeepStoredBooleans(record, *stored);
    return WriteFileAtomic(path, record);
}
