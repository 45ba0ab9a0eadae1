// A press on an object's hit label: with a modifier key the object joins or leaves the group;
// on a group member the group starts moving; otherwise the object becomes the single
// selection and, by button and tool, its popup menu opens, a move begins and its properties
// show, or a new text, line or band starts over it. The press changes no record and leaves
// the modified flag and the undo as they were.
#include "board/DesignBoard.h"
#include "model/GroupSelection.h"

#include "platform/AnsiText.h"
#include "platform/Controls.h"
#include "platform/LocaleServices.h"
#include "platform/PanelBuilder.h"

#include <QComboBox>
#include <QMenu>
#include <cmath>

namespace {

void HideFrameAndHandles(DesignBoard& f)
{
    if (f.shpBox) f.shpBox->hide();
    for (BoardLabel* h : f.lblHandle)
        if (h) h->hide();
}

// The pressed object's index after the objects were renumbered; false when it is gone.
bool FollowRenumbering(const std::vector<int>& renumbered, int& Index)
{
    if (renumbered.empty() || Index < 0 || Index >= static_cast<int>(renumbered.size())) return true;
    Index = renumbered[static_cast<size_t>(Index)];
    return Index >= 0;
}

int FrameShapeFor(int kind)
{
    if (kind == KindRoundedRectangle) return BoardShape::ShapeRoundedRectangle;
    if (kind == KindEllipse) return BoardShape::ShapeOval;
    return BoardShape::ShapeRectangle;
}

}  // namespace

void DesignBoard::lblHold_MouseDown(int Index, int Button, int, float X, float Y)
{
    // The arrow, for the press.
    Host.SetMousePointer(0);
    ToolPointer = 0;
    // A hit label left over above the table.
    if (Index < 0 || Index > ObjectUpper()) {
        if (BoardLabel* stale = lblHold.existing(Index)) stale->hide();
        HideFrameAndHandles(*this);
        return;
    }
    BoardLabel* hit = lblHold(Index);
    if (!hit || !picBoard) return;
    // Typing ends; the press point in board units.
    TextEntryActive = false;
    Host.SetStatusText(3, QString());
    const ImageSurface& s = picBoard->surface();
    const double xs = s.ScaleX(X, vbTwips, vbUser);
    const double ys = s.ScaleY(Y, vbTwips, vbUser);

    // A modifier key: group membership only. A text being typed ends first, as a deselection
    // ends it: the keys that follow go to the board, not to a text that is no longer selected.
    if (ModifierDown) {
        if (!FollowRenumbering(EndTextInPlace(), Index)) {
            Host.ShowSelectionCommands();
            return;
        }
        if (SelectedIndex >= 0 && SelectedIndex <= ObjectUpper())
            if (BoardLabel* sel = lblHold.existing(SelectedIndex)) sel->setAutoSize(false);
        Host.ToggleGroupMember(Index);
        SelectedIndex = -1;
        if (GroupUpper >= 0) {
            Host.ShowGroupPanel();
            for (QComboBox* list : {Host.FontList(), Host.SizeList()}) {
                if (!list) continue;
                list->move(panelkit::Px(7000), list->y());
                list->show();
                list->raise();
            }
            ShowGroupSelection(0);
        } else {
            HideFrameAndHandles(*this);
        }
        Host.ShowSelectionCommands();
        return;
    }

    // A press on the group.
    if (GroupUpper > -1) {
        bool member = false;
        for (int g : GroupMembers(*this))
            if (g == Index) member = true;
        if (!member) {
            View.ClearGroup();
        } else {
            if (Button != 1) return;
            DragStartLeft = hit->Left();
            DragStartTop = hit->Top();
            if (shpBox) {
                BoxStartLeft = shpBox->Left();
                BoxStartTop = shpBox->Top();
                shpBox->setBorderStyle(BoardShape::BorderDot);
                shpBox->setShape(BoardShape::ShapeRectangle);
                shpBox->show();
            }
            Dragging = true;
            GrabX = xs;
            GrabY = ys;
            Host.SetMousePointer(5);
            return;
        }
    }

    // The single selection. The deselection may drop a blank text: the pressed object
    // then stands one place lower when the dropped text stood below it (the press goes on
    // with it there), and the press ends when it was the pressed object itself.
    if (!FollowRenumbering(EndTextInPlace(), Index)) return;
    DeselectObject(true);
    if (Index < 0 || Index > ObjectUpper()) return;
    hit = lblHold(Index);
    if (!hit) return;
    SelectedIndex = static_cast<int16_t>(Index);
    Host.ShowSelectionCommands();

    // The popup menu of the kind; its item runs before the press goes on.
    if (Button == 2) {
        const QPoint at = picBoard->mapToGlobal(
            hit->pixelRect().topLeft() + QPoint(static_cast<int>(picBoard->twipsToPixels(X)),
                                                static_cast<int>(picBoard->twipsToPixels(Y))));
        const int kind = Objects[static_cast<size_t>(Index)].Kind;
        Host.ShowObjectPopup(kind, at);
        // The menu took the release: the press ends here, and the next one acts where it is.
        EndGestureHere();
        QComboBox* cboFont = Host.FontList();
        if (kind >= KindRectangle && kind <= KindEllipse && cboFont) cboFont->hide();
        if (Index > ObjectUpper() || SelectedIndex != Index) return;
        hit = lblHold(Index);
        if (!hit) return;
    }

    if (ActiveTool == ToolSelect) {
        // The select tool: a left press starts a move; any press shows the properties.
        if (Button == 1) {
            SkipDrawIndex = -1;
            const ObjectRecord& o = Objects[static_cast<size_t>(Index)];
            if (o.Kind == KindText || (o.Kind == KindDataField && !IsFieldBarcodeFormat(o.Extra))) {
                // The label takes the text's extent at this zoom and shows nothing.
                const bool isText = o.Kind == KindText;
                const double points = o.FontSize * Zoom;
                hit->setAutoSize(true);
                if (std::isfinite(points) && points > 0)
                    hit->setCaptionFont(TrimBlanks(o.FontName), points, isText && o.Flag1, isText && o.Flag2);
                hit->setCaption(TrimBlanks(o.Text));
                hit->setAutoSize(false);
                hit->setCaption(QString());
            }
            GrabX = xs;
            GrabY = ys;
            if (shpBox) {
                shpBox->setShape(FrameShapeFor(o.Kind));
                shpBox->show();
                shpBox->setBorderStyle(BoardShape::BorderDot);
            }
            DragStartLeft = hit->Left();
            DragStartTop = hit->Top();
            Dragging = true;
            ShowSelectionHandles(hit);
        }
        LoadingProps = true;
        Host.ShowObjectProperties();
        LoadingProps = false;
    } else if (Button == 1) {
        // A creation tool starts at the board point under the pointer.
        const double bx = hit->Left() + xs;
        const double by = hit->Top() + ys;
        if (ActiveTool == ToolText) {
            StartTextObjectAt(static_cast<float>(bx), static_cast<float>(by));
        } else if (ActiveTool == ToolLine) {
            // A new line always has a pen.
            Host.GiveNewLineAPen();
            GrabX = SnapToMagneticX(bx);
            GrabY = SnapToMagneticY(by);
            DrawingLine = true;
            if (shpLine) {
                shpLine->setLine(static_cast<float>(GrabX), static_cast<float>(GrabY), static_cast<float>(GrabX),
                                 static_cast<float>(GrabY));
                shpLine->show();
                shpLine->ZOrderFront();
            }
        } else {
            DragStartLeft = hit->Left();
            DragStartTop = hit->Top();
            DrawingBox = true;
            GrabX = SnapToMagneticX(bx);
            GrabY = ActiveTool == ToolDataField ? SnapToMagneticY(by - PanelTextLineHeight()) : SnapToMagneticY(by);
            if (shpBox) {
                shpBox->Move(static_cast<float>(GrabX), static_cast<float>(GrabY), 0, 0);
                shpBox->setShape(ActiveTool == ToolRoundedRectangle ? BoardShape::ShapeRoundedRectangle
                                 : ActiveTool == ToolEllipse        ? BoardShape::ShapeOval
                                                                    : BoardShape::ShapeRectangle);
                shpBox->setBorderStyle(BoardShape::BorderDot);
                shpBox->show();
                shpBox->ZOrderFront();
            }
        }
    }

    // The font lists and the size read-out of the pressed object.
    if (Index <= ObjectUpper()) {
        RedrawSuspended = true;
        const ObjectRecord& o = Objects[static_cast<size_t>(Index)];
        if (o.Kind == KindBarcode || o.Kind == KindText || o.Kind == KindDataField) Host.PresetFontLists(o);
        RedrawSuspended = false;
        if (BoardLabel* pressed = lblHold.existing(Index))
            Host.SetStatusText(2, QStringLiteral("Width: ") + FormatFixed(pressed->Width() / UnitDivisor, 1) +
                                     QStringLiteral(" Height: ") + FormatFixed(pressed->Height() / UnitDivisor, 1));
    }
}
