#include "platform/HelpFile.h"

#include "platform/modPublicFunctions.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

QString gProgramFolder;

#ifndef PELMORA_HELP_FROM_BINDIR
#define PELMORA_HELP_FROM_BINDIR "../share/pelmora/help"
#endif

QStringList HelpFileCandidates(const QString& programFolder)
{
    const QDir program(programFolder);
    const QString name = QLatin1String(kHelpFileName);
    return {QDir::cleanPath(program.filePath(QStringLiteral("help/") + name)),
            QDir::cleanPath(program.filePath(QStringLiteral(PELMORA_HELP_FROM_BINDIR "/") + name))};
}

QString HelpFilePath()
{
    const QString folder = gProgramFolder.isEmpty() ? QCoreApplication::applicationDirPath() : gProgramFolder;
    const QStringList places = HelpFileCandidates(folder);
    for (const QString& place : places)
        if (QFileInfo(place).isFile()) return place;
    return places.front();
}

bool OpenHelpFile()
{
    const QString path = HelpFilePath();
    if (!QFileInfo(path).isFile()) return false;
    ShellOpen(path, 1);
    return true;
}
