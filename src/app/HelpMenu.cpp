// The Help menu: the help file, the maker's web page and the About box.
#include "app/HelpMenu.h"

#include "app/modPublicFunctions.h"
#include "app/frmAbout.h"
#include "app/frmMain.h"
#include "platform/AppFolder.h"

#include <QFileInfo>
#include <QTimer>

QString HelpFilePath() { return gAppFolder + QLatin1String(kHelpFileName); }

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
