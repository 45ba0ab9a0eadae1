// The Help menu: the help page, the maker's web page and the About box.
#include "app/HelpMenu.h"

#include "app/modPublicFunctions.h"
#include "app/frmAbout.h"
#include "app/frmMain.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTimer>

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

void frmMain::HelpKey() { OpenHelpFile(); }

void frmMain::mnuHelpHelp_Click()
{
    // As pressing F1: the help opens after the menu has closed, without waiting here.
    QTimer::singleShot(0, this, [this] { HelpKey(); });
}

void frmMain::mnuHelpWebsite_Click() { ShellOpen(QString::fromLatin1(kMakerWebPage), 2); }

void frmMain::mnuHelpAbout_Click()
{
    frmAbout about(this);
    about.Form_Load();
    about.exec();
}
