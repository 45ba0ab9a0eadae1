// The File menu's Default Settings command.
#include "app/frmMain.h"

#include "app/frmSettings.h"

void frmMain::mnuFileDefault_Click()
{
    frmSettings dialog(this);
    dialog.Form_Load();
    dialog.exec();
}
