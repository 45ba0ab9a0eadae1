// A press and its release on the board itself, outside every hit label: a guide line is
// grabbed, or the selection ends and the active tool starts its rubber band, its rubber line
// or a text; the release drops the guide line and completes the tool's action.
#include "board/DesignBoard.h"

#include "model/Globals.h"
#include "platform/Controls.h"
#include "platform/LocaleServices.h"

#include <QComboBox>
#include <QLineEdit>
#include <QWidget>

void DesignBoard::picBoard_MouseDown(int Button, int Shift, float X, float Y)
{
    PressOnBoard(Button, Shift, X, Y);
    // A press that did not end the typing (a right press, a guide line, a modifier held)
    // leaves the keyboard with the typing box, and so the Delete key with the text.
    if (txtTool && txtTool->hasFocus()) TextEntryActive = true;
}

void DesignBoard::PressOnBoard(int Button, int, float X, float Y)
{
    // Typing ends, the fly-out closes and no field press is pending.
    TextEntryActive = false;
    SkipDrawIndex = -1;
    if (picMag) picMag->hide();
    FieldPressPending = false;

    // The guide lines; grabbing one is all the press does.
    if (GrabGuideLines(Button, X, Y)) return;

    // A plain left press ends the selection and starts the tool.
    if (Button != 1 || ModifierDown) return;
    StartActiveTool(X, Y);
}

void DesignBoard::StartActiveTool(float X, float Y)
{
    if (SelectedIndex != -1) DeselectObject(true);
    if (GroupUpper != -1) {
        GroupUpper = -1;
        if (shpBox) shpBox->hide();
        for (BoardLabel* h : lblHandle)
            if (h) h->hide();
    }
    switch (ActiveTool) {
    case ToolBarcode:
    case ToolPicture:
    case ToolRectangle:
    case ToolZoomIn:
    case ToolZoomOut:
        DrawingBox = true;
        if (shpBox) shpBox->setShape(BoardShape::ShapeRectangle);
        break;
    case ToolRoundedRectangle:
        DrawingBox = true;
        if (shpBox) shpBox->setShape(BoardShape::ShapeRoundedRectangle);
        break;
    case ToolEllipse:
        DrawingBox = true;
        if (shpBox) shpBox->setShape(BoardShape::ShapeOval);
        break;
    case ToolLine:
        DrawingLine = true;
        Host.GiveNewLineAPen();
        break;
    case ToolText:
        StartTextObjectAt(X, Y);
        break;
    case ToolDataField:
        // Nothing starts at the press; the release places the field.
        FieldPressPending = true;
        break;
    default:
        break;
    }

    // The rubber band or line starts on the snapped press point.
    StartRubberBand(X, Y);
}

void DesignBoard::picBoard_MouseUp(int, int, float X, float Y)
{
    // A guide line being dragged is dropped.
    DropGuideLines(X, Y);
    // A rubber band or line completes the tool's action.
    if (DrawingBox) CompleteToolAction();
    if (DrawingLine) CompleteToolAction();
    // The data field goes where the button was let go, one text line above the pointer;
    // only after a plain left press, and only with a field chosen.
    if (ActiveTool == ToolDataField && FieldPressPending) {
        FieldPressPending = false;
        if (Host.NewObjectStyleFromPanels().Field >= 0) {
            GrabX = SnapToMagneticX(X);
            GrabY = SnapToMagneticY(Y - PanelTextLineHeight());
            CompleteToolAction();
        }
    }
    FieldPressPending = false;
    // The text tool gives the arrow back.
    if (ActiveTool == ToolText) {
        ToolPointer = 0;
        Host.SetMousePointer(0);
    }
}
