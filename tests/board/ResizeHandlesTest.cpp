// Resizing by the four handles with the real board: the fixed corner of each handle, a frame
// flipped past its fixed corner, a line along its axis, the postal codes refused, a text's
// font rescaled, a field barcode keeping its height.
#include "board/BoardFixture.h"
#include "editing/EditingCommands.h"

#include <QMenu>

namespace {

using bt::ObjectBoardTest;

class ResizeHandlesTest : public ObjectBoardTest {
protected:
    // The label holds this one object, pressed and released once: selected, with handles.
    void SelectOnly(const ObjectRecord& o)
    {
        // The previous object's edit ends first.
        form->Board->DeselectObject(true);
        Clear();
        form->Objects = {o};
        form->Board->lblHold(0)->show();
        form->Board->RenderLabel(0, 0, false);
        const double cx = BX(o.X + std::max(o.Width, 0.2) / 2), cy = BY(o.Y + std::max(o.Height, 0.2) / 2);
        Press(cx, cy);
        Release(cx, cy);
        ASSERT_EQ(form->SelectedIndex, 0);
        gModified = false;
    }
    // The centre of handle i, board units.
    QPointF HandleCentre(int i) const
    {
        const BoardLabel* h = form->Board->lblHandle[static_cast<size_t>(i)];
        return {h->Left() + h->Width() / 2, h->Top() + h->Height() / 2};
    }
    // Drags handle i by (dx, dy) label millimetres.
    void DragHandle(int i, double dx, double dy)
    {
        const QPointF c = HandleCentre(i);
        Press(c.x(), c.y());
        MoveTo(c.x() + dx / 2, c.y() + dy / 2);
        MoveTo(c.x() + dx, c.y() + dy);
        Release(c.x() + dx, c.y() + dy);
    }
    const ObjectRecord& Obj() const { return form->Objects[0]; }
};

TEST_F(ResizeHandlesTest, EachHandleKeepsTheOppositeCorner)
{
    struct Row {
        int handle;
        double dx, dy;
        double x, y, w, h;   // the record afterwards
    };
    // A 20 by 10 box at (10, 10).
    const Row rows[] = {
        {0, -5, -4, 5, 6, 25, 14},
        {1, 6, -2, 10, 8, 26, 12},
        {2, 3, 5, 13, 10, 17, 15},
        {3, 4, 4, 10, 10, 24, 14},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.handle);
        SelectOnly(Rect(10, 10, 20, 10));
        DragHandle(r.handle, r.dx, r.dy);
        EXPECT_NEAR(Obj().X, r.x, 0.3);
        EXPECT_NEAR(Obj().Y, r.y, 0.3);
        EXPECT_NEAR(Obj().Width, r.w, 0.3);
        EXPECT_NEAR(Obj().Height, r.h, 0.3);
        EXPECT_TRUE(gModified);
        EXPECT_EQ(form->Board->shpBox->BorderStyle(), BoardShape::BorderDot);
        for (BoardLabel* h : form->Board->lblHandle) EXPECT_TRUE(h->isVisible());
    }
}

TEST_F(ResizeHandlesTest, WhileDraggingTheHandlesHideAndTheFrameIsSolid)
{
    SelectOnly(Rect(10, 10, 20, 10));
    const QPointF c = HandleCentre(3);
    Press(c.x(), c.y());
    MoveTo(c.x() + 3, c.y() + 3);
    EXPECT_EQ(form->Board->shpBox->BorderStyle(), BoardShape::BorderSolid);
    EXPECT_FALSE(form->Board->lblHandle[0]->isVisible());
    EXPECT_EQ(form->MousePointer, 8);
    EXPECT_DOUBLE_EQ(Obj().Width, 20);   // the record waits for the release
    Release(c.x() + 3, c.y() + 3);
    // Hovering handle 1 shows the other diagonal.
    const QPointF c1 = HandleCentre(1);
    MoveTo(c1.x(), c1.y(), Qt::NoButton);
    EXPECT_EQ(form->MousePointer, 6);
}

TEST_F(ResizeHandlesTest, PastTheFixedCornerTheFrameFlips)
{
    SelectOnly(Rect(30, 20, 20, 10));
    DragHandle(3, -30, -16);
    // The bottom-right handle went above and left of the top-left corner.
    EXPECT_NEAR(Obj().X, 20, 0.3);
    EXPECT_NEAR(Obj().Y, 14, 0.3);
    EXPECT_NEAR(Obj().Width, 10, 0.3);
    EXPECT_NEAR(Obj().Height, 6, 0.3);
}

TEST_F(ResizeHandlesTest, ALineChangesOnlyAlongItsAxis)
{
    ObjectRecord horizontal = Rect(10, 10, 30, 0.1, KindLine);
    SelectOnly(horizontal);
    DragHandle(3, 8, 12);
    EXPECT_NEAR(Obj().Width, 38, 0.3);
    EXPECT_DOUBLE_EQ(Obj().Height, 0.1);
    EXPECT_NEAR(Obj().Y, 10, 0.3);
    // Dragged back to almost nothing it stays horizontal.
    DragHandle(3, -37.9, 0);
    EXPECT_GT(Obj().Width, Obj().Height);
    EXPECT_DOUBLE_EQ(Obj().Height, 0.1);

    ObjectRecord vertical = Rect(10, 10, 0.1, 20, KindLine);
    SelectOnly(vertical);
    DragHandle(2, 15, 5);
    EXPECT_DOUBLE_EQ(Obj().Width, 0.1);
    EXPECT_NEAR(Obj().Height, 25, 0.3);
    EXPECT_NEAR(Obj().X, 10, 0.3);
}

TEST_F(ResizeHandlesTest, PostalCodesAndGroupsAreNotResized)
{
    for (int16_t type : {int16_t(BarcodePostNet), int16_t(BarcodeRoyalMail)}) {
        SCOPED_TRACE(type);
        ObjectRecord b = Rect(10, 10, 30, 4, KindBarcode);
        b.Style = type;
        b.setText(QStringLiteral("12345"));
        SelectOnly(b);
        const ObjectRecord before = Obj();
        DragHandle(3, 10, 10);
        EXPECT_EQ(Obj(), before);
        EXPECT_FALSE(gModified);
        EXPECT_FALSE(form->Board->Dragging);
    }
    SelectOnly(Rect(10, 10, 20, 10));
    const QPointF c = HandleCentre(3);
    Press(c.x(), c.y(), Qt::RightButton);
    EXPECT_FALSE(form->Board->Dragging);
    Release(c.x(), c.y(), Qt::RightButton);
}

TEST_F(ResizeHandlesTest, ATextRescalesItsFontByTheWidth)
{
    struct Row {
        double font;
        bool wider;   // half again as wide, else half as wide
    };
    for (const Row& r : {Row{12, false}, Row{12, true}, Row{1, false}, Row{800000, true}}) {
        ObjectRecord t = Rect(10, 10, 20, 6, KindText);
        t.setText(QStringLiteral("Hello there"));
        t.setFontName(QStringLiteral("Liberation Sans"));
        t.FontSize = r.font;
        SelectOnly(t);
        const double pressWidth = form->Board->lblHold(0)->Width();
        ASSERT_GT(pressWidth, 0);
        // Half as wide, or half again as wide.
        const double target = r.wider ? pressWidth * 1.5 : pressWidth / 2;
        DragHandle(3, target - pressWidth, 0);
        const double frameWidth = target;
        // Never past the largest size a project file takes back.
        const double expected = std::min(kMaxFontSize, std::max(1.0, std::floor(frameWidth / pressWidth * r.font)));
        SCOPED_TRACE(testing::Message() << r.font << " -> " << expected);
        EXPECT_NEAR(Obj().FontSize, expected, 1.0);
        EXPECT_GE(Obj().FontSize, 1);
        EXPECT_EQ(Obj().FontSize, std::floor(Obj().FontSize));
        // The record takes the measured text, not the dragged frame.
        EXPECT_FLOAT_EQ(static_cast<float>(Obj().Width), form->Board->lblHold(0)->Width());
        EXPECT_EQ(form->cboSize->currentText(), QString::number(Obj().FontSize, 'f', 0));
    }
}

TEST_F(ResizeHandlesTest, AFieldBarcodeTakesTheWidthAndKeepsItsHeight)
{
    ObjectRecord f = Rect(10, 10, 30, 12, KindDataField);
    f.Extra = 109;
    f.setText(QStringLiteral("Code"));
    f.setFontName(QStringLiteral("Liberation Sans"));
    f.FontSize = 10;
    SelectOnly(f);
    DragHandle(3, 10, 8);
    EXPECT_NEAR(Obj().Width, 40, 0.3);
    EXPECT_DOUBLE_EQ(Obj().Height, 12);
}

TEST_F(ResizeHandlesTest, AResizeKeepsThePendingUndoWhichPutsTheWholeRecordBack)
{
    SelectOnly(Rect(10, 10, 20, 10));
    const ObjectRecord before = Obj();
    form->Editing->SaveUndoMove();
    form->Editing->SealUndoSnapshot();
    ASSERT_TRUE(form->mnuUndo->isEnabled());
    DragHandle(3, 5, 5);
    EXPECT_NEAR(Obj().Width, 25, 0.3);
    ASSERT_TRUE(form->mnuUndo->isEnabled());
    form->mnuUndo->trigger();
    EXPECT_EQ(Obj(), before);
    EXPECT_FALSE(form->mnuUndo->isEnabled());
}

}  // namespace
