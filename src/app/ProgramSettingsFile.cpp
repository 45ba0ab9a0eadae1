#include "app/ProgramSettingsFile.h"

#include "model/ProgramSettings.h"
#include "platform/AppFolder.h"
#include "platform/AtomicFile.h"

#include <QFileInfo>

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
    return WriteFileAtomic(ProgramSettingsPath(), PackProgramSettings(gSettings));
}
