// The end of the single selection: a text being typed is committed, or dropped when it holds
// nothing but blanks; the frame, the handles and the size boxes go.
#include "app/frmMain.h"

#include "app/StatusBar.h"
#include "platform/AnsiText.h"
#include "platform/Controls.h"
#include "render/RenderLabel.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>

void frmMain::DeselectObject(bool)
{
    // 1.
    if (ModifierDown) return;
    // 2, 3.
    for (QAction* a : {mnuEditCopy, mnuEditCut, mnuAHoriz, mnuArrangeBTF, mnuArrangeSTB})
        if (a) a->setEnabled(false);
    for (QMenu* m : {mnuArrAlign, mnuArrSize})
        if (m) m->menuAction()->setEnabled(false);
    GroupUpper = -1;
    // 4.
    if (SelectedIndex == -1) {
        ShowSelectionCommands();
        return;
    }
    // 5. The box that has the keyboard commits its edit while the selection still stands.
    if (txtSetFocus0) txtSetFocus0->setFocus(Qt::OtherFocusReason);
    if (txtTool && focusWidget() == txtTool) txtTool_LostFocus();   // the window is not active
    // 6.
    if (sB1) sB1->SetPanelText(2, QString());
    // 7.
    const int k = SelectedIndex;
    if (k >= 0 && k <= ObjectUpper() && Objects[static_cast<size_t>(k)].Kind == KindText) {
        ObjectRecord& o = Objects[static_cast<size_t>(k)];
        BoardLabel* l = lblHold(k);
        if (l) {
            o.Width = l->Width();
            o.Height = l->Height();
            o.X = static_cast<float>(l->Left() - OriginX);
            o.Y = static_cast<float>(l->Top() - OriginY);
        }
        if (TrimBlanks(o.Text).isEmpty()) {
            // A text of blanks only goes, and with it nothing else.
            if (k == ObjectUpper()) {
                Objects.pop_back();
                if (l) l->setVisibleFlag(false);
                SelectedIndex = -1;
            } else {
                std::vector<char> dead(Objects.size(), 0);
                dead[static_cast<size_t>(k)] = 1;
                RemoveObjects(dead);
                EndPendingUndo();
            }
        } else {
            if (l) {
                l->setAutoSize(false);
                l->setCaption(QString());
                o.X = static_cast<float>(l->Left() - OriginX);
                o.Y = static_cast<float>(l->Top() - OriginY);
            }
            SelectedIndex = -1;
            if (txtTool) SetText(txtTool, QString(), ChangeEvent::Raise);
        }
        RenderLabel(0, 0, false);
    }
    // 8, 9.
    if (shpBox) shpBox->hide();
    for (BoardLabel* h : lblHandle)
        if (h) h->hide();
    for (QLineEdit* box : txtDSize)
        if (box) box->setText(DisplayLength(0));
    SelectedIndex = -1;
    ShowSelectionCommands();
}
