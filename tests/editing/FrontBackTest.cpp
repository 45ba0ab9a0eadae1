// Bring to Front and Send to Back.
#include "EditingFixture.h"
#include "editing/EditingCommands.h"

using et::EditState;

namespace {
const std::string kUndo = "Undo";

// What a click at the middle of this rectangle of the board reaches: the board's control
// found under the pointer, front first.
template <class Board>
const void* ControlAt(Board* board, QPoint p)
{
    if constexpr (requires { board->itemAt(QPointF(p)); })
        return board->itemAt(QPointF(p));
    else
        return board->childAt(p);
}

const void* ClickTarget(frmMain& f, double left, double top, double width, double height)
{
    const QPoint p(static_cast<int>(f.Board->picBoard->unitsToPixelsX(f.OriginX + left + width / 2)),
                   static_cast<int>(f.Board->picBoard->unitsToPixelsY(f.OriginY + top + height / 2)));
    return ControlAt(f.Board->picBoard, p);
}

const void* HitLabel(frmMain& f, int i) { return f.Board->lblHold(i); }
}  // namespace

TEST_F(EditingScenario, BringToFrontAndSendToBackReorderTheTable)
{
    auto five = [&] {
        ObjectTable t;
        for (int i = 0; i < 5; ++i) t.push_back(Box(QString::number(i), 4.0f + 15 * i, 5, 10, 10));
        Label(t);
    };
    five();
    Run({
        {"select 1", [&] { Select(1); }, {"0 1 2 3 4", 1, {}, false, kUndo, false, "", false}},
        {"Bring to Front", [&] { form->cmdToFront->click(); }, {"0 2 3 4 1", 4, {}, false, kUndo, false, "", true},
         [&] {
             EXPECT_TRUE(form->Board->shpBox->Visible());
             EXPECT_FLOAT_EQ(form->Board->shpBox->Left(), static_cast<float>(form->OriginX + 19));
         }},
        {"Bring to Front of the last one again", [&] {
             gModified = false;
             form->mnuArrangeBTF->trigger();
         },
         {"0 2 3 4 1", 4, {}, false, kUndo, false, "", false}},
    });
    five();
    Run({
        {"select 3", [&] { Select(3); }, {"0 1 2 3 4", 3, {}, false, kUndo, false, "", false}},
        {"Send to Back", [&] { form->cmdToBack->click(); }, {"3 0 1 2 4", 0, {}, false, kUndo, false, "", true}},
        {"a group does not move", [&] {
             Join({2, 4});
             form->cmdToFront->click();
             form->cmdToBack->click();
         },
         {"3 0 1 2 4", -1, {2, 4}, false, kUndo, false, "", true}},
        {"nothing selected does nothing", [&] {
             Join({});
             form->Editing->mnuArrangeBTF_Click();
             form->Editing->mnuArrangeSTB_Click();
         },
         {"3 0 1 2 4", -1, {}, false, kUndo, false, "", true}},
    });
}

TEST_F(EditingScenario, WhereTwoObjectsOverlapTheClickReachesTheTopmost)
{
    Label({Box("low", 10, 10, 30, 20), Box("high", 20, 15, 30, 20)});
    form->ActiveTool = ToolSelect;
    // The overlap: x 20..40, y 15..30. A click there with the select tool selects the object
    // it reaches.
    const QPoint overlap(static_cast<int>(form->Board->picBoard->unitsToPixelsX(form->OriginX + 27)),
                         static_cast<int>(form->Board->picBoard->unitsToPixelsY(form->OriginY + 22)));
    auto clicked = [&] {
        QTest::mouseClick(form->Board->picBoard, Qt::LeftButton, {}, overlap);
        const int k = form->SelectedIndex;
        return k >= 0 && k <= form->ObjectUpper() ? form->Objects[static_cast<size_t>(k)].Text.toStdString() : "";
    };
    auto topmost = [&] { return ClickTarget(*form, 22, 17, 10, 10); };
    ASSERT_EQ(topmost(), HitLabel(*form, 1));
    EXPECT_EQ(clicked(), "high");

    Select(0);
    form->Editing->BringObjectToFront();
    ASSERT_EQ(Order(), "high low");
    EXPECT_EQ(topmost(), HitLabel(*form, 1));   // slot 1 holds "low" now
    EXPECT_EQ(clicked(), "low");

    form->Editing->SendObjectToBack();
    ASSERT_EQ(Order(), "low high");
    EXPECT_EQ(topmost(), HitLabel(*form, 1));
    EXPECT_EQ(clicked(), "high");
    // Outside the overlap each object keeps its own hit label.
    EXPECT_EQ(ClickTarget(*form, 10, 10, 4, 4), HitLabel(*form, 0));
}

TEST_F(EditingScenario, TextBroughtToFrontShowsThroughItsHitLabel)
{
    Label({TextObject("words", 10, 10), Box("B")});
    Select(0);
    form->Editing->BringObjectToFront();
    EXPECT_EQ(form->Board->lblHold(1)->Caption(), QStringLiteral("words"));
    EXPECT_EQ(form->Board->lblHold(0)->Caption(), QString());
    EXPECT_EQ(form->SkipDrawIndex, -1);
}
