// Closing the main window, and the timer that keeps File > Save and Save As in step with
// the modified flag.
#include "app/frmMain.h"

#include "app/ProgramSettingsFile.h"
#include "model/Globals.h"
#include "model/ProgramSettings.h"
#include "platform/DialogService.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QPointer>

#include <vector>

void frmMain::closeEvent(QCloseEvent* e)
{
    bool cancel = false;
    Form_Unload(cancel);
    if (cancel) e->ignore();
    else QMainWindow::closeEvent(e);
}

void frmMain::Form_Unload(bool& Cancel)
{
    CommitPendingEdits();
    if (gModified) {
        const int answer =
            MsgBox(QStringLiteral("Do you want to save the changes you have made to this label?"), vbYesNoCancel);
        if (answer == vbYes) {
            SaveProject(false);
            if (gModified) Cancel = true;
        } else if (answer == vbCancel) {
            Cancel = true;
        }
    }

    // The other windows close whatever the answer (the preview, for one).
    std::vector<QPointer<QWidget>> others;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w == this || !w->isVisible()) continue;
        const Qt::WindowType type = w->windowType();
        if (type != Qt::Window && type != Qt::Dialog && type != Qt::Tool) continue;
        others.emplace_back(w);
    }
    for (auto it = others.rbegin(); it != others.rend(); ++it)
        if (*it) (*it)->close();

    // The placement, in twips, and the settings file.
    const QRectF placement = PlacementTwips();
    gSettings.WindowTop = placement.top();
    gSettings.WindowLeft = placement.left();
    gSettings.WindowWidth = placement.width();
    gSettings.WindowHeight = placement.height();
    SaveProgramSettings();
}

void frmMain::mnuFileExit_Click() { close(); }

void frmMain::Timer1_Timer()
{
    mnuFileSave->setEnabled(gModified);
    if (gModified) mnuFileSaveAs->setEnabled(true);
}
