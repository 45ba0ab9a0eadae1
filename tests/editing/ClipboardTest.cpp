// Cut, Copy and Paste on the window's own clipboard, and Select All.
#include "EditingFixture.h"
#include "editing/EditingCommands.h"
#include "editing/GroupPanel.h"

#include <QClipboard>
#include <QGuiApplication>

using et::EditState;

namespace {
const std::string kUndo = "Undo", kUndoDelete = "Undo Object Delete";
const std::string kSelected3 = "Objects Selected: 3";
}  // namespace

TEST_F(EditingScenario, CopyKeepsTheJoinOrderAndCutTheIndexOrder)
{
    SixBoxes();
    QGuiApplication::clipboard()->setText(QStringLiteral("untouched"));
    Run({
        {"join 5, 1, 3", [&] { Join({5, 1, 3}); }, {"A B C D E F", -1, {5, 1, 3}, false, kUndo, false, "", false}},
        {"Ctrl+C",
         [&] {
             Sink();
             Key(Qt::Key_C, Qt::ControlModifier);
         },
         {"A B C D E F", -1, {5, 1, 3}, false, kUndo, true, "", false}},
        {"Ctrl+V", [&] { Key(Qt::Key_V, Qt::ControlModifier); },
         {"A B C D E F F B D", -1, {6, 7, 8}, false, kUndo, true, "", true},
         [&] {
             for (int i = 0; i < 3; ++i) {
                 // Each copy lies exactly over its original.
                 const int original = std::vector<int>{5, 1, 3}[static_cast<size_t>(i)];
                 EXPECT_EQ(form->Objects[static_cast<size_t>(6 + i)], form->Objects[static_cast<size_t>(original)]);
                 EXPECT_TRUE(form->Board->lblHold(6 + i)->Visible());
             }
             EXPECT_TRUE(form->Board->lblHandle[0]->Visible());
         }},
        {"join 5, 1, 3 again", [&] { Join({5, 1, 3}); }, {"A B C D E F F B D", -1, {5, 1, 3}, false, kUndo, true, "", true}},
        {"Ctrl+X", [&] { Key(Qt::Key_X, Qt::ControlModifier); },
         {"A C E F B D", -1, {}, true, kUndoDelete, true, "", true}},
        {"Ctrl+V", [&] { Key(Qt::Key_V, Qt::ControlModifier); },
         {"A C E F B D B D F", -1, {6, 7, 8}, false, kUndoDelete, true, "", true}},
    });
    // The system clipboard is never used.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("untouched"));
}

TEST_F(EditingScenario, PasteTwiceStacksTwoCopiesAndNewKeepsTheClipboard)
{
    Label({Box("A", 3, 4), Box("B", 30, 4)});
    Run({
        {"select B", [&] { Select(1); }, {"A B", 1, {}, false, kUndo, false, "", false}},
        {"Copy", [&] { form->mnuEditCopy->trigger(); }, {"A B", 1, {}, false, kUndo, true, "", false}},
        {"Paste", [&] { form->mnuEditPaste->trigger(); }, {"A B B", 2, {}, false, kUndo, true, "", true}},
        {"Paste again", [&] { form->mnuEditPaste->trigger(); }, {"A B B B", 3, {}, false, kUndo, true, "", true},
         [&] {
             EXPECT_EQ(form->Objects[3], form->Objects[1]);
             EXPECT_EQ(form->Objects[2], form->Objects[1]);
         }},
        {"File > New",
         [&] {
             dialogs->msgBoxAnswers = {vbNo};
             form->mnuFileNew_Click();
         },
         {"", -1, {}, false, kUndo, true, "", false}},
        {"Paste on the new label", [&] { form->mnuEditPaste->trigger(); }, {"B", 0, {}, false, kUndo, true, "", true},
         [&] { EXPECT_FLOAT_EQ(form->Objects[0].X, 30); }},
        {"Cut, then Undo, then Paste", [&] {
             form->mnuEditCut->trigger();
             form->mnuUndo->trigger();
             form->mnuEditPaste->trigger();
         },
         {"B B", 1, {}, false, kUndoDelete, true, "", true}},
    });
}

TEST_F(EditingScenario, SelectAllRemovesBlankTextsAndSelectsTheRest)
{
    Label({Box("A"), TextObject("   "), Box("B"), Box("C")});
    Run({
        {"a pending delete", [&] {
             form->Objects.push_back(Box("D"));
             Select(4);
             form->Editing->DeleteSelection();
         },
         {"A  B C", -1, {}, true, kUndoDelete, false, "", true}},
        {"Ctrl+A with one blank text",
         [&] {
             Sink();
             Key(Qt::Key_A, Qt::ControlModifier);
         },
         {"A B C", -1, {0, 1, 2}, true, kUndoDelete, false, kSelected3, true},
         [&] {
             // The group panel comes to the front and the arrange commands are offered.
             EXPECT_EQ(form->picFunctions->childAt(form->PanelGroup->geometry().center()), form->PanelGroup);
             EXPECT_TRUE(form->mnuArrAlign->menuAction()->isEnabled());
             EXPECT_TRUE(form->PanelGroup->cmdSAllAlign[0]->isEnabled());
             EXPECT_FALSE(form->Board->lblHold(3)->Visible());
         }},
        {"Ctrl+A with no blank text", [&] { Key(Qt::Key_A, Qt::ControlModifier); },
         {"A B C", -1, {0, 1, 2}, true, kUndoDelete, false, kSelected3, true}},
        // The pending delete outlives the removal of the blank text: the objects before D's
        // index changed, so D comes back on top.
        {"Alt+Backspace", [&] { Key(Qt::Key_Backspace, Qt::AltModifier); },
         {"A B C D", -1, {3}, false, kUndoDelete, false, kSelected3, true}},
    });
}

TEST_F(EditingScenario, SelectAllOfOneObjectOrOfBlankTextsOnly)
{
    Label({TextObject(""), Box("R"), TextObject(" ")});
    Run({
        {"Select All leaves one object", [&] { form->Editing->mnuEditSelectAll_Click(); },
         {"R", 0, {}, false, kUndo, false, "Objects Selected: 1", false},
         [&] {
             EXPECT_TRUE(form->Board->shpBox->Visible());
             EXPECT_TRUE(form->mnuEditCopy->isEnabled());
             EXPECT_FALSE(form->mnuArrAlign->menuAction()->isEnabled());
             EXPECT_FALSE(form->PanelGroup->cmdSAllAlign[0]->isEnabled());
         }},
        {"Align with a single object does nothing", [&] {
             form->Editing->cmdSAllAlign_Click(2);
             form->Editing->mnuASize_Click(2);
             form->Editing->cmdSpcVert_Click();
         },
         {"R", 0, {}, false, kUndo, false, "Objects Selected: 1", false}},
        {"a group of one aligns nothing either", [&] {
             Join({0});
             form->Editing->cmdSAllAlign_Click(0);
             form->Editing->cmdSpcHor_Click();
         },
         {"R", -1, {0}, false, kUndo, false, "Objects Selected: 1", false}},
    });

    Label({TextObject(""), TextObject("  ")});
    form->Editing->mnuEditSelectAll_Click();
    EXPECT_EQ(State(), (EditState{"", -1, {}, false, kUndo, false, "Objects Selected: 0", false}));
    // An empty label: the panel is emptied and nothing else changes.
    form->sB1->SetPanelText(3, QStringLiteral("stale"));
    form->Editing->mnuEditSelectAll_Click();
    EXPECT_EQ(State(), (EditState{"", -1, {}, false, kUndo, false, "", false}));
}

TEST_F(EditingScenario, SelectAllOnALabelOfThreeHundredSelectsThemAll)
{
    ObjectTable t;
    for (int i = 0; i < 300; ++i) t.push_back(Box(QString::number(i), static_cast<float>(i % 30), static_cast<float>(i / 30)));
    Label(t);
    form->Editing->mnuEditSelectAll_Click();
    ASSERT_EQ(form->GroupUpper, 299);
    for (int i = 0; i < 300; ++i) EXPECT_EQ(form->View.GroupMember(i), i);
    EXPECT_EQ(form->sB1->PanelText(3), QStringLiteral("Objects Selected: 300"));
    form->Editing->mnuEditCopy_Click();
    EXPECT_EQ(form->Editing->ClipboardUpper, 299);
    form->Editing->DeleteSelection();
    EXPECT_EQ(form->ObjectUpper(), -1);
    EXPECT_EQ(form->Editing->Undo.UndoUpper, 299);
    form->Editing->mnuUndo_Click();
    EXPECT_EQ(form->Objects, t);
}

TEST_F(EditingScenario, PasteStopsAtTheObjectLimitSoTheDesignCanStillBeSaved)
{
    // A label one object short of the limit.
    ObjectTable t(static_cast<size_t>(kMaxDesignObjects - 2), Box("x", 1, 1, 1, 1));
    t.push_back(Box("P", 10, 10));
    t.push_back(Box("Q", 30, 10));
    Label(t);
    form->Objects.pop_back();   // 32,767 objects: room for one more
    form->Board->RenderLabel(0, 0, false);
    const int full = kMaxDesignObjects;
    const auto count = [&] { return static_cast<int>(form->Objects.size()); };

    // Two copied objects do not fit into the one place left: nothing is pasted.
    Join({full - 3, full - 2});
    Sink();
    Key(Qt::Key_C, Qt::ControlModifier);
    Key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(count(), full - 1);
    ASSERT_EQ(dialogs->messages().size(), 1);
    EXPECT_EQ(dialogs->messages().back(),
              QStringLiteral("The 2 copied objects do not fit on the label: there is room for 1 more object. Nothing was pasted."));
    EXPECT_EQ(form->GroupUpper, 1);   // the selection stays as it was

    // One copied object fills the last place; the next paste is refused.
    Select(full - 2);
    Key(Qt::Key_C, Qt::ControlModifier);
    Key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(count(), full);
    EXPECT_EQ(form->SelectedIndex, full - 1);
    Key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(count(), full);
    ASSERT_EQ(dialogs->messages().size(), 2);
    EXPECT_EQ(dialogs->messages().back(),
              QStringLiteral("The copied object does not fit on the label: the label already holds as many objects as a "
                             "project can store. Nothing was pasted."));
    EXPECT_EQ(form->SelectedIndex, full - 1);

    // Select All counts every object and no index wraps; the design saves.
    Key(Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(form->GroupUpper, full - 1);
    EXPECT_EQ(form->View.GroupMember(full - 1), full - 1);
    EXPECT_EQ(form->sB1->PanelText(3), QStringLiteral("Objects Selected: 32768"));
    const QString path = PathIn(QStringLiteral("full.pmp"));
    dialogs->fileAnswers = {path};
    form->Timer1_Timer();   // File > Save follows the modified flag
    Key(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(dialogs->messages().size(), 2);   // no refusal
    EXPECT_FALSE(gModified);
    ProjectReadResult read = ParseProjectBytes(Bytes(path), ProjectLimits{100});
    ASSERT_TRUE(read.ok()) << read.Error.toStdString();
    EXPECT_EQ(read.Project->Objects.size(), static_cast<size_t>(full));
}
