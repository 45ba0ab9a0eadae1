#include "platform/AppFolder.h"

#include "platform/DialogService.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

QString gAppFolder;

void InitAppFolder()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (folder.isEmpty()) folder = QDir::homePath() + QStringLiteral("/.local/share/Pelmora");
    QDir().mkpath(folder);
    if (!folder.endsWith(QLatin1Char('/'))) folder += QLatin1Char('/');
    gAppFolder = folder;
}

bool ErrorMarkerPresent()
{
    return !gAppFolder.isEmpty() && QFileInfo::exists(gAppFolder + QLatin1String(kErrorMarkerFile));
}

void ReportStepError(int number, const QString& description)
{
    if (!ErrorMarkerPresent()) return;
    MsgBox(QString::number(number) + QStringLiteral(" - ") + description, vbOKOnly);
}
