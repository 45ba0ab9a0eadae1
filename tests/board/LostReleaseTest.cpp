// Presses whose release never comes to the board: a menu or a message opened by the press took
// it, or the objects were renumbered under the press. The gesture belongs to the object that
// was pressed; a gesture that lost its release changes nothing, and the next press acts where
// it is pressed. (A press whose release never comes is a press with no release event.)
#include "board/BoardFixture.h"

#include "barcode/BarcodeType.h"
#include "platform/AnsiText.h"

#include <QAction>
#include <QMenu>

namespace {

using bt::ObjectBoardTest;

class LostRelease : public ObjectBoardTest {
protected:
    // A click in the middle of object i.
    void ClickObject(int i)
    {
        const ObjectRecord& o = form->Objects[static_cast<size_t>(i)];
        Press(BX(o.X + o.Width / 2), BY(o.Y + o.Height / 2));
        Release(BX(o.X + o.Width / 2), BY(o.Y + o.Height / 2));
    }
    void Type(const QString& keys) { QTest::keyClicks(QApplication::focusWidget(), keys); }
    void Key(Qt::Key k) { QTest::keyClick(QApplication::focusWidget(), k); }
    // Every hit label over its record: nothing follows the pointer.
    void ExpectLabelsOnRecords()
    {
        for (int i = 0; i <= form->ObjectUpper(); ++i) {
            SCOPED_TRACE(i);
            const ObjectRecord& o = form->Objects[static_cast<size_t>(i)];
            const BoardLabel* l = form->Board->lblHold.existing(i);
            ASSERT_NE(l, nullptr);
            EXPECT_NEAR(l->Left(), BX(o.X), 1e-3);
            EXPECT_NEAR(l->Top(), BY(o.Y), 1e-3);
        }
    }
    void ExpectNoGesture()
    {
        EXPECT_FALSE(form->Board->Dragging);
        EXPECT_FALSE(form->Board->DrawingBox);
        EXPECT_FALSE(form->Board->DrawingLine);
        EXPECT_EQ(board->mouseCapture(), nullptr);
    }
};

TEST_F(LostRelease, AfterAnObjectsMenuTheNextPressActsWhereItIsPressed)
{
    struct Case {
        const char* what;
        // What follows the right press on the field, whose release the menu took.
        std::function<void()> then;
        // What the table must hold afterwards, from the table as the menu left it.
        std::function<void(const ObjectTable&)> check;
    };
    const Case cases[] = {
        {"a drag on empty board moves nothing",
         [this] { Drag(BX(60), BY(30), BX(80), BY(35)); },
         [this](const ObjectTable& before) {
             EXPECT_EQ(form->Objects, before);
             EXPECT_FALSE(gModified);
             EXPECT_EQ(form->SelectedIndex, -1);
         }},
        {"a drag of a pasted copy moves the copy",
         [this] {
             form->mnuEditCopy->trigger();
             form->mnuEditPaste->trigger();
             ASSERT_EQ(form->ObjectUpper(), 1);
             Drag(BX(15), BY(14), BX(45), BY(24));
         },
         [this](const ObjectTable& before) {
             ASSERT_EQ(form->Objects.size(), 2u);
             EXPECT_EQ(form->Objects[0], before[0]);
             EXPECT_NEAR(form->Objects[1].X, 40, 0.3);
             EXPECT_NEAR(form->Objects[1].Y, 20, 0.3);
             EXPECT_EQ(form->SelectedIndex, 1);
         }},
        {"a text started on empty board takes the panel's font",
         [this] {
             SetComboText(form->cboFont, QStringLiteral("Liberation Sans"), ChangeEvent::Silent);
             SetComboText(form->cboSize, QStringLiteral("14"), ChangeEvent::Silent);
             Arm(ToolText);
             Press(BX(60), BY(30));
             Release(BX(60), BY(30));
             Type(QStringLiteral("Hi"));
             Press(BX(90), BY(38));
             Release(BX(90), BY(38));
         },
         [this](const ObjectTable& before) {
             ASSERT_EQ(form->Objects.size(), 2u);
             EXPECT_EQ(form->Objects[0], before[0]);
             const ObjectRecord& text = form->Objects[1];
             EXPECT_EQ(TrimBlanks(text.Text), QStringLiteral("Hi"));
             EXPECT_EQ(TrimBlanks(text.FontName), QStringLiteral("Liberation Sans"));
             EXPECT_EQ(text.FontSize, 14);
             EXPECT_NEAR(text.X, 60, 0.3);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A data field in a serif font, which the right press puts into the font lists.
        ObjectRecord field = Rect(10, 10, 10, 8, KindDataField);
        field.setText(QStringLiteral("Name"));
        field.setFontName(QStringLiteral("Liberation Serif"));
        field.FontSize = 22;
        field.Extra = 0;
        Objects({field});
        int opened = 0;
        // The menu closes (Escape) and returns: its release never reaches the board.
        form->Editing->PopupMenu = [&](QMenu*, const QPoint&) { ++opened; };
        Press(BX(15), BY(14), Qt::RightButton);
        ASSERT_EQ(opened, 1);
        ExpectNoGesture();
        const ObjectTable before = form->Objects;
        gModified = false;
        c.then();
        c.check(before);
        EXPECT_EQ(opened, 1);
        ExpectNoGesture();
        Arm(ToolSelect);
    }
}

TEST_F(LostRelease, EveryGestureWhoseReleaseGoesElsewhereChangesNothing)
{
    struct Case {
        const char* what;
        std::function<void()> arrange;   // the board before the press
        int16_t tool;
        std::function<QPointF()> pressAt;   // board units
        int16_t selectedAfter;               // the single selection the press leaves
    };
    auto handle3 = [this] {
        const BoardLabel* h = form->Board->lblHandle[3];
        return QPointF(h->Left() + h->Width() / 2, h->Top() + h->Height() / 2);
    };
    const Case cases[] = {
        {"a rectangle's band", [] {}, ToolRectangle, [this] { return QPointF(BX(20), BY(20)); }, -1},
        {"a line", [] {}, ToolLine, [this] { return QPointF(BX(20), BY(20)); }, -1},
        {"a guide line pulled out of its ruler", [] {}, ToolSelect, [this] { return QPointF(1, BY(20)); }, -1},
        {"an object moved", [] {}, ToolSelect, [this] { return QPointF(BX(15), BY(14)); }, 0},
        {"a band over an object", [] {}, ToolEllipse, [this] { return QPointF(BX(15), BY(14)); }, -1},
        {"a handle dragged", [this] { ClickObject(0); }, ToolSelect, handle3, 0},
        {"a group moved",
         [this] {
             form->ModifierDown = true;
             ClickObject(0);
             ClickObject(1);
             form->ModifierDown = false;
         },
         ToolSelect, [this] { return QPointF(BX(15), BY(14)); }, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Objects({Rect(10, 10), Rect(40, 10)});
        c.arrange();
        const ObjectTable before = form->Objects;
        const int16_t groupUpper = form->GroupUpper;
        const QRectF frame(form->Board->shpBox->Left(), form->Board->shpBox->Top(), form->Board->shpBox->Width(),
                           form->Board->shpBox->Height());
        gModified = false;
        Arm(c.tool);
        const QPointF at = c.pressAt();
        Press(at.x(), at.y());
        MoveTo(at.x() + 12, at.y() + 9);
        MoveTo(at.x() + 25, at.y() + 15);
        // The release went to another window: the next move has no button held.
        MoveTo(at.x() + 26, at.y() + 16, Qt::NoButton);
        ExpectNoGesture();
        EXPECT_FALSE(form->Board->DraggingMagX);
        EXPECT_EQ(form->Objects, before);
        EXPECT_FALSE(gModified);
        ExpectLabelsOnRecords();
        EXPECT_FALSE(form->Board->lnMX->Visible());
        EXPECT_FALSE(form->Board->shpLine->Visible());
        EXPECT_EQ(Panel(3).startsWith(QStringLiteral("Magnetic")), false);
        // The selection the press made, framed on its records.
        EXPECT_EQ(form->GroupUpper, groupUpper);
        EXPECT_EQ(form->SelectedIndex, c.selectedAfter);
        if (c.selectedAfter >= 0) {
            const ObjectRecord& o = form->Objects[static_cast<size_t>(c.selectedAfter)];
            EXPECT_TRUE(form->Board->shpBox->Visible());
            EXPECT_NEAR(form->Board->shpBox->Left(), BX(o.X), 1e-3);
            EXPECT_NEAR(form->Board->shpBox->Top(), BY(o.Y), 1e-3);
            EXPECT_NEAR(form->Board->shpBox->Width(), o.Width, 1e-3);
            EXPECT_EQ(form->Board->shpBox->BorderStyle(), BoardShape::BorderDot);
            for (const BoardLabel* h : form->Board->lblHandle) EXPECT_TRUE(h->Visible());
        } else if (groupUpper >= 0) {
            EXPECT_NEAR(form->Board->shpBox->Left(), frame.left(), 1e-3);
            EXPECT_NEAR(form->Board->shpBox->Top(), frame.top(), 1e-3);
            EXPECT_NEAR(form->Board->shpBox->Width(), frame.width(), 1e-3);
        } else {
            EXPECT_FALSE(form->Board->shpBox->Visible());
        }
        // A tool that made nothing stays armed.
        EXPECT_EQ(form->ActiveTool, c.tool);
        // A release that comes late goes nowhere.
        Release(at.x() + 26, at.y() + 16);
        EXPECT_EQ(form->Objects, before);
        Arm(ToolSelect);
    }
}

TEST_F(LostRelease, AMessageShownInAPressLeavesNoDragAndNoHeldControl)
{
    struct Case {
        const char* what;
        bool takesKeyboard;   // the box becomes the active window, as a real one does
    };
    for (const Case& c : {Case{"a box that takes the keyboard", true}, Case{"a box seen only by its release", false}}) {
        SCOPED_TRACE(c.what);
        // A UPC-A barcode with data it refuses, and a rectangle after it.
        ObjectRecord upc = Rect(10, 10, 30, 15, KindBarcode);
        upc.Style = BarcodeUpcA;
        upc.setText(QStringLiteral("ABC"));
        Objects({upc, Rect(60, 10)});
        dialogs->shown.clear();
        std::unique_ptr<QWidget> box;
        dialogs->whileMessageShown = [&] {
            if (!c.takesKeyboard) return;
            box = std::make_unique<QWidget>();
            box->show();
            box->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(box.get()));
        };
        // The press shows the refusal; the box took the release.
        Press(BX(20), BY(15));
        ASSERT_EQ(dialogs->messages().size(), 1);
        EXPECT_EQ(form->SelectedIndex, 0);
        if (box) {
            box.reset();
            form->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
            ExpectNoGesture();
        }
        const ObjectTable before = form->Objects;
        // With no button held the barcode's frame does not follow the pointer.
        MoveTo(BX(50), BY(30), Qt::NoButton);
        ExpectNoGesture();
        ExpectLabelsOnRecords();
        EXPECT_NEAR(form->Board->shpBox->Left(), BX(10), 1e-3);
        // Delete removes the barcode; the rectangle that takes its index stays where it is.
        QTest::keyClick(form->txtSetFocus0, Qt::Key_Delete);
        ASSERT_EQ(form->ObjectUpper(), 0);
        MoveTo(BX(70), BY(35), Qt::NoButton);
        ExpectLabelsOnRecords();
        // A click on empty board acts there: no message, nothing moves.
        Press(BX(80), BY(35));
        MoveTo(BX(85), BY(36));
        Release(BX(85), BY(36));
        EXPECT_EQ(dialogs->messages().size(), 1);
        ASSERT_EQ(form->ObjectUpper(), 0);
        EXPECT_EQ(form->Objects[0], before[1]);
        EXPECT_EQ(form->SelectedIndex, -1);
        ExpectNoGesture();
        dialogs->whileMessageShown = nullptr;
    }
}

TEST_F(LostRelease, APressJustAfterABlankTextIsDroppedStaysWithThePressedObject)
{
    struct Case {
        const char* what;
        double dx, dy;   // the drag after the press on P, label millimetres
    };
    for (const Case& c : {Case{"a click", 0, 0}, Case{"a drag", 10, 12}}) {
        SCOPED_TRACE(c.what);
        Clear();
        // A text typed in place, then rectangles P and Q after it.
        Arm(ToolText);
        Press(BX(10), BY(30));
        Release(BX(10), BY(30));
        Type(QStringLiteral("Hi"));
        Press(BX(95), BY(38));   // the text is committed
        Release(BX(95), BY(38));
        Arm(ToolRectangle);
        Drag(BX(40), BY(5), BX(55), BY(15));
        Arm(ToolRectangle);
        Drag(BX(70), BY(5), BX(85), BY(15));
        ASSERT_EQ(form->ObjectUpper(), 2);
        const ObjectRecord p = form->Objects[1], q = form->Objects[2];
        // The text is clicked and erased.
        ClickObject(0);
        ASSERT_EQ(form->SelectedIndex, 0);
        ASSERT_TRUE(form->Board->txtTool->hasFocus());
        Key(Qt::Key_Backspace);
        Key(Qt::Key_Backspace);
        ASSERT_EQ(TrimBlanks(form->Objects[0].Text), QString());
        gModified = false;

        // P is pressed: the blank text goes, and P is now object 0.
        Press(BX(47), BY(10));
        ASSERT_EQ(form->ObjectUpper(), 1);
        EXPECT_EQ(form->SelectedIndex, 0);
        const bool undoAfterPress = form->mnuUndo->isEnabled();
        const int32_t undoUpperAfterPress = form->Editing->Undo.UndoUpper;
        if (c.dx != 0 || c.dy != 0) {
            MoveTo(BX(47 + c.dx / 2), BY(10 + c.dy / 2));
            MoveTo(BX(47 + c.dx), BY(10 + c.dy));
        }
        Release(BX(47 + c.dx), BY(10 + c.dy));

        ObjectRecord movedP = p;
        movedP.X += static_cast<float>(c.dx);
        movedP.Y += static_cast<float>(c.dy);
        EXPECT_NEAR(form->Objects[0].X, movedP.X, 0.3);
        EXPECT_NEAR(form->Objects[0].Y, movedP.Y, 0.3);
        EXPECT_DOUBLE_EQ(form->Objects[0].Width, p.Width);
        EXPECT_EQ(form->Objects[1], q);   // Q stays where it was drawn
        EXPECT_EQ(form->SelectedIndex, 0);
        EXPECT_EQ(gModified, c.dx != 0);
        if (c.dx == 0) {
            // A click stores nothing, and leaves the undo as the press left it.
            EXPECT_EQ(form->Objects[0], p);
            EXPECT_EQ(form->mnuUndo->isEnabled(), undoAfterPress);
            EXPECT_EQ(form->Editing->Undo.UndoUpper, undoUpperAfterPress);
        }
        ExpectNoGesture();
        ExpectLabelsOnRecords();
        // The frame is P's.
        EXPECT_NEAR(form->Board->shpBox->Left(), BX(form->Objects[0].X), 1e-3);
    }
}

}  // namespace
