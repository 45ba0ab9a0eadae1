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

TEST_F(EditingScenario, AGroupOfOneMovesAndAGroupOfSeveralOffersNeither)
{
    SixBoxes();
    const std::string kUndoDelete = "Undo Object Delete";
    auto frameAround = [&](int i) {
        const ObjectRecord& o = form->Objects[static_cast<size_t>(i)];
        EXPECT_TRUE(form->Board->shpBox->Visible());
        EXPECT_FLOAT_EQ(form->Board->shpBox->Left(), static_cast<float>(form->OriginX + o.X));
        for (BoardLabel* h : form->Board->lblHandle) EXPECT_TRUE(h->Visible());
    };
    Run({
        {"select C", [&] { Select(2); }, {"A B C D E F", 2, {}, false, kUndo, false, "", false}},
        {"Delete key",
         [&] {
             Sink();
             Key(Qt::Key_Delete);
         },
         {"A B D E F", -1, {}, true, kUndoDelete, false, "", true}},
        // Undo leaves the object it brought back as a group of one.
        {"Alt+Backspace", [&] { Key(Qt::Key_Backspace, Qt::AltModifier); }, {"A B C D E F", -1, {2}, false, kUndoDelete, false, "", true},
         [&] {
             EXPECT_TRUE(form->mnuArrangeBTF->isEnabled());
             EXPECT_TRUE(form->mnuArrangeSTB->isEnabled());
         }},
        {"Ctrl+F", [&] { Key(Qt::Key_F, Qt::ControlModifier); }, {"A B D E F C", -1, {5}, false, kUndoDelete, false, "", true},
         [&] { frameAround(5); }},
        {"Ctrl+B", [&] { Key(Qt::Key_B, Qt::ControlModifier); }, {"C A B D E F", -1, {0}, false, kUndoDelete, false, "", true},
         [&] { frameAround(0); }},
        // Select All makes a group of every object: front and back cannot act on it.
        {"Ctrl+A", [&] { Key(Qt::Key_A, Qt::ControlModifier); },
         {"C A B D E F", -1, {0, 1, 2, 3, 4, 5}, false, kUndoDelete, false, "Objects Selected: 6", true},
         [&] {
             EXPECT_FALSE(form->mnuArrangeBTF->isEnabled());
             EXPECT_FALSE(form->mnuArrangeSTB->isEnabled());
             EXPECT_TRUE(form->mnuEditCopy->isEnabled());
         }},
        {"Ctrl+F does nothing", [&] { Key(Qt::Key_F, Qt::ControlModifier); },
         {"C A B D E F", -1, {0, 1, 2, 3, 4, 5}, false, kUndoDelete, false, "Objects Selected: 6", true}},
    });
}
