// The selection frame and the four handles, for a single object and for a group, at 100 %
// and 200 % zoom.
#include "RenderFixture.h"

#include "board/DesignBoard.h"

using namespace rt;

namespace {

class Selection : public RenderFixture {
protected:
    void View(double zoom)
    {
        form->Zoom = zoom;
        form->picBoard->applyZoomScale(zoom);
        boardPass();
    }
    // Board units -> screen pixels at 96 dpi.
    double ToScreenPx(double units) const { return units * 96 / 25.4 * form->Zoom; }
};

TEST_F(Selection, SingleSelectionGapIsOneScreenMillimetreAtEveryZoom)
{
    for (double zoom : {1.0, 2.0}) {
        View(zoom);
        BoardLabel* target = form->lblHold(0);
        target->Move(60, 50, 20, 10);
        form->shpBox->setShape(BoardShape::ShapeOval);
        form->shpBox->hide();
        form->Board->ShowSelectionHandles(target);

        EXPECT_TRUE(form->shpBox->Visible());
        EXPECT_EQ(form->shpBox->BorderStyle(), BoardShape::BorderDot);
        EXPECT_EQ(form->shpBox->Shape(), BoardShape::ShapeOval);   // the shape is left alone
        EXPECT_FLOAT_EQ(form->shpBox->Left(), 60);
        EXPECT_FLOAT_EQ(form->shpBox->Top(), 50);
        EXPECT_FLOAT_EQ(form->shpBox->Width(), 20);
        EXPECT_FLOAT_EQ(form->shpBox->Height(), 10);

        auto& h = form->lblHandle;
        const double oneMm = 96 / 25.4;
        EXPECT_NEAR(ToScreenPx(60 - (h[0]->Left() + h[0]->Width())), oneMm, 0.01) << zoom;
        EXPECT_NEAR(ToScreenPx(50 - (h[0]->Top() + h[0]->Height())), oneMm, 0.01) << zoom;
        EXPECT_NEAR(ToScreenPx(h[1]->Left() - 80), oneMm, 0.01) << zoom;
        EXPECT_NEAR(ToScreenPx(h[2]->Top() - 60), oneMm, 0.01) << zoom;
        EXPECT_FLOAT_EQ(h[1]->Top(), h[0]->Top());
        EXPECT_FLOAT_EQ(h[2]->Left(), h[0]->Left());
        EXPECT_FLOAT_EQ(h[3]->Left(), h[1]->Left());
        EXPECT_FLOAT_EQ(h[3]->Top(), h[2]->Top());
        // Handle size is fixed on screen: 85 and 90 twips.
        EXPECT_NEAR(ToScreenPx(h[0]->Width()), 85 / 15.0, 0.01);
        EXPECT_NEAR(ToScreenPx(h[3]->Width()), 90 / 15.0, 0.01);
        // All four visible and in front of every other control, handle 3 in front of all.
        const std::vector<BoardItem*>& kids = form->picBoard->items();
        ASSERT_GE(kids.size(), 4u);
        for (int i = 0; i < 4; ++i) {
            EXPECT_TRUE(h[i]->Visible());
            EXPECT_EQ(kids[kids.size() - 4 + i], h[i]);
        }
    }
}

TEST_F(Selection, GroupGapIsOneBoardUnitSoItGrowsWithTheZoom)
{
    add(Shape(KindRectangle, 10, 10, 20, 10, 1, 0));
    add(Shape(KindRectangle, 40, 30, 10, 5, 1, 0));
    form->GroupList = {0, 1};
    form->GroupUpper = 1;
    for (double zoom : {1.0, 2.0}) {
        View(zoom);
        form->Board->ShowGroupSelection(0);
        auto& h = form->lblHandle;
        const double left = form->OriginX + 10, top = form->OriginY + 10;
        EXPECT_NEAR(ToScreenPx(left - (h[0]->Left() + h[0]->Width())), 96 / 25.4 * zoom, 0.01);
        EXPECT_NEAR(ToScreenPx(top - (h[0]->Top() + h[0]->Height())), 96 / 25.4 * zoom, 0.01);
        EXPECT_FLOAT_EQ(h[1]->Left(), float(form->OriginX + 50 + 1));
        EXPECT_FLOAT_EQ(h[2]->Top(), float(form->OriginY + 35 + 1));
    }
}

TEST_F(Selection, GroupFrameIsTheMembersBoundingBox)
{
    struct Member { float x, y; double w, h; };
    struct Case { std::vector<Member> members; float l, t, w, h; };
    const Case cases[] = {
        {{{10, 10, 20, 10}}, 10, 10, 20, 10},                                        // one member: its own box
        {{{10, 10, 20, 10}, {5, 2, 3, 3}, {30, 40, 25, 8}}, 5, 2, 50, 46},          // left-top and right-bottom
        {{{30, 40, 25, 8}, {10, 10, 20, 10}}, 10, 10, 45, 38},
        {{{-5, -3, 2, 2}, {90, 50, 20, 20}}, -5, -3, 115, 73},
    };
    for (const Case& c : cases) {
        form->Objects.clear();
        form->GroupUpper = -1;
        for (const Member& m : c.members) {
            add(Shape(KindRectangle, m.x, m.y, m.w, m.h, 1, 0));
            form->View.AddGroupMember(int(form->Objects.size() - 1));
        }
        boardPass();
        form->shpBox->setShape(BoardShape::ShapeRoundedRectangle);
        form->shpBox->hide();
        form->Board->ShowGroupSelection(0);
        EXPECT_FLOAT_EQ(form->shpBox->Left(), float(form->OriginX + c.l));
        EXPECT_FLOAT_EQ(form->shpBox->Top(), float(form->OriginY + c.t));
        EXPECT_FLOAT_EQ(form->shpBox->Width(), c.w);
        EXPECT_FLOAT_EQ(form->shpBox->Height(), c.h);
        EXPECT_EQ(form->shpBox->Shape(), BoardShape::ShapeRectangle);
        EXPECT_FALSE(form->shpBox->Visible());   // visibility is left as it was
        for (BoardLabel* h : form->lblHandle) EXPECT_TRUE(h->Visible());
    }
}

TEST_F(Selection, EmptyGroupAndBadMembers)
{
    add(Shape(KindRectangle, 10, 10, 20, 10, 1, 0));
    boardPass();
    form->GroupUpper = -1;
    form->Board->ShowGroupSelection(0);
    EXPECT_FLOAT_EQ(form->shpBox->Left(), float(form->OriginX));
    EXPECT_FLOAT_EQ(form->shpBox->Top(), float(form->OriginY));
    EXPECT_FLOAT_EQ(form->shpBox->Width(), 0);
    EXPECT_FLOAT_EQ(form->lblHandle[1]->Left(), float(form->OriginX + 1));

    // Members that name no object are passed over.
    form->GroupList = {57, 0, -4};
    form->GroupUpper = 2;
    form->Board->ShowGroupSelection(0);
    EXPECT_FLOAT_EQ(form->shpBox->Left(), float(form->OriginX + 10));
    EXPECT_FLOAT_EQ(form->shpBox->Width(), 20);
}

}  // namespace
