// A gesture as a whole: from the press to the release of its button, whichever control holds
// it. A gesture whose release never comes here (a menu, a message or another window took the
// mouse) ends as if it had never begun: no record changes, and what followed the pointer goes
// back where the records say. Another button pressed during a rubber band starts it again.
#include "board/DesignBoard.h"
#include "model/GroupSelection.h"

#include <QLineEdit>

DesignBoard::GuideLinePlace DesignBoard::PlaceOf(const BoardLine* line)
{
    GuideLinePlace p;
    if (!line) return p;
    p.shown = line->Visible();
    p.x1 = line->X1();
    p.y1 = line->Y1();
    p.x2 = line->X2();
    p.y2 = line->Y2();
    return p;
}

void DesignBoard::PutBack(BoardLine* line, const GuideLinePlace& place)
{
    if (!line) return;
    line->setLine(place.x1, place.y1, place.x2, place.y2);
    line->setVisibleFlag(place.shown);
}

void DesignBoard::EndGestureHere()
{
    if (picBoard) picBoard->endGesture();
    AbandonGesture();
}

void DesignBoard::AbandonGesture()
{
    FieldPressPending = false;
    // A guide line being pulled stays where it stood.
    if (DraggingMagX || DraggingMagY) {
        if (DraggingMagX) PutBack(lnMX, m_grabbedMX);
        if (DraggingMagY) PutBack(lnMY, m_grabbedMY);
        DraggingMagX = false;
        DraggingMagY = false;
        Host.SetStatusText(3, QString());
    }
    // A rubber band or line makes nothing, as a tool does that makes nothing: the selection
    // its press ended stays ended.
    if (DrawingBox || DrawingLine) {
        if (shpBox) shpBox->hide();
        if (shpLine) shpLine->hide();
        DrawingBox = false;
        DrawingLine = false;
        SelectedIndex = -1;
        Host.ShowSelectionCommands();
    }
    // A move or a resize: the hit labels, the frame and the handles go back onto the records.
    if (Dragging) {
        Dragging = false;
        if (GroupUpper != -1) {
            for (int g : GroupMembers(*this)) {
                const ObjectRecord& o = Objects[static_cast<size_t>(g)];
                if (BoardLabel* l = lblHold.existing(g))
                    l->Move(static_cast<float>(o.X + OriginX), static_cast<float>(o.Y + OriginY));
            }
            if (shpBox) shpBox->setBorderStyle(BoardShape::BorderDot);
            ShowGroupSelection(0);
        } else if (SelectedIndex >= 0 && SelectedIndex <= ObjectUpper()) {
            const ObjectRecord& o = Objects[static_cast<size_t>(SelectedIndex)];
            if (BoardLabel* l = lblHold.existing(SelectedIndex)) {
                l->Move(static_cast<float>(o.X + OriginX), static_cast<float>(o.Y + OriginY));
                ShowSelectionHandles(l);
            }
        } else {
            if (shpBox) shpBox->hide();
            for (BoardLabel* h : lblHandle)
                if (h) h->hide();
        }
    }
    Host.SetMousePointer(ToolPointer);
}

void DesignBoard::ExtraButtonPress(float X, float Y)
{
    if (!DrawingBox && !DrawingLine) return;
    StartRubberBand(X, Y);
}

void DesignBoard::StartRubberBand(float X, float Y)
{
    if (DrawingBox) {
        GrabX = SnapToMagneticX(X);
        // A band of the data-field tool (started over an object) marks the field's first line.
        GrabY = ActiveTool == ToolDataField ? SnapToMagneticY(Y - PanelTextLineHeight()) : SnapToMagneticY(Y);
        if (txtDSize[0]) txtDSize[0]->setText(DisplayLength(GrabX - OriginX));
        if (txtDSize[1]) txtDSize[1]->setText(DisplayLength(GrabY - OriginY));
        if (shpBox) {
            shpBox->Move(static_cast<float>(GrabX), static_cast<float>(GrabY), 0, 0);
            shpBox->setBorderStyle(BoardShape::BorderDot);
            shpBox->show();
            shpBox->ZOrderFront();
        }
    }
    if (DrawingLine) {
        GrabX = SnapToMagneticX(X);
        GrabY = SnapToMagneticY(Y);
        if (shpLine) {
            shpLine->setLine(static_cast<float>(GrabX), static_cast<float>(GrabY), static_cast<float>(GrabX),
                             static_cast<float>(GrabY));
            shpLine->show();
            shpLine->ZOrderFront();
        }
    }
}
