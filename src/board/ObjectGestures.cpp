// The board's part of the gestures that begin on an object's hit label or on a handle: a
// creation tool pressed over an object starts its rubber band there, the pointer's moves
// carry it and show where the pointer is, and the release completes the tool's action.
#include "app/frmMain.h"

#include "render/SelectionHandles.h"

namespace {

bool IsCreationTool(int tool)
{
    switch (tool) {
    case ToolBarcode:
    case ToolPicture:
    case ToolText:
    case ToolLine:
    case ToolRectangle:
    case ToolRoundedRectangle:
    case ToolEllipse:
    case ToolZoomIn:
    case ToolZoomOut:
        return true;
    default:
        return false;
    }
}

}  // namespace

void frmMain::lblHold_MouseDown(int Index, int Button, int, float X, float Y)
{
    BoardLabel* l = lblHold.existing(Index);
    if (!l || Index > ObjectUpper() || !picBoard) return;
    ToolPointer = 0;
    SetMousePointer(0);
    if (ModifierDown || Button != 1) return;
    const ImageSurface& s = picBoard->surface();
    const float bx = static_cast<float>(l->Left() + s.ScaleX(X, vbTwips, vbUser));
    const float by = static_cast<float>(l->Top() + s.ScaleY(Y, vbTwips, vbUser));
    if (IsCreationTool(ActiveTool)) {
        // As on the empty board, without the guide lines.
        TextEntryActive = false;
        SkipDrawIndex = -1;
        StartActiveTool(bx, by);
        return;
    }
    if (ActiveTool == ToolSelect) {
        // The single selection.
        if (SelectedIndex != Index) DeselectObject(true);
        SelectedIndex = static_cast<int16_t>(Index);
        const int16_t kind = Objects[static_cast<size_t>(Index)].Kind;
        if (shpBox) {
            shpBox->setShape(kind == KindRoundedRectangle ? BoardShape::ShapeRoundedRectangle
                             : kind == KindEllipse        ? BoardShape::ShapeOval
                                                          : BoardShape::ShapeRectangle);
            shpBox->setBorderStyle(BoardShape::BorderDot);
        }
        ShowSelectionHandles(l);
        ShowSelectionCommands();
    }
}

void frmMain::lblHold_MouseMove(int Index, int, int, float X, float Y)
{
    BoardLabel* l = lblHold.existing(Index);
    if (!l || !picBoard) return;
    if (MousePointer != 99) SetMousePointer(ToolPointer);
    ShowPointerPosition(l, X, Y);
    const ImageSurface& s = picBoard->surface();
    const float bx = static_cast<float>(l->Left() + s.ScaleX(X, vbTwips, vbUser));
    const float by = static_cast<float>(l->Top() + s.ScaleY(Y, vbTwips, vbUser));
    if (DrawingBox) SizeBoxFromAnchor(bx, by, 0);
    if (DrawingLine) TrackLineEnd(bx, by);
}

void frmMain::lblHold_MouseUp(int, int, int, float, float)
{
    if (DrawingBox || DrawingLine) CompleteToolAction();
}

void frmMain::lblHandle_MouseDown(int, int, int, float, float) {}

void frmMain::lblHandle_MouseMove(int Index, int, int, float X, float Y)
{
    if (Index < 0 || Index > 3 || !lblHandle[static_cast<size_t>(Index)]) return;
    ShowPointerPosition(lblHandle[static_cast<size_t>(Index)], X, Y);
    if (MousePointer != 99) SetMousePointer(Index == 0 || Index == 3 ? 8 : 6);
}

void frmMain::lblHandle_MouseUp(int, int, int, float, float) {}
