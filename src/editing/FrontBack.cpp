// Bring to Front and Send to Back: the single selected object moves to the end or to the start
// of the object table, which is the paint order; the objects between shift by one place.
#include "editing/EditingCommands.h"

#include "model/Globals.h"
#include "model/GroupSelection.h"
#include "platform/AnsiText.h"
#include "board/DesignBoard.h"

#include <algorithm>

namespace {

// The moved object's hit label lies over it again, with a text's caption and font.
void LayMovedHitLabel(EditingCommands& f, int i)
{
    BoardLabel* l = f.Board->lblHold(i);
    if (!l) return;
    const ObjectRecord& o = f.Objects[static_cast<size_t>(i)];
    l->setAutoSize(false);
    l->setCaption(o.Kind == KindText ? TrimBlanks(o.Text) : QString());
    l->Move(static_cast<float>(o.X + f.OriginX), static_cast<float>(o.Y + f.OriginY), static_cast<float>(o.Width),
            static_cast<float>(o.Height));
    const QFont current = l->captionFont();
    const QString name = TrimBlanks(o.FontName);
    const double points = o.FontSize != 0 ? o.FontSize * f.Zoom : current.pointSizeF();
    if (!name.isEmpty() || o.FontSize != 0)
        l->setCaptionFont(name.isEmpty() ? current.family() : name, points, current.bold(), current.italic());
    l->setVisibleFlag(true);
}

// The hit labels of the slots first..last lie over other objects now; the repaint lays them.
void ClearShiftedCaptions(EditingCommands& f, int first, int last)
{
    for (int i = first; i <= last; ++i)
        if (BoardLabel* l = f.Board->lblHold.existing(i)) {
            l->setAutoSize(false);
            l->setCaption(QString());
        }
}

}  // namespace

namespace {

// The one object front and back move: the single selection, or the only member of a group
// (what Undo and Select All leave with one object). -1 for none or a group of several.
int OneSelectedObject(const EditingCommands& f)
{
    if (f.GroupUpper == -1) return f.SelectedIndex >= 0 && f.SelectedIndex <= f.ObjectUpper() ? f.SelectedIndex : -1;
    const std::vector<int> members = GroupMembers(f);
    return f.GroupUpper == 0 && members.size() == 1 ? members.front() : -1;
}

// The moved object stays selected as it was selected: alone, or as the group's one member.
void SelectMoved(EditingCommands& f, int at)
{
    if (f.GroupUpper == -1) {
        f.SelectedIndex = static_cast<int16_t>(at);
    } else {
        SetGroupSelection(f, {at});
        f.SelectedIndex = -1;
    }
}

}  // namespace

void EditingCommands::BringObjectToFront()
{
    const int k = OneSelectedObject(*this);
    const int upper = ObjectUpper();
    if (k < 0) return;
    CommitPendingEdits();
    if (k < upper) {
        std::rotate(Objects.begin() + k, Objects.begin() + k + 1, Objects.end());
        ClearShiftedCaptions(*this, k, upper - 1);
        ObjectsRenumbered(k, upper);
        gModified = true;
    }
    SelectMoved(*this, upper);
    LayMovedHitLabel(*this, upper);
    // Where objects overlap, a click reaches the one now painted on top.
    if (BoardLabel* l = Board->lblHold(upper)) l->ZOrderFront();
    Board->ShowSelectionHandles(Board->lblHold(upper));
    // A text brought to the front shows through its hit label's caption in this repaint.
    SkipDrawIndex = Objects[static_cast<size_t>(upper)].Kind == KindText ? static_cast<int16_t>(upper) : -1;
    Board->RenderLabel(0, 0, false);
    SkipDrawIndex = -1;
    // The board pass frames a single selection only: a group of one keeps its frame.
    if (GroupUpper == 0) Board->ShowSelectionHandles(Board->lblHold(upper));
}

void EditingCommands::SendObjectToBack()
{
    const int k = OneSelectedObject(*this);
    if (k < 0) return;
    CommitPendingEdits();
    if (k > 0) {
        std::rotate(Objects.begin(), Objects.begin() + k, Objects.begin() + k + 1);
        ClearShiftedCaptions(*this, 1, k);
        ObjectsRenumbered(0, k);
        gModified = true;
    }
    SelectMoved(*this, 0);
    LayMovedHitLabel(*this, 0);
    // Where objects overlap, a click reaches the object painted above it.
    if (BoardLabel* l = Board->lblHold(0)) l->lower();
    Board->ShowSelectionHandles(Board->lblHold(0));
    SkipDrawIndex = -1;
    Board->RenderLabel(0, 0, false);
    SkipDrawIndex = -1;
    if (GroupUpper == 0) Board->ShowSelectionHandles(Board->lblHold(0));
}
