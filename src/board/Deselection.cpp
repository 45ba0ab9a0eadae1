// The end of the single selection: a text being typed is committed, or dropped when it holds
// nothing but blanks; the frame, the handles and the size boxes go.
#include "board/DesignBoard.h"

#include "platform/AnsiText.h"
#include "platform/Controls.h"

#include <QLineEdit>

namespace {

// The frame, the handles and the size boxes of a selection that has ended.
void HideSelectionFrame(DesignBoard& f)
{
    if (f.shpBox) f.shpBox->hide();
    for (BoardLabel* h : f.lblHandle)
        if (h) h->hide();
    for (QLineEdit* box : f.txtDSize)
        if (box) box->setText(f.DisplayLength(0));
}

}  // namespace

std::vector<int> DesignBoard::EndTextInPlace()
{
    const int k = SelectedIndex;
    if (k < 0 || k > ObjectUpper() || Objects[static_cast<size_t>(k)].Kind != KindText) return {};
    // The typing box commits its edit while the selection still stands, and gives the
    // keyboard back.
    if (QWidget* txtSetFocus0 = Host.FocusSink()) txtSetFocus0->setFocus(Qt::OtherFocusReason);
    CommitTyping();
    TextEntryActive = false;
    if (k > ObjectUpper()) return {};
    ObjectRecord& o = Objects[static_cast<size_t>(k)];
    BoardLabel* l = lblHold(k);
    if (l) {
        o.Width = l->Width();
        o.Height = l->Height();
        o.X = static_cast<float>(l->Left() - OriginX);
        o.Y = static_cast<float>(l->Top() - OriginY);
    }
    std::vector<int> renumbered;
    if (TrimBlanks(o.Text).isEmpty()) {
        // A text of blanks only goes, and with it nothing else; the objects above it move
        // down one place.
        const int upper = ObjectUpper();
        renumbered.resize(static_cast<size_t>(upper) + 1);
        for (int i = 0; i <= upper; ++i) renumbered[static_cast<size_t>(i)] = i < k ? i : i == k ? -1 : i - 1;
        if (k == upper) {
            Objects.pop_back();
            if (l) l->setVisibleFlag(false);
            SelectedIndex = -1;
        } else {
            std::vector<char> dead(Objects.size(), 0);
            dead[static_cast<size_t>(k)] = 1;
            Host.RemoveMarkedObjects(dead);
        }
        SelectedIndex = -1;
        HideSelectionFrame(*this);
    } else {
        if (l) {
            l->setAutoSize(false);
            l->setCaption(QString());
            o.X = static_cast<float>(l->Left() - OriginX);
            o.Y = static_cast<float>(l->Top() - OriginY);
        }
        // The typing box empties without emptying the text.
        SelectedIndex = -1;
        if (txtTool) SetText(txtTool, QString(), ChangeEvent::Raise);
        SelectedIndex = static_cast<int16_t>(k);
    }
    RenderLabel(0, 0, false);
    // A press held by an object's hit label stays with that object.
    if (!renumbered.empty() && picBoard) picBoard->followObjects(renumbered);
    return renumbered;
}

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
    EndTextInPlace();
    // The frame, the handles and the size boxes go.
    HideSelectionFrame(*this);
    SelectedIndex = -1;
    Host.ShowSelectionCommands();
}
