// STAND-IN, deleted when the board's deselection lands on main: ends the selection and the
// group, moving the focus to the focus sink first so that the box being edited stores its
// edit while the object is still selected; leaves the tools alone.
#include "app/frmMain.h"

#include "app/StatusBar.h"
#include "render/RenderLabel.h"

#include <QLineEdit>

void frmMain::DeselectObject(bool)
{
    if (ModifierDown) return;
    GroupUpper = -1;
    if (SelectedIndex != -1) {
        if (txtSetFocus0) txtSetFocus0->setFocus();
        if (sB1) sB1->SetPanelText(2, QString());
        SelectedIndex = -1;
        if (shpBox) shpBox->setVisibleFlag(false);
        for (BoardLabel* h : lblHandle)
            if (h) h->setVisibleFlag(false);
        for (QLineEdit* box : txtDSize)
            if (box) box->setText(QStringLiteral("0.00"));
    }
    ShowSelectionCommands();
}
