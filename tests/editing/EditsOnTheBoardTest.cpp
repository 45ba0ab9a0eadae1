// Editing as the user does it on the board: clicks and drags on the board, the drawing
// panel's swatches and the keys, and what the next command finds.
#include "board/BoardFixture.h"

#include "editing/DrawingPanel.h"

#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QToolButton>

using namespace bt;

namespace {

class EditsOnTheBoard : public ObjectBoardTest {
protected:
    void Click(double x, double y)
    {
        Press(x, y);
        Release(x, y);
    }
    void Key(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QWidget* w = QApplication::focusWidget();
        ASSERT_TRUE(w);
        QTest::keyClick(w, key, mods);
    }
    QColor Swatch(QLabel* l) const { return l->palette().color(QPalette::Window); }
    // A swatch of the drawing panel, clicked.
    void ClickSwatch(QLabel* swatch)
    {
        form->ShowPanel(form->PanelDrawing);
        const QPointF at = swatch->rect().center();
        QMouseEvent press(QEvent::MouseButtonPress, at, swatch->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, {});
        QApplication::sendEvent(swatch, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, at, swatch->mapToGlobal(at), Qt::LeftButton, Qt::NoButton, {});
        QApplication::sendEvent(swatch, &release);
    }
    // The rectangle tool from the drawing panel, and a rectangle drawn with it.
    void DrawRectangle(double x1, double y1, double x2, double y2)
    {
        form->ShowPanel(form->PanelDrawing);
        form->PanelDrawing->cmdRect->click();
        ASSERT_EQ(form->ActiveTool, ToolRectangle);
        Drag(BX(x1), BY(y1), BX(x2), BY(y2));
    }
};

TEST_F(EditsOnTheBoard, ALineSelectedLeavesTheFillForTheNextShape)
{
    ObjectRecord line = Rect(10, 10, 30, 1, KindLine);   // a heavy line, one millimetre
    line.Extra = 0;   // what a line stores: no fill
    Objects({line});
    ClickSwatch(form->PanelDrawing->lblBCol[2]);
    const QColor fill = Swatch(form->PanelDrawing->lblBCol[2]);
    ASSERT_EQ(Swatch(form->PanelDrawing->lblBCol[6]), fill);
    ASSERT_EQ(form->PanelDrawing->chkTransparent->checkState(), Qt::Unchecked);

    Click(BX(25), BY(10.5));
    ASSERT_EQ(form->SelectedIndex, 0);
    EXPECT_EQ(form->FrontPanel(), form->PanelDrawing);
    EXPECT_EQ(Swatch(form->PanelDrawing->lblBCol[6]), fill);
    EXPECT_EQ(form->PanelDrawing->chkTransparent->checkState(), Qt::Unchecked);

    Click(BX(70), BY(30));   // the empty board
    DrawRectangle(10, 20, 30, 30);
    ASSERT_EQ(form->Objects.size(), 2u);
    const ObjectRecord& box = form->Objects[1];
    EXPECT_EQ(box.Kind, KindRectangle);
    EXPECT_EQ(box.Extra, static_cast<int32_t>(fill.red() | fill.green() << 8 | fill.blue() << 16));
    EXPECT_EQ(form->Objects[0], line);
}

TEST_F(EditsOnTheBoard, ADeleteStaysUndoableThroughABoxDrawnAndAColourChanged)
{
    const ObjectRecord a = Rect(5, 5), b = Rect(20, 5), c = Rect(35, 5);
    struct Case {
        const char* what;
        bool sendNewBoxToBack;   // the objects before B's index change
        std::vector<int> order;  // of a, b, c and the new box (3) after Undo
    };
    const Case cases[] = {
        {"what stood before B is unchanged: B goes back at its index", false, {0, 1, 2, 3}},
        {"the new box went to the back: B comes back on top", true, {3, 0, 2, 1}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Objects({a, b, c});
        form->View.ClearGroup();   // what the last case's Undo selected
        Click(BX(25), BY(9));
        ASSERT_EQ(form->SelectedIndex, 1);
        Key(Qt::Key_Delete);
        ASSERT_EQ(form->Objects, (ObjectTable{a, c}));
        ASSERT_TRUE(form->mnuUndo->isEnabled());

        // A new box, selected as it is drawn, given a fill from the palette.
        DrawRectangle(10, 20, 30, 30);
        ASSERT_EQ(form->Objects.size(), 3u);
        ASSERT_EQ(form->SelectedIndex, 2);
        ClickSwatch(form->PanelDrawing->lblBCol[3]);
        const ObjectRecord drawn = form->Objects[2];
        EXPECT_NE(drawn.Extra, -1);
        if (k.sendNewBoxToBack) {
            form->txtSetFocus0->setFocus();
            Key(Qt::Key_B, Qt::ControlModifier);
            ASSERT_EQ(form->Objects[0], drawn);
        }
        emit form->mnuEdit->aboutToShow();
        ASSERT_TRUE(form->mnuUndo->isEnabled());
        form->mnuUndo->trigger();

        const ObjectRecord all[] = {a, b, c, drawn};
        ObjectTable expected;
        for (int i : k.order) expected.push_back(all[i]);
        EXPECT_EQ(form->Objects, expected);
        EXPECT_FALSE(form->mnuUndo->isEnabled());
        EXPECT_EQ(form->mnuUndo->text(), QStringLiteral("Undo Object Delete"));
        form->ActiveTool = ToolSelect;
    }
}

TEST_F(EditsOnTheBoard, ADeleteStaysUndoableThroughABlankTextDroppedBelowIt)
{
    const ObjectRecord t = TextRecord(QStringLiteral("Hi"), 5, 20);
    const ObjectRecord a = Rect(5, 5), b = Rect(20, 5), c = Rect(35, 5);
    Objects({t, a, b, c});
    Click(BX(25), BY(9));
    ASSERT_EQ(form->SelectedIndex, 2);
    Key(Qt::Key_Delete);
    ASSERT_EQ(form->Objects, (ObjectTable{t, a, c}));

    // The text is erased in place and dropped as the next click deselects it.
    Click(BX(8), BY(22));
    ASSERT_EQ(form->SelectedIndex, 0);
    for (int i = 0; i < 2; ++i) Key(Qt::Key_Backspace);
    Click(BX(70), BY(40));
    ASSERT_EQ(form->Objects, (ObjectTable{a, c}));

    emit form->mnuEdit->aboutToShow();
    ASSERT_TRUE(form->mnuUndo->isEnabled());
    form->mnuUndo->trigger();
    // What stood before B changed, so B comes back on top.
    EXPECT_EQ(form->Objects, (ObjectTable{a, c, b}));
}

}  // namespace
