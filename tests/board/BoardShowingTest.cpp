// What a change of the board paints again: the board, never the scroll bars that lie on it.
#include "board/BoardFixture.h"


#include <QPaintEvent>

namespace {

using bt::BoardTest;

class PaintCounter : public QObject {
public:
    explicit PaintCounter(QObject* watched) { watched->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint) ++paints;
        return false;
    }
};

class BoardShowing : public BoardTest {};

TEST_F(BoardShowing, RepaintsAndRubberBandsLeaveTheScrollBarsUnpainted)
{
    ASSERT_TRUE(form->Board->hS1 && form->Board->vS1);
    ASSERT_EQ(form->Board->hS1->parentWidget(), board);
    // Along the board's bottom and right edges, as the window lays them.
    const int bar = 17;
    form->Board->hS1->setGeometry(0, board->height() - bar, board->width() - bar, bar);
    form->Board->vS1->setGeometry(board->width() - bar, 0, bar, board->height() - bar);
    QApplication::processEvents();
    PaintCounter onBoard(board), onH(form->Board->hS1), onV(form->Board->vS1);

    form->Board->RenderLabel(0, 0, false);
    QApplication::processEvents();
    EXPECT_GE(onBoard.paints, 1);

    form->ActiveTool = ToolRectangle;
    Press(10, 10);
    for (int i = 1; i <= 5; ++i) {
        MoveTo(10 + 8 * i, 10 + 4 * i);
        QApplication::processEvents();
    }
    Release(50, 30);
    QApplication::processEvents();

    EXPECT_GE(onBoard.paints, 3);
    EXPECT_EQ(onH.paints, 0);
    EXPECT_EQ(onV.paints, 0);
}

}  // namespace
