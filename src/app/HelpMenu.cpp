// The Help menu: the help page, the maker's web page and the About box.
#include "app/HelpMenu.h"

#include "app/frmAbout.h"
#include "app/frmMain.h"
#include "platform/modPublicFunctions.h"

#include <QTimer>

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
