// Align, Make Same Size, spacing and centring on the label.
#include "EditingFixture.h"
#include "editing/EditingCommands.h"
#include "editing/GroupPanel.h"

using et::EditState;

namespace {
const std::string kUndo = "Undo", kUndoMove = "Undo Object Move";
}  // namespace

class Arrange : public EditingScenario {
protected:
    // A (X 10, width 20), B (X 50, width 10), C (X 30, width 40), joined A, B, C.
    void ThreeBoxes()
    {
        Label({Box("A", 10, 5, 20, 10), Box("B", 50, 20, 10, 6), Box("C", 30, 35, 40, 20)});
        Join({0, 1, 2});
    }
    std::vector<float> Xs() const
    {
        std::vector<float> x;
        for (const ObjectRecord& o : form->Objects) x.push_back(o.X);
        return x;
    }
    std::vector<float> Ys() const
    {
        std::vector<float> y;
        for (const ObjectRecord& o : form->Objects) y.push_back(o.Y);
        return y;
    }
};

TEST_F(Arrange, AlignToTheMemberJoinedLastThenUndo)
{
    struct Case {
        int index;
        std::vector<float> x, y;
    };
    const Case cases[] = {
        {0, {30, 30, 30}, {5, 20, 35}},      // Left
        {1, {40, 45, 30}, {5, 20, 35}},      // Centre
        {2, {50, 60, 30}, {5, 20, 35}},      // Right
        {3, {10, 50, 30}, {35, 35, 35}},     // Top
        {4, {10, 50, 30}, {40, 42, 35}},     // Middle
        {5, {10, 50, 30}, {45, 49, 35}},     // Bottom
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        ThreeBoxes();
        const ObjectTable before = form->Objects;
        form->mnuAAlign[static_cast<size_t>(c.index)]->trigger();
        EXPECT_EQ(Xs(), c.x);
        EXPECT_EQ(Ys(), c.y);
        EXPECT_EQ(State(), (EditState{"A B C", -1, {0, 1, 2}, true, kUndoMove, false, "", true}));
        EXPECT_TRUE(form->Board->lblHandle[0]->Visible());
        form->mnuUndo->trigger();
        EXPECT_EQ(form->Objects, before);
        EXPECT_EQ(State(), (EditState{"A B C", -1, {0, 1, 2}, false, kUndoMove, false, "", true}));
    }
}

TEST_F(Arrange, MakeSameSizeLeavesTextsAloneAndLinesTheirHeight)
{
    ObjectRecord line = Box("L", 5, 5, 30, 0.1);
    line.Kind = KindLine;
    Label({TextObject("T"), line, Box("R", 5, 20, 12, 4), Box("ref", 5, 30, 25, 15)});
    const ObjectTable before = form->Objects;
    struct Case {
        int index;
        double lineW, lineH, rectW, rectH;
    };
    for (const Case c : {Case{0, 30, 0.1, 12, 15}, Case{1, 25, 0.1, 25, 4}, Case{2, 25, 0.1, 25, 15}}) {
        SCOPED_TRACE(c.index);
        Label(before);
        Join({0, 1, 2, 3});
        form->PanelGroup->cmdSS[static_cast<size_t>(c.index)]->click();
        EXPECT_EQ(form->Objects[0], before[0]);   // the text keeps both
        EXPECT_DOUBLE_EQ(form->Objects[1].Width, c.lineW);
        EXPECT_DOUBLE_EQ(form->Objects[1].Height, c.lineH);
        EXPECT_DOUBLE_EQ(form->Objects[2].Width, c.rectW);
        EXPECT_DOUBLE_EQ(form->Objects[2].Height, c.rectH);
        EXPECT_TRUE(gModified);
    }
}

TEST_F(Arrange, SizesAndSpacingKeepAPendingMoveWhichPutsBackWholeRecords)
{
    ThreeBoxes();
    const ObjectTable before = form->Objects;
    Run({
        {"Align Left", [&] { form->PanelGroup->cmdSAllAlign[0]->click(); }, {"A B C", -1, {0, 1, 2}, true, kUndoMove, false, "", true}},
        {"Make Same Height", [&] { form->mnuASize[0]->trigger(); }, {"A B C", -1, {0, 1, 2}, true, kUndoMove, false, "", true},
         [&] { EXPECT_DOUBLE_EQ(form->Objects[0].Height, 20); }},
        {"Undo puts back the positions and the heights", [&] { form->Editing->mnuUndo_Click(); },
         {"A B C", -1, {0, 1, 2}, false, kUndoMove, false, "", true}, [&] { EXPECT_EQ(form->Objects, before); }},
        {"Align Right", [&] { form->PanelGroup->cmdSAllAlign[2]->click(); }, {"A B C", -1, {0, 1, 2}, true, kUndoMove, false, "", true}},
        {"Space Evenly Down", [&] { form->PanelGroup->cmdSpcVert->click(); }, {"A B C", -1, {0, 1, 2}, true, kUndoMove, false, "", true}},
        {"Undo", [&] { form->Editing->mnuUndo_Click(); }, {"A B C", -1, {0, 1, 2}, false, kUndoMove, false, "", true},
         [&] { EXPECT_EQ(form->Objects, before); }},
    });
}

TEST_F(Arrange, VerticalSpacingSortsTheGroupByTopEdge)
{
    Label({Box("P", 5, 10), Box("Q", 15, 40), Box("R", 25, 20), Box("S", 35, 70)});
    Run({
        {"join in table order", [&] { Join({0, 1, 2, 3}); }, {"P Q R S", -1, {0, 1, 2, 3}, false, kUndo, false, "", false}},
        {"Space Evenly Down", [&] { form->PanelGroup->cmdSpcVert->click(); }, {"P Q R S", -1, {0, 2, 1, 3}, false, kUndo, false, "", true},
         [&] { EXPECT_EQ(Ys(), (std::vector<float>{10, 50, 30, 70})); }},
        {"Left aligns to the member at 70", [&] { form->PanelGroup->cmdSAllAlign[0]->click(); },
         {"P Q R S", -1, {0, 2, 1, 3}, true, kUndoMove, false, "", true},
         [&] { EXPECT_EQ(Xs(), (std::vector<float>{35, 35, 35, 35})); }},
    });
    // Two members stay where they are.
    Label({Box("P", 5, 10), Box("Q", 15, 40)});
    Join({1, 0});
    form->Editing->cmdSpcVert_Click();
    EXPECT_EQ(Ys(), (std::vector<float>{10, 40}));
    EXPECT_EQ(Group(), (std::vector<int>{0, 1}));
}

TEST_F(Arrange, HorizontalSpacingSpreadsTheLeftEdges)
{
    Label({Box("P", 10, 5), Box("Q", 70, 5), Box("R", 20, 5), Box("S", 40, 5)});
    Join({0, 1, 2, 3});
    form->PanelGroup->cmdSpcHor->click();
    EXPECT_EQ(Xs(), (std::vector<float>{10, 70, 30, 50}));
    EXPECT_EQ(Group(), (std::vector<int>{0, 2, 3, 1}));
    EXPECT_TRUE(gModified);
}

TEST_F(Arrange, CentreOnALabelNinetyNineWide)
{
    gLabelWidth = 99;
    Label({Box("W40", 3, 5, 40), Box("W20", 70, 25, 20)});
    Run({
        {"single", [&] { Select(0); }, {"W40 W20", 0, {}, false, kUndo, false, "", false}},
        {"Horizontal Centre to Label", [&] { form->mnuAHoriz->trigger(); }, {"W40 W20", 0, {}, true, kUndoMove, false, "", true},
         [&] { EXPECT_EQ(Xs(), (std::vector<float>{29.5, 70})); }},
        {"group", [&] { Join({0, 1}); }, {"W40 W20", -1, {0, 1}, true, kUndoMove, false, "", true}},
        {"Align to Centre of Label", [&] { form->cmdCenterLab->click(); },
         {"W40 W20", -1, {0, 1}, true, kUndoMove, false, "", true},
         [&] { EXPECT_EQ(Xs(), (std::vector<float>{29.5, 39.5})); }},
        {"Undo", [&] { form->Editing->mnuUndo_Click(); }, {"W40 W20", -1, {0, 1}, false, kUndoMove, false, "", true},
         [&] { EXPECT_EQ(Xs(), (std::vector<float>{29.5, 70})); }},
    });
}

TEST_F(Arrange, NoSelectionDoesNothing)
{
    ThreeBoxes();
    Join({});
    const ObjectTable before = form->Objects;
    const int passes = gRenderLabelPasses;
    for (int i = 0; i < 6; ++i) form->Editing->cmdSAllAlign_Click(i);
    for (int i = 0; i < 3; ++i) form->Editing->cmdSS_Click(i);
    form->Editing->cmdSpcVert_Click();
    form->Editing->cmdSpcHor_Click();
    form->Editing->cmdCenterLab_Click();
    form->Editing->cmdSAllAlign_Click(9);
    EXPECT_EQ(form->Objects, before);
    EXPECT_EQ(gRenderLabelPasses, passes);
    EXPECT_EQ(State(), (EditState{"A B C", -1, {}, false, kUndo, false, "", false}));
    // The menus and the group panel's buttons follow the same rule.
    for (QAction* a : {form->mnuArrAlign->menuAction(), form->mnuArrSize->menuAction(), form->mnuAHoriz})
        EXPECT_FALSE(a->isEnabled());
    for (QToolButton* b : {form->PanelGroup->cmdSAllAlign[0], form->PanelGroup->cmdSS[0], form->PanelGroup->cmdSpcVert, form->PanelGroup->cmdSpcHor})
        EXPECT_FALSE(b->isEnabled());
    Join({0, 1});
    EXPECT_TRUE(form->mnuArrAlign->menuAction()->isEnabled());
    EXPECT_TRUE(form->PanelGroup->cmdSpcVert->isEnabled());
}
