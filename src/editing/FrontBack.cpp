// Bring to Front and Send to Back: the single selected object moves to the end or to the start
// of the object table, which is the paint order; the objects between shift by one place.
#include "editing/EditingCommands.h"

#include "model/Globals.h"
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

void EditingCommands::BringObjectToFront()
{
    if (GroupUpper != -1) return;
    const int k = SelectedIndex;
    const int upper = ObjectUpper();
    if (k < 0 || k > upper) return;
    CommitPendingEdits();
    if (k < upper) {
        std::rotate(Objects.begin() + k, Objects.begin() + k + 1, Objects.end());
        ClearShiftedCaptions(*this, k, upper - 1);
        // The objects were renumbered: a pending snapshot no longer names them.
        EndPendingUndo();
        gModified = true;
    }
    SelectedIndex = static_cast<int16_t>(upper);
    LayMovedHitLabel(*this, upper);
    // Where objects overlap, a click reaches the one now painted on top.
    if (BoardLabel* l = Board->lblHold(upper)) l->ZOrderFront();
    Board->ShowSelectionHandles(Board->lblHold(upper));
    // A text brought to the front shows through its hit label's caption in this repaint.
    SkipDrawIndex = Objects[static_cast<size_t>(upper)].Kind == KindText ? static_cast<int16_t>(upper) : -1;
    Board->RenderLabel(0, 0, false);
    SkipDrawIndex = -1;
}

void EditingCommands::SendObjectToBack()
{
    if (GroupUpper != -1) return;
    const int k = SelectedIndex;
    if (k < 0 || k > ObjectUpper()) return;
    CommitPendingEdits();
    if (k > 0) {
        std::rotate(Objects.begin(), Objects.begin() + k, Objects.begin() + k + 1);
        ClearShiftedCaptions(*this, 1, k);
        EndPendingUndo();
        gModified = true;
    }
    SelectedIndex = 0;
    LayMovedHitLabel(*this, 0);
    // Where objects overlap, a click reaches the object painted above it.
    if (BoardLabel* l = Board->lblHold(0)) l->lower();
    Board->ShowSelectionHandles(Board->lblHold(0));
    SkipDrawIndex = -1;
    Board->RenderLabel(0, 0, false);
    SkipDrawIndex = -1;
}
