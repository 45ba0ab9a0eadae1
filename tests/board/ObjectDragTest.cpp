// Moving objects with the real board: the grab offset, the threshold at three zooms, the
// snap order, a click that changes nothing, and a group moved on the release only.
#include "board/BoardFixture.h"

#include "model/GroupSelection.h"
#include "editing/EditingCommands.h"

#include <QMenu>

namespace {

using bt::ObjectBoardTest;

class ObjectDragTest : public ObjectBoardTest {
protected:
    void SetZoom(double z)
    {
        form->Zoom = z;
        board->applyZoomScale(z);
        form->Board->RenderLabel(0, 0, false);
    }
    // A pending move snapshot, as an arrange command leaves it.
    void PendingUndo()
    {
        form->SelectedIndex = 0;
        form->Editing->SaveUndoMove();
        form->Editing->SealUndoSnapshot();
        form->SelectedIndex = -1;
        ASSERT_TRUE(form->mnuUndo->isEnabled());
    }
    const ObjectRecord& Obj(int i) const { return form->Objects[static_cast<size_t>(i)]; }
    void ShowGuideX(double mm)
    {
        form->MagLineX = mm;
        form->Board->lnMX->show();
        form->Board->RenderLabel(0, 0, false);
    }
    void ShowGuideY(double mm)
    {
        form->MagLineY = mm;
        form->Board->lnMY->show();
        form->Board->RenderLabel(0, 0, false);
    }
};

TEST_F(ObjectDragTest, TheGrabOffsetStaysUnderThePointer)
{
    Objects({Rect(10, 10, 20, 10)});
    Press(BX(13), BY(12));
    MoveTo(BX(18), BY(12));
    MoveTo(BX(23), BY(12));
    // The label follows, the record waits for the release.
    EXPECT_NEAR(form->Board->lblHold(0)->Left(), BX(20), 1e-3);
    EXPECT_NEAR(form->Board->shpBox->Left(), BX(20), 1e-3);
    EXPECT_FLOAT_EQ(Obj(0).X, 10);
    EXPECT_EQ(Passes(), 0);
    Release(BX(23), BY(12));
    EXPECT_NEAR(Obj(0).X, 20, 1e-3);
    EXPECT_NEAR(Obj(0).Y, 10, 1e-3);
    EXPECT_TRUE(gModified);
    EXPECT_EQ(form->SelectedIndex, 0);
    EXPECT_TRUE(form->Board->lblHandle[3]->isVisible());
}

TEST_F(ObjectDragTest, TheThresholdIsHalfAMillimetreOfScreen)
{
    struct Row {
        double zoom;
        double moveMm;
        bool counts;
    };
    // 0.5 / Zoom label millimetres: 1 mm at 50 %, 0.5 mm at 100 %, 0.25 mm at 200 %. The
    // pointer lies on whole pixels, so the moves below keep clear of the limit.
    const Row rows[] = {{0.5, 0.8, false}, {0.5, 1.3, true}, {1.0, 0.35, false}, {1.0, 0.7, true},
                        {2.0, 0.15, false}, {2.0, 0.35, true}};
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.zoom << " " << r.moveMm);
        SetZoom(r.zoom);
        Objects({Rect(10, 10, 20, 10)});
        PendingUndo();
        gModified = false;
        Press(BX(15), BY(15));
        MoveTo(BX(15 + r.moveMm), BY(15));
        Release(BX(15 + r.moveMm), BY(15));
        EXPECT_EQ(Obj(0).X != 10.0f, r.counts);
        EXPECT_EQ(gModified, r.counts);
        EXPECT_EQ(form->mnuUndo->isEnabled(), !r.counts);
        if (!r.counts) {
            EXPECT_FLOAT_EQ(form->Board->lblHold(0)->Left(), static_cast<float>(BX(10)));
            EXPECT_FLOAT_EQ(form->Board->shpBox->Left(), static_cast<float>(BX(10)));
        }
    }
    SetZoom(1.0);
}

TEST_F(ObjectDragTest, APlainClickLeavesTheDesignAndTheUndoAlone)
{
    Objects({Rect(10, 10, 20, 10)});
    PendingUndo();
    Press(BX(15), BY(15));
    Release(BX(15), BY(15));
    EXPECT_FALSE(gModified);
    EXPECT_TRUE(form->mnuUndo->isEnabled());
    EXPECT_FLOAT_EQ(Obj(0).X, 10);
}

TEST_F(ObjectDragTest, TheFrameSnapsLeftRightCentreThenTopBottomMiddle)
{
    struct Row {
        const char* what;
        double dropLeft;   // where the dragged 10 mm wide frame's left edge lands
        double storedX;
    };
    // Guide line at 40 mm, zone 2 mm.
    const Row rows[] = {
        {"left edge in the zone", 39, 40},
        {"right edge in the zone", 31, 30},
        {"centre in the zone", 34, 35},
        {"nothing in the zone", 45, 45},
        {"left edge wins over the right", 38.5, 40},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        Objects({Rect(10, 10, 10, 4)});
        ShowGuideX(40);
        Press(BX(10.5), BY(11));
        MoveTo(BX(r.dropLeft + 0.5), BY(11));
        Release(BX(r.dropLeft + 0.5), BY(11));
        EXPECT_NEAR(Obj(0).X, r.storedX, 0.3);
        EXPECT_NEAR(form->Board->shpBox->Left(), BX(r.storedX), 0.3);
    }
    // Top, bottom and middle likewise, against the horizontal line at 30 mm.
    const Row tops[] = {{"top", 29, 30}, {"bottom", 21, 22}, {"middle", 25.5, 26}};
    for (const Row& r : tops) {
        SCOPED_TRACE(r.what);
        Objects({Rect(10, 10, 10, 8)});
        form->Board->lnMX->hide();
        ShowGuideY(30);
        Press(BX(11), BY(10.5));
        MoveTo(BX(11), BY(r.dropLeft + 0.5));
        Release(BX(11), BY(r.dropLeft + 0.5));
        EXPECT_NEAR(Obj(0).Y, r.storedX, 0.3);
    }
}

TEST_F(ObjectDragTest, HiddenGuideLinesNeverSnap)
{
    Objects({Rect(10, 10, 10, 4)});
    form->MagLineX = 40;
    form->Board->lnMX->hide();
    Press(BX(10.5), BY(11));
    MoveTo(BX(39.5), BY(11));
    Release(BX(39.5), BY(11));
    EXPECT_NEAR(Obj(0).X, 39, 0.3);
}

TEST_F(ObjectDragTest, AGroupMovesOnTheReleaseOnly)
{
    Objects({Rect(10, 10), Rect(30, 10), Rect(50, 20)});
    for (int i : {0, 2}) {
        form->ModifierDown = true;
        Press(BX(Obj(i).X + 2), BY(Obj(i).Y + 2));
        Release(BX(Obj(i).X + 2), BY(Obj(i).Y + 2));
        form->ModifierDown = false;
    }
    ASSERT_EQ(GroupMembers(*form), (std::vector<int>{0, 2}));
    PendingUndo();
    gModified = false;
    const double frameLeft = form->Board->shpBox->Left();
    Press(BX(12), BY(12));
    MoveTo(BX(17), BY(15));
    MoveTo(BX(22), BY(18));
    // While the button is held only the pressed member and the frame move.
    EXPECT_FLOAT_EQ(Obj(0).X, 10);
    EXPECT_FLOAT_EQ(Obj(2).X, 50);
    EXPECT_NEAR(form->Board->shpBox->Left(), frameLeft + 10, 1e-3);
    EXPECT_FLOAT_EQ(form->Board->lblHold(2)->Left(), static_cast<float>(BX(50)));
    EXPECT_FALSE(gModified);
    Release(BX(22), BY(18));
    EXPECT_NEAR(Obj(0).X, 20, 1e-3);
    EXPECT_NEAR(Obj(0).Y, 16, 1e-3);
    EXPECT_NEAR(Obj(2).X, 60, 1e-3);
    EXPECT_NEAR(Obj(2).Y, 26, 1e-3);
    EXPECT_FLOAT_EQ(Obj(1).X, 30);
    EXPECT_NEAR(form->Board->lblHold(2)->Left(), BX(60), 1e-3);
    EXPECT_TRUE(gModified);
    EXPECT_FALSE(form->mnuUndo->isEnabled());
    EXPECT_EQ(GroupMembers(*form), (std::vector<int>{0, 2}));
    EXPECT_LT(form->Board->lblHandle[0]->Left(), BX(20));

    // A group press and release without a move changes nothing.
    PendingUndo();
    gModified = false;
    Press(BX(22), BY(18));
    Release(BX(22), BY(18));
    EXPECT_FALSE(gModified);
    EXPECT_TRUE(form->mnuUndo->isEnabled());
    EXPECT_NEAR(Obj(0).X, 20, 1e-3);
}

TEST_F(ObjectDragTest, MovingATextDoesNotRepaint)
{
    ObjectRecord t = Rect(10, 10, 20, 6);
    t.Kind = KindText;
    t.setText(QStringLiteral("Hello"));
    t.setFontName(QStringLiteral("Liberation Sans"));
    t.FontSize = 12;
    Objects({t, Rect(40, 10)});
    Press(BX(12), BY(12));
    MoveTo(BX(22), BY(12));
    const int passes = Passes();
    Release(BX(22), BY(12));
    EXPECT_EQ(Passes(), passes);
    EXPECT_NEAR(Obj(0).X, 20, 1e-3);
    Press(BX(42), BY(12));
    MoveTo(BX(52), BY(12));
    const int before = Passes();
    Release(BX(52), BY(12));
    EXPECT_EQ(Passes(), before + 1);
}

}  // namespace
