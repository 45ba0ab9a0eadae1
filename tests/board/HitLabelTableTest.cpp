// The board's own controls: the hit-label table, finding the control under the pointer
// (the frontmost first), the mouse held by the control that took the press, and captions
// drawn in place by the board.
#include "app/MainWindowFixture.h"
#include "board/BoardControls.h"

#include <QFontMetricsF>
#include <QPainter>
#include <vector>

namespace {

using Phase = BoardMouseEvent::Phase;
using Target = BoardMouseEvent::Target;

class BoardControlsTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        ShowAndActivate();
        board = form->Board->picBoard;
        board->setMouseHandler([this](const BoardMouseEvent& e) { seen.push_back(e); });
    }

    // The widget pixel at a board point.
    QPoint At(double x, double y) const
    {
        return QPoint(int(std::floor(board->unitsToPixelsX(x))), int(std::floor(board->unitsToPixelsY(y))));
    }
    // A hit label laid over a box in board units, as the painter lays them.
    BoardLabel* Lay(int index, float l, float t, float w, float h)
    {
        BoardLabel* label = form->Board->lblHold(index);
        label->Move(l, t, w, h);
        return label;
    }
    std::vector<BoardMouseEvent> Take()
    {
        std::vector<BoardMouseEvent> out;
        out.swap(seen);
        return out;
    }

    BoardPicture* board = nullptr;
    std::vector<BoardMouseEvent> seen;
};

TEST_F(BoardControlsTest, TableHoldsAFullDesignAndRenumbersAfterAnErase)
{
    // The loader takes up to 32,768 objects: the last index must be addressable.
    BoardLabel* last = form->Board->lblHold(32767);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(form->Board->lblHold.count(), 32768);
    EXPECT_EQ(last->Index(), 32767);
    EXPECT_TRUE(last->Visible());
    EXPECT_TRUE(last->Caption().isEmpty());
    EXPECT_EQ(form->Board->lblHold(32767), last);   // addressed again: the same element
    EXPECT_FALSE(form->Board->lblHold.exists(5));   // elements in between are made only when addressed
    EXPECT_EQ(form->Board->lblHold(-1), nullptr);
    EXPECT_EQ(form->Board->lblHold.existing(40000), nullptr);

    BoardLabel* a = form->Board->lblHold(3);
    BoardLabel* b = form->Board->lblHold(4);
    a->setCaption(QStringLiteral("three"));
    b->setCaption(QStringLiteral("four"));
    form->Board->lblHold.erase(3);
    EXPECT_EQ(form->Board->lblHold.count(), 32767);
    EXPECT_EQ(form->Board->lblHold.existing(3), b);
    EXPECT_EQ(b->Index(), 3);
    EXPECT_EQ(form->Board->lblHold.existing(32766), last);
    EXPECT_EQ(last->Index(), 32766);
    form->Board->lblHold.erase(-1);       // out of range: nothing happens
    form->Board->lblHold.erase(32767);
    EXPECT_EQ(form->Board->lblHold.count(), 32767);
}

TEST_F(BoardControlsTest, PressGoesToTheFrontmostVisibleControlUnderThePointer)
{
    BoardLabel* under = Lay(0, 60, 50, 30, 20);
    BoardLabel* over = Lay(1, 70, 55, 30, 20);
    BoardLabel* elsewhere = Lay(2, 120, 50, 10, 10);
    struct Case {
        const char* what;
        QPointF point;
        Target target;
        int index;
    };
    const Case cases[] = {
        {"only the back label", {62, 52}, Target::HitLabel, 0},
        {"where both lie: the newer one is in front", {75, 60}, Target::HitLabel, 1},
        {"the board between the labels", {110, 52}, Target::Board, -1},
        {"the third label", {125, 55}, Target::HitLabel, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTest::mouseClick(board, Qt::LeftButton, {}, At(c.point.x(), c.point.y()));
        const auto events = Take();
        ASSERT_EQ(events.size(), 2u);
        EXPECT_EQ(events[0].phase, Phase::Down);
        EXPECT_EQ(events[1].phase, Phase::Up);
        EXPECT_EQ(events[0].target, c.target);
        EXPECT_EQ(events[0].index, c.index);
        EXPECT_EQ(events[0].button, 1);
    }

    // Brought to the front, the back label takes the press where both lie; hidden, it lets
    // the press through to what lies behind.
    under->ZOrderFront();
    QTest::mouseClick(board, Qt::LeftButton, {}, At(75, 60));
    EXPECT_EQ(Take().at(0).index, 0);
    under->ZOrderBack();
    QTest::mouseClick(board, Qt::LeftButton, {}, At(75, 60));
    EXPECT_EQ(Take().at(0).index, 1);
    under->ZOrderFront();
    under->setVisibleFlag(false);
    QTest::mouseClick(board, Qt::LeftButton, {}, At(75, 60));
    EXPECT_EQ(Take().at(0).index, 1);
    over->hide();
    QTest::mouseClick(board, Qt::LeftButton, {}, At(75, 60));
    EXPECT_EQ(Take().at(0).target, Target::Board);
    (void)elsewhere;
}

TEST_F(BoardControlsTest, HandlesStandInFrontOfTheHitLabelsAndTheFrameTakesNoPress)
{
    BoardLabel* label = Lay(0, 60, 50, 30, 20);
    form->Board->shpBox->Move(40, 40, 80, 40);
    form->Board->shpBox->show();
    BoardLabel* handle = form->Board->lblHandle[3];
    handle->Move(label->Left() + 5, label->Top() + 5);
    handle->show();
    handle->ZOrderFront();
    QTest::mouseClick(board, Qt::LeftButton, {}, At(label->Left() + 5.2, label->Top() + 5.2));
    auto events = Take();
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events[0].target, Target::Handle);
    EXPECT_EQ(events[0].index, 3);
    // Over the frame alone the press is the board's.
    QTest::mouseClick(board, Qt::RightButton, Qt::ShiftModifier, At(45, 45));
    events = Take();
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events[0].target, Target::Board);
    EXPECT_EQ(events[0].button, 2);
    EXPECT_EQ(events[0].shift, 1);
}

TEST_F(BoardControlsTest, ControlThatTookThePressKeepsTheMouseUntilTheRelease)
{
    BoardLabel* label = Lay(0, 60, 50, 30, 20);
    const QRect r = label->pixelRect();
    const QPoint press = r.topLeft() + QPoint(4, 3);
    QTest::mousePress(board, Qt::LeftButton, Qt::ControlModifier, press);
    // Out of the label, over the empty board, and back to the left of it.
    QTest::mouseMove(board, r.bottomRight() + QPoint(40, 30));
    QTest::mouseMove(board, r.topLeft() - QPoint(10, 5));
    QTest::mouseRelease(board, Qt::LeftButton, {}, r.topLeft() - QPoint(10, 5));
    const auto events = Take();
    ASSERT_EQ(events.size(), 4u);
    for (const BoardMouseEvent& e : events) {
        EXPECT_EQ(e.target, Target::HitLabel);
        EXPECT_EQ(e.index, 0);
    }
    // Twips from the label's corner at 96 pixels an inch: 15 a pixel, also outside it.
    const double left = board->unitsToPixelsX(label->Left()), top = board->unitsToPixelsY(label->Top());
    EXPECT_EQ(events[0].shift, 2);
    EXPECT_NEAR(events[0].x, (press.x() - left) * 15, 1e-3);
    EXPECT_NEAR(events[0].y, (press.y() - top) * 15, 1e-3);
    EXPECT_EQ(events[1].phase, Phase::Move);
    EXPECT_EQ(events[1].button, 1);   // the buttons held
    EXPECT_NEAR(events[2].x, (r.left() - 10 - left) * 15, 1e-3);
    EXPECT_NEAR(events[2].y, (r.top() - 5 - top) * 15, 1e-3);
    EXPECT_EQ(events[3].phase, Phase::Up);

    // Free again: a move without a button goes to what lies under the pointer.
    QTest::mouseMove(board, r.center());
    QTest::mouseMove(board, r.bottomRight() + QPoint(40, 30));
    auto moves = Take();
    ASSERT_EQ(moves.size(), 2u);
    EXPECT_EQ(moves[0].target, Target::HitLabel);
    EXPECT_EQ(moves[0].button, 0);
    EXPECT_EQ(moves[1].target, Target::Board);

    // A press on the board keeps the board's even over a label; its position is in units.
    const QPoint empty = At(120, 100);
    QTest::mousePress(board, Qt::LeftButton, {}, empty);
    QTest::mouseMove(board, r.center());
    QTest::mouseRelease(board, Qt::LeftButton, {}, r.center());
    const auto boardEvents = Take();
    ASSERT_EQ(boardEvents.size(), 3u);
    for (const BoardMouseEvent& e : boardEvents) EXPECT_EQ(e.target, Target::Board);
    EXPECT_NEAR(boardEvents[0].x, board->pixelsToUnitsX(empty.x()), 1e-4);
    EXPECT_NEAR(boardEvents[0].y, board->pixelsToUnitsY(empty.y()), 1e-4);
}

TEST_F(BoardControlsTest, ControlRemovedDuringItsGestureTakesTheRestOfItNowhere)
{
    Lay(0, 60, 50, 30, 20);
    BoardLabel* next = Lay(1, 60, 50, 30, 20);   // in front of 0
    const QPoint p = next->pixelRect().center();
    board->setMouseHandler([this](const BoardMouseEvent& e) {
        seen.push_back(e);
        if (e.phase == Phase::Down) form->Board->lblHold.erase(1);   // as a delete during the press would
    });
    QTest::mousePress(board, Qt::LeftButton, {}, p);
    QTest::mouseMove(board, p + QPoint(5, 5));
    QTest::mouseRelease(board, Qt::LeftButton, {}, p + QPoint(5, 5));
    EXPECT_EQ(Take().size(), 1u);   // only the press
    // The next press is an ordinary one again, on the label left there.
    board->setMouseHandler([this](const BoardMouseEvent& e) { seen.push_back(e); });
    QTest::mouseClick(board, Qt::LeftButton, {}, p);
    const auto events = Take();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].target, Target::HitLabel);
    EXPECT_EQ(events[0].index, 0);
}

// The darkest pixels inside a rectangle of the board as it shows now.
QRect InkIn(const QImage& img, const QRect& area)
{
    QRect ink;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (img.rect().contains(x, y) && qGray(img.pixel(x, y)) < 80) ink = ink.united(QRect(x, y, 1, 1));
    return ink;
}

TEST_F(BoardControlsTest, CaptionShowsInPlaceInItsFontAndSizesTheLabel)
{
    // A light board behind the label, so the caption's ink can be found.
    QPainter(&board->surface().image()).fillRect(board->rect(), Qt::white);
    BoardLabel* label = Lay(0, 60, 50, 1, 1);
    label->setCaptionFont(QStringLiteral("Liberation Sans"), 20, true, false);
    label->setAutoSize(true);
    label->setCaption(QStringLiteral("Hello\r\nAg"));
    label->setForeColor(0x000000);

    // AutoSize: the widest line and two line heights of the font on the board.
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPointSizeF(20);
    f.setBold(true);
    const QFontMetricsF fm(f, board);
    EXPECT_NEAR(board->unitsToPixelsX(label->Left() + label->Width()) - board->unitsToPixelsX(label->Left()),
                fm.horizontalAdvance(QStringLiteral("Hello")), 0.01);
    EXPECT_NEAR(board->unitsToPixelsY(label->Top() + label->Height()) - board->unitsToPixelsY(label->Top()),
                2 * fm.height(), 0.01);

    const QRect r = label->pixelRect();
    QImage shown = board->grab().toImage();
    const QRect ink = InkIn(shown, r.adjusted(-20, -20, 20, 20));
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_TRUE(r.contains(ink)) << ink.x() << "," << ink.y() << " " << ink.width() << "x" << ink.height();
    EXPECT_GT(ink.height(), fm.height());   // two lines
    EXPECT_GT(ink.width(), fm.horizontalAdvance(QStringLiteral("Hello")) * 0.8);

    // An empty caption and a hidden label show nothing.
    label->setVisibleFlag(false);
    EXPECT_TRUE(InkIn(board->grab().toImage(), r).isEmpty());
    label->setVisibleFlag(true);
    label->setCaption(QString());
    EXPECT_TRUE(InkIn(board->grab().toImage(), r).isEmpty());
}

}  // namespace
