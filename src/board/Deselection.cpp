// The end of the single selection: a text being typed is committed, or dropped when it holds
// nothing but blanks; the frame, the handles and the size boxes go.
#include "board/DesignBoard.h"

#include "platform/AnsiText.h"
#include "platform/Controls.h"

#include <QLineEdit>

void DesignBoard::DeselectObject(bool)
{
    // A modifier key keeps the selection.
    if (ModifierDown) return;
    // The group ends; the selection commands follow the selection when it has ended.
    GroupUpper = -1;
    // Nothing selected: only the commands follow.
    if (SelectedIndex == -1) {
        Host.ShowSelectionCommands();
        return;
    }
    // The box that has the keyboard commits its edit while the selection still stands.
    if (QWidget* txtSetFocus0 = Host.FocusSink()) txtSetFocus0->setFocus(Qt::OtherFocusReason);
    CommitTyping();
    // The size read-out goes.
    Host.SetStatusText(2, QString());
    // A text typed in place is committed, or dropped when it holds only blanks.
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
                Host.RemoveMarkedObjects(dead);
                Host.EndPendingUndo();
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
    // The frame, the handles and the size boxes go.
    if (shpBox) shpBox->hide();
    for (BoardLabel* h : lblHandle)
        if (h) h->hide();
    for (QLineEdit* box : txtDSize)
        if (box) box->setText(DisplayLength(0));
    SelectedIndex = -1;
    Host.ShowSelectionCommands();
}
