// Delete and the one level of undo, as scenarios of what the user does and what must show.
#include "EditingFixture.h"

#include "platform/Controls.h"
#include "editing/EditingCommands.h"
#include "editing/GroupPanel.h"

#include <QCoreApplication>

using et::EditState;

namespace {

const std::string kUndo = "Undo", kUndoDelete = "Undo Object Delete", kUndoMove = "Undo Object Move";

}  // namespace

TEST_F(EditingScenario, GroupJoinedAsFiveOneThreeComesBackAtItsIndexes)
{
    SixBoxes();
    const ObjectTable before = form->Objects;
    Run({
        {"join 5, 1, 3", [&] { Join({5, 1, 3}); }, {"A B C D E F", -1, {5, 1, 3}, false, kUndo, false, "", false}},
        {"Delete key",
         [&] {
             Sink();
             Key(Qt::Key_Delete);
         },
         {"A C E", -1, {}, true, kUndoDelete, false, "", true},
         [&] {
             EXPECT_FALSE(form->Board->shpBox->Visible());
             for (BoardLabel* h : form->Board->lblHandle) EXPECT_FALSE(h->Visible());
             for (int i = 3; i < 6; ++i) EXPECT_FALSE(form->Board->lblHold(i)->Visible()) << i;
             EXPECT_FALSE(form->mnuEditCopy->isEnabled());
         }},
        {"Alt+Backspace", [&] { Key(Qt::Key_Backspace, Qt::AltModifier); },
         {"A B C D E F", -1, {1, 3, 5}, false, kUndoDelete, false, "", true},
         [&] {
             EXPECT_EQ(form->Objects, before);   // every record whole, at its own index
             for (int i = 0; i < 6; ++i) EXPECT_TRUE(form->Board->lblHold(i)->Visible()) << i;
             for (BoardLabel* h : form->Board->lblHandle) EXPECT_TRUE(h->Visible());
         }},
        {"a second Undo does nothing", [&] { form->Editing->mnuUndo_Click(); },
         {"A B C D E F", -1, {1, 3, 5}, false, kUndoDelete, false, "", true}},
    });
}

TEST_F(EditingScenario, AlignThenDeleteUndoesTheDeleteOnly)
{
    Label({Box("A", 10, 5, 20), Box("B", 50, 20, 10), Box("C", 30, 35, 40)});
    Run({
        {"join A, B, C", [&] { Join({0, 1, 2}); }, {"A B C", -1, {0, 1, 2}, false, kUndo, false, "", false}},
        {"Align Left", [&] { form->PanelGroup->cmdSAllAlign[0]->click(); }, {"A B C", -1, {0, 1, 2}, true, kUndoMove, false, "", true},
         [&] {
             EXPECT_FLOAT_EQ(form->Objects[0].X, 30);
             EXPECT_FLOAT_EQ(form->Objects[1].X, 30);
         }},
        {"select B", [&] { Select(1); }, {"A B C", 1, {}, true, kUndoMove, false, "", true}},
        {"Delete key",
         [&] {
             Sink();
             Key(Qt::Key_Delete);
         },
         {"A C", -1, {}, true, kUndoDelete, false, "", true}},
        {"Undo", [&] { form->mnuUndo->trigger(); }, {"A B C", -1, {1}, false, kUndoDelete, false, "", true},
         [&] {
             // A stays aligned: the delete's snapshot replaced the move's.
             EXPECT_FLOAT_EQ(form->Objects[0].X, 30);
             EXPECT_FLOAT_EQ(form->Objects[1].X, 30);
             EXPECT_TRUE(form->Board->shpBox->Visible());   // the one restored object is framed
         }},
    });
}

TEST_F(EditingScenario, CentreThenAColourChangeUndoesBoth)
{
    Label({Box("A", 5, 5, 40)});
    Run({
        {"select A", [&] { Select(0); }, {"A", 0, {}, false, kUndo, false, "", false}},
        {"Align to Centre of Label", [&] { form->cmdCenterLab->click(); }, {"A", 0, {}, true, kUndoMove, false, "", true},
         [&] { EXPECT_FLOAT_EQ(form->Objects[0].X, 29.5); }},
        // The drawing panel's palette writes the fill into the selected record.
        {"another fill colour",
         [&] {
             form->Objects[0].Extra = 0x00FF00;
             form->Board->RenderLabel(0, 0, false);
         },
         {"A", 0, {}, true, kUndoMove, false, "", true}},
        {"the Edit menu opens", [&] { emit form->mnuEdit->aboutToShow(); },
         {"A", 0, {}, true, kUndoMove, false, "", true}},
        // The whole record goes back: the colour change is undone with the move.
        {"Undo", [&] { form->Editing->mnuUndo_Click(); }, {"A", -1, {0}, false, kUndoMove, false, "", true},
         [&] {
             EXPECT_EQ(form->Objects[0].Extra, -1);
             EXPECT_FLOAT_EQ(form->Objects[0].X, 5);
         }},
    });
}

TEST_F(EditingScenario, DeleteThenPasteCannotBeUndone)
{
    SixBoxes();
    Run({
        {"select A", [&] { Select(0); }, {"A B C D E F", 0, {}, false, kUndo, false, "", false}},
        {"Ctrl+C",
         [&] {
             Sink();
             Key(Qt::Key_C, Qt::ControlModifier);
         },
         {"A B C D E F", 0, {}, false, kUndo, true, "", false}},
        {"Delete key", [&] { Key(Qt::Key_Delete); }, {"B C D E F", -1, {}, true, kUndoDelete, true, "", true}},
        {"Ctrl+V", [&] { Key(Qt::Key_V, Qt::ControlModifier); }, {"B C D E F A", 5, {}, false, kUndoDelete, true, "", true},
         [&] { EXPECT_TRUE(form->Board->shpBox->Visible()); }},
        {"Undo", [&] { form->Editing->mnuUndo_Click(); }, {"B C D E F A", 5, {}, false, kUndoDelete, true, "", true}},
    });
}

TEST_F(EditingScenario, CtrlXHeldLeavesNothingSelected)
{
    SixBoxes();
    Select(2);
    Sink();
    QTest::keyPress(form->txtSetFocus0, Qt::Key_Control);
    ASSERT_TRUE(form->ModifierDown);
    Run({
        {"Ctrl+X with Ctrl held", [&] { Key(Qt::Key_X, Qt::ControlModifier); },
         {"A B D E F", -1, {}, true, kUndoDelete, true, "", true},
         [&] {
             EXPECT_FALSE(form->Board->shpBox->Visible());
             for (BoardLabel* h : form->Board->lblHandle) EXPECT_FALSE(h->Visible());
             for (QAction* a : {form->mnuEditCopy, form->mnuEditCut, form->mnuArrangeBTF, form->mnuArrangeSTB, form->mnuAHoriz})
                 EXPECT_FALSE(a->isEnabled()) << a->text().toStdString();
         }},
        {"then Delete deletes nothing",
         [&] {
             QTest::keyRelease(form->txtSetFocus0, Qt::Key_Control);
             Key(Qt::Key_Delete);
         },
         {"A B D E F", -1, {}, true, kUndoDelete, true, "", true}},
        {"Undo brings C back", [&] { form->Editing->mnuUndo_Click(); }, {"A B C D E F", -1, {2}, false, kUndoDelete, true, "", true}},
    });
}

TEST_F(EditingScenario, CuttingATextJustTypedLeavesTheNextTextWhole)
{
    Label({TextObject("first"), TextObject("second", 10, 30)});
    Select(0);
    SetText(form->Board->txtTool, QString(), ChangeEvent::Raise);
    form->Board->txtTool->setFocus();
    // Every edit the user makes in the box marks the design modified.
    ASSERT_TRUE(form->Board->txtTool->hasFocus());
    Run({
        {"typed", [&] { QTest::keyClicks(form->Board->txtTool, "typed"); }, {"typed second", 0, {}, false, kUndo, false, "", true}},
        // While its characters are edited, the Edit keys and Delete are the box's.
        {"Ctrl+A and Delete in the box",
         [&] {
             Key(Qt::Key_A, Qt::ControlModifier);
             EXPECT_EQ(form->Board->txtTool->selectedText(), QStringLiteral("typed"));
             Key(Qt::Key_Right);
             Key(Qt::Key_Delete);
         },
         {"typed second", 0, {}, false, kUndo, false, "", true}},
        {"Ctrl+X in the box cuts characters", [&] {
             form->Board->txtTool->setSelection(3, 2);
             Key(Qt::Key_X, Qt::ControlModifier);
         },
         {"typ second", 0, {}, false, kUndo, false, "", true}},
        {"Edit > Cut from the menu", [&] { form->mnuEditCut->trigger(); },
         {"second", -1, {}, true, kUndoDelete, true, "", true},
         [&] {
             ASSERT_EQ(form->Editing->ClipboardRecords.size(), 1u);
             EXPECT_EQ(form->Editing->ClipboardRecords[0].Text, QStringLiteral("typ"));
             EXPECT_TRUE(form->txtSetFocus0->hasFocus());
         }},
        {"the box changes later", [&] { SetText(form->Board->txtTool, QStringLiteral("stray"), ChangeEvent::Raise); },
         {"second", -1, {}, true, kUndoDelete, true, "", true}},
    });
}

TEST_F(EditingScenario, FrontAndBackEndOnlyAMoveWhoseObjectsTheyShift)
{
    SixBoxes();   // A to F at X 5, 17, 29 ...
    Run({
        {"join A, B", [&] { Join({0, 1}); }, {"A B C D E F", -1, {0, 1}, false, kUndo, false, "", false}},
        {"Align Left to B", [&] { form->mnuAAlign[0]->trigger(); }, {"A B C D E F", -1, {0, 1}, true, kUndoMove, false, "", true},
         [&] { EXPECT_FLOAT_EQ(form->Objects[0].X, 17); }},
        {"select D", [&] { Select(3); }, {"A B C D E F", 3, {}, true, kUndoMove, false, "", true}},
        // D goes on top; A and B keep their indexes, so their move can still be undone.
        {"Ctrl+F",
         [&] {
             Sink();
             Key(Qt::Key_F, Qt::ControlModifier);
         },
         {"A B C E F D", 5, {}, true, kUndoMove, false, "", true}},
        {"Undo", [&] { form->Editing->mnuUndo_Click(); }, {"A B C E F D", -1, {0, 1}, false, kUndoMove, false, "", true},
         [&] { EXPECT_FLOAT_EQ(form->Objects[0].X, 5); }},
        {"select B", [&] { Select(1); }, {"A B C E F D", 1, {}, false, kUndoMove, false, "", true}},
        {"Horizontal Centre", [&] { form->mnuAHoriz->trigger(); }, {"A B C E F D", 1, {}, true, kUndoMove, false, "", true},
         [&] { EXPECT_FLOAT_EQ(form->Objects[1].X, 44.5); }},
        // Sending D to the back shifts B: its snapshot would write over A.
        {"select D", [&] { Select(5); }, {"A B C E F D", 5, {}, true, kUndoMove, false, "", true}},
        {"Ctrl+B", [&] { Key(Qt::Key_B, Qt::ControlModifier); }, {"D A B C E F", 0, {}, false, kUndoMove, false, "", true}},
        {"Undo", [&] { form->Editing->mnuUndo_Click(); }, {"D A B C E F", 0, {}, false, kUndoMove, false, "", true},
         [&] {
             EXPECT_FLOAT_EQ(form->Objects[1].X, 5);
             EXPECT_FLOAT_EQ(form->Objects[2].X, 44.5);
         }},
        // A delete survives a reorder: what stood before it changed, so it comes back on top.
        {"select B", [&] { Select(2); }, {"D A B C E F", 2, {}, false, kUndoMove, false, "", true}},
        {"Delete key", [&] { Key(Qt::Key_Delete); }, {"D A C E F", -1, {}, true, kUndoDelete, false, "", true}},
        {"select F", [&] { Select(4); }, {"D A C E F", 4, {}, true, kUndoDelete, false, "", true}},
        {"Ctrl+B", [&] { Key(Qt::Key_B, Qt::ControlModifier); }, {"F D A C E", 0, {}, true, kUndoDelete, false, "", true}},
        {"Undo", [&] { form->Editing->mnuUndo_Click(); }, {"F D A C E B", -1, {5}, false, kUndoDelete, false, "", true}},
    });
}

TEST_F(EditingScenario, MoveSnapshotTakenBeforeADragIsSealedWhenTheHandlerEnds)
{
    SixBoxes();
    const ObjectTable before = form->Objects;
    Select(2);
    // The drag code: snapshot, then the new position.
    form->Editing->SaveUndoMove();
    form->Objects[2].X += 7;
    form->Objects[2].Y += 3;
    QCoreApplication::processEvents();
    EXPECT_EQ(State(), (EditState{"A B C D E F", 2, {}, true, kUndoMove, false, "", false}));
    form->Editing->mnuUndo_Click();
    EXPECT_EQ(form->Objects, before);
    EXPECT_EQ(State(), (EditState{"A B C D E F", -1, {2}, false, kUndoMove, false, "", true}));

    // A group's snapshot takes every member; a change after the handler ended goes back with
    // the whole record.
    Join({4, 0});
    form->Editing->SaveUndoMove();
    form->Objects[4].X = 1;
    form->Objects[0].X = 2;
    QCoreApplication::processEvents();
    form->Objects[0].Width = 33;   // a typed size after the move
    form->Editing->mnuUndo_Click();
    EXPECT_EQ(form->Objects, before);
    EXPECT_FALSE(form->mnuUndo->isEnabled());

    // With both a single selection and a group, the group is what the snapshot takes.
    Join({1, 3});
    form->SelectedIndex = 5;
    form->Editing->SaveUndoMove();
    ASSERT_EQ(form->Editing->Undo.UndoIndexes, (std::vector<int32_t>{1, 3}));
}

TEST_F(EditingScenario, NewAndOpeningAProjectEndThePendingUndo)
{
    SixBoxes();
    Select(0);
    form->Editing->mnuEditCopy_Click();
    Select(1);
    form->Editing->DeleteSelection();
    ASSERT_TRUE(form->mnuUndo->isEnabled());
    dialogs->msgBoxAnswers = {vbNo};   // do not save the changes
    form->mnuFileNew_Click();
    EXPECT_EQ(State(), (EditState{"", -1, {}, false, kUndoDelete, true, "", false}));
    form->Editing->mnuUndo_Click();
    EXPECT_EQ(form->ObjectUpper(), -1);

    // A picture whose file has gone is removed at load without a snapshot.
    const QString path = PathIn(QStringLiteral("gone.pmp"));
    ObjectRecord picture = Picture(PathIn(QStringLiteral("gone.jpg")));
    WriteProject(path, {Box("A"), picture, Box("B")});
    Select(-1);
    ASSERT_TRUE(form->LoadProject(path));
    EXPECT_EQ(State(), (EditState{"A B", -1, {}, false, kUndoDelete, true, "", false}));
    form->Editing->mnuUndo_Click();
    EXPECT_EQ(Order(), "A B");
}

TEST_F(EditingScenario, NothingSelectedDeletesAndUndoesNothing)
{
    SixBoxes();
    const int passes = gRenderLabelPasses;
    Sink();
    Key(Qt::Key_Delete);
    form->Editing->mnuEditCut_Click();
    form->Editing->mnuUndo_Click();
    form->Editing->DeleteSelection();
    form->SelectedIndex = 40;   // a stale index names no object
    form->Editing->DeleteSelection();
    form->SelectedIndex = -1;
    EXPECT_EQ(State(), (EditState{"A B C D E F", -1, {}, false, kUndo, false, "", false}));
    EXPECT_EQ(gRenderLabelPasses, passes);
}
