// Moving objects: while the button is held only the pressed hit label and the frame follow
// the pointer (a single object's handles with it); the release stores the move. A single
// object counts as moved from half a millimetre of screen on and is snapped to the guide
// lines; a group is shifted by the frame's displacement, however small. A release that
// changes no record leaves the modified flag and the pending undo alone.
#include "board/DesignBoard.h"
#include "model/GroupSelection.h"

#include "model/Globals.h"

#include <cmath>

void DesignBoard::lblHold_MouseMove(int Index, int, int, float X, float Y)
{
    BoardLabel* hit = lblHold.existing(Index);
    if (!hit || !picBoard) return;
    // The tool's pointer and the position read-out.
    if (Host.CurrentMousePointer() != 99) Host.SetMousePointer(ToolPointer);
    ShowPointerPosition(hit, X, Y);
    const ImageSurface& s = picBoard->surface();
    const double xs = s.ScaleX(X, vbTwips, vbUser);
    const double ys = s.ScaleY(Y, vbTwips, vbUser);
    // The grab point stays under the pointer.
    if (Dragging) {
        const double dx = xs - GrabX, dy = ys - GrabY;
        hit->Move(static_cast<float>(hit->Left() + dx), static_cast<float>(hit->Top() + dy));
        if (GroupUpper != -1) {
            if (shpBox) shpBox->Move(static_cast<float>(shpBox->Left() + dx), static_cast<float>(shpBox->Top() + dy));
        } else {
            ShowSelectionHandles(hit);
        }
    }
    // A band or line started over the object.
    if (!DrawingBox && !DrawingLine) return;
    const float bx = static_cast<float>(hit->Left() + xs);
    const float by = static_cast<float>(hit->Top() + ys);
    if (DrawingBox) SizeBoxFromAnchor(bx, by, 0);
    if (DrawingLine) TrackLineEnd(bx, by);
}

void DesignBoard::lblHold_MouseUp(int Index, int, int, float, float)
{
    if (Dragging) {
        Dragging = false;
        Host.SetMousePointer(ToolPointer);
        BoardLabel* hit = lblHold.existing(Index);
        if (GroupUpper != -1) {
            const double dX = shpBox ? shpBox->Left() - BoxStartLeft : 0;
            const double dY = shpBox ? shpBox->Top() - BoxStartTop : 0;
            if (dX != 0 || dY != 0) {
                for (int g : GroupMembers(*this)) {
                    ObjectRecord& o = Objects[static_cast<size_t>(g)];
                    o.X = static_cast<float>(o.X + dX);
                    o.Y = static_cast<float>(o.Y + dY);
                }
                gModified = true;
                Host.EndPendingUndo();
            }
            RenderLabel(0, 0, false);
            ShowGroupSelection(0);
            SkipDrawIndex = -1;
        } else if (hit && Index >= 0 && Index <= ObjectUpper() && shpBox) {
            ObjectRecord& o = Objects[static_cast<size_t>(Index)];
            const double threshold = 0.5 / Zoom;
            const bool moved =
                std::fabs(hit->Left() - DragStartLeft) >= threshold || std::fabs(hit->Top() - DragStartTop) >= threshold;
            if (!moved) {
                // A click: the frame and the label go back onto the record.
                shpBox->Move(static_cast<float>(o.X + OriginX), static_cast<float>(o.Y + OriginY));
                hit->setAutoSize(false);
                hit->Move(shpBox->Left(), shpBox->Top());
                ShowSelectionHandles(hit);
            } else {
                SnapFrameToGuides();
                o.X = static_cast<float>(shpBox->Left() - OriginX);
                o.Y = static_cast<float>(shpBox->Top() - OriginY);
                shpBox->Move(shpBox->Left(), shpBox->Top(), static_cast<float>(o.Width), static_cast<float>(o.Height));
                hit->Move(shpBox->Left(), shpBox->Top(), static_cast<float>(o.Width), static_cast<float>(o.Height));
                gModified = true;
                Host.EndPendingUndo();
                // A selected text shows itself in its hit label; the board was painted without it.
                if (o.Kind != KindText) RenderLabel(0, 0, false);
                ShowSelectionHandles(hit);
            }
        }
    }
    if (DrawingBox || DrawingLine) CompleteToolAction();
}
