#include "app/frmMain.h"

#include "platform/DialogService.h"

frmMain* gMainForm = nullptr;

frmMain::frmMain(QWidget* parent) : QMainWindow(parent)
{
    gMainForm = this;
    SetDialogOwner(this);
    CreateDesignBoard();
}

frmMain::~frmMain()
{
    if (gMainForm == this) gMainForm = nullptr;
}

void frmMain::Form_Load()
{
    setWindowTitle(gAppTitle + QStringLiteral(" [untitled]"));
    resize(1000, 700);
}
