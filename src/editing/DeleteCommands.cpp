// Removing objects: the Delete key and Cut (with a snapshot for Undo), and the plain removal
// of one object that Select All and the project loader use.
#include "editing/EditingCommands.h"

#include "model/GroupSelection.h"
#include "model/Globals.h"
#include "platform/Controls.h"
#include "board/DesignBoard.h"

#include <QLineEdit>

namespace {

// Hit label `to` takes the place and size of hit label `from`, with no caption: the label of
// a slot follows the record that moved into it.
void TakeHitLabel(EditingCommands& f, int to, int from)
{
    BoardLabel* target = f.Board->lblHold(to);
    if (!target) return;
    target->setAutoSize(false);
    target->setCaption(QString());
    if (const BoardLabel* source = f.Board->lblHold.existing(from))
        target->Move(source->Left(), source->Top(), source->Width(), source->Height());
}

// After a removal nothing is selected: no frame, no handles, the selection commands off, the
// size read-out and boxes cleared. Unlike a deselection this holds also while Shift, Ctrl or
// Alt is down (Ctrl+X, Shift+Delete).
void EndSelectionAfterDelete(EditingCommands& f)
{
    f.SelectedIndex = -1;
    f.View.ClearGroup();
    if (f.Board->shpBox) f.Board->shpBox->setVisibleFlag(false);
    for (BoardLabel* h : f.Board->lblHandle)
        if (h) h->setVisibleFlag(false);
    f.Host.SetStatusText(2, QString());
    for (QLineEdit* box : f.Board->txtDSize)
        if (box) SetText(box, QStringLiteral("0.00"), ChangeEvent::Silent);
    f.ShowSelectionCommands();
}

}  // namespace

void EditingCommands::DeleteObject()
{
    const int k = SelectedIndex;
    const int upper = ObjectUpper();
    if (k < 0 || k > upper) return;
    Objects.erase(Objects.begin() + k);
    ObjectsRenumbered(k, upper);
    for (int i = k; i < upper; ++i) TakeHitLabel(*this, i, i + 1);
    if (BoardLabel* top = Board->lblHold.existing(upper)) {
        top->setAutoSize(false);
        top->setCaption(QString());
        top->setVisibleFlag(false);
    }
    EndSelectionAfterDelete(*this);
}

void EditingCommands::RemoveObjects(const std::vector<char>& dead)
{
    const int upper = ObjectUpper();
    int kept = 0;
    int firstGone = -1;
    for (int i = 0; i <= upper; ++i) {
        if (i < static_cast<int>(dead.size()) && dead[static_cast<size_t>(i)]) {
            if (firstGone < 0) firstGone = i;
            continue;
        }
        if (kept != i) {
            Objects[static_cast<size_t>(kept)] = std::move(Objects[static_cast<size_t>(i)]);
            TakeHitLabel(*this, kept, i);
        }
        ++kept;
    }
    Objects.resize(static_cast<size_t>(kept));
    if (firstGone >= 0) ObjectsRenumbered(firstGone, upper);
    for (int i = kept; i <= upper; ++i)
        if (BoardLabel* l = Board->lblHold.existing(i)) {
            l->setAutoSize(false);
            l->setCaption(QString());
            l->setVisibleFlag(false);
        }
    EndSelectionAfterDelete(*this);
}

void EditingCommands::DeleteSelection()
{
    const bool single = SelectedIndex >= 0 && SelectedIndex <= ObjectUpper();
    const std::vector<int> members = GroupMembers(*this);
    if (members.empty() && !single) return;
    CommitPendingEdits();
    Host.SetStatusText(3, QString());
    SortGroupList();
    SaveUndoDelete();

    if (GroupUpper == -1) {
        DeleteObject();
    } else {
        // Every member goes in one pass over the table; the others keep their order.
        std::vector<char> dead(static_cast<size_t>(ObjectUpper() + 1), 0);
        for (int i : members) dead[static_cast<size_t>(i)] = 1;
        RemoveObjects(dead);
    }

    gModified = true;
    SealUndoSnapshot();
    Board->RenderLabel(0, 0, false);
}

void EditingCommands::DeleteGroupSelection()
{
    DeleteSelection();
}
