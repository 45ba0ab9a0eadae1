#pragma once
// The real main window with its board 200 by 150 mm on the screen at 100 %, a 100 by 40 mm
// label, the scripted dialog service, and mouse events sent to the board at exact positions
// in board units (the events carry fractional pixels, as a real pointer's can).
#include "app/MainWindowFixture.h"
#include "app/StatusBar.h"
#include "board/BoardControls.h"
#include "board/DesignBoard.h"
#include "model/Globals.h"
#include "model/ProgramSettings.h"
#include "platform/Controls.h"
#include "support/ScriptedDialogs.h"
#include "editing/EditingCommands.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTemporaryDir>

namespace bt {

constexpr double kPxPerMm = 96 / 25.4;

class BoardTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        ShowAndActivate();
        gSettings.MagneticZone = 2.0;
        gLabelWidth = 100;
        gLabelHeight = 40;
        board = form->Board->picBoard;
        // 200 by 150 mm of screen.
        board->setBoardSize(int(std::lround(200 * kPxPerMm)), int(std::lround(150 * kPxPerMm)));
        board->applyZoomScale(form->Zoom);
        form->Board->RenderLabel(0, 0, false);
        gModified = false;
        gRenderLabelPasses = 0;
        ASSERT_TRUE(dir.isValid());
    }
    void TearDown() override
    {
        form->ActiveTool = ToolSelect;
        MainWindowTest::TearDown();
    }

    // One mouse event at a board point.
    void Send(QEvent::Type type, double x, double y, Qt::MouseButton button, Qt::MouseButtons held,
              Qt::KeyboardModifiers mods = {})
    {
        const QPointF local(board->unitsToPixelsX(x), board->unitsToPixelsY(y));
        QMouseEvent e(type, local, board->mapToGlobal(local), button, held, mods);
        QApplication::sendEvent(board, &e);
    }
    void Press(double x, double y, Qt::MouseButton b = Qt::LeftButton, Qt::KeyboardModifiers m = {})
    {
        Send(QEvent::MouseButtonPress, x, y, b, b, m);
    }
    void MoveTo(double x, double y, Qt::MouseButtons held = Qt::LeftButton) { Send(QEvent::MouseMove, x, y, Qt::NoButton, held); }
    void Release(double x, double y, Qt::MouseButton b = Qt::LeftButton) { Send(QEvent::MouseButtonRelease, x, y, b, Qt::NoButton); }
    // A press, a move and the release: a drag from one board point to another.
    void Drag(double x1, double y1, double x2, double y2)
    {
        Press(x1, y1);
        MoveTo((x1 + x2) / 2, (y1 + y2) / 2);
        MoveTo(x2, y2);
        Release(x2, y2);
    }
    // A label point on the board.
    double BX(double mm) const { return form->OriginX + mm; }
    double BY(double mm) const { return form->OriginY + mm; }
    // The board's size in units.
    double ScaleW() const { return board->surface().scaleWidth(); }
    double ScaleH() const { return board->surface().scaleHeight(); }

    // An empty design, as File > New leaves the board.
    void Clear()
    {
        for (int i = 0; i < form->Board->lblHold.count(); ++i)
            if (BoardLabel* l = form->Board->lblHold.existing(i)) l->hide();
        form->Objects.clear();
        form->SelectedIndex = -1;
        form->Board->RenderLabel(0, 0, false);
        gRenderLabelPasses = 0;
    }
    void Arm(int16_t tool) { form->ActiveTool = tool; }
    int Passes() const { return gRenderLabelPasses; }
    QString Panel(int i) const { return form->sB1->PanelText(i); }

    BoardPicture* board = nullptr;
    QTemporaryDir dir;
    ScopedScriptedDialogs dialogs;
};

// The board with objects on it; no test waits on a real menu.
class ObjectBoardTest : public BoardTest {
protected:
    void SetUp() override
    {
        BoardTest::SetUp();
        form->Editing->PopupMenu = [](QMenu*, const QPoint&) {};
    }
    // A shape record at label millimetres, solid and unfilled.
    static ObjectRecord Rect(float x, float y, double w = 10, double h = 8, int16_t kind = KindRectangle)
    {
        ObjectRecord r;
        r.Kind = kind;
        r.X = x;
        r.Y = y;
        r.Width = w;
        r.Height = h;
        r.Extra = -1;
        r.Style = 1;
        return r;
    }
    // The label holds these objects, each with its hit label shown over it.
    void Objects(const ObjectTable& t)
    {
        Clear();
        form->Objects = t;
        for (int i = 0; i < static_cast<int>(t.size()); ++i) form->Board->lblHold(i)->show();
        form->Board->RenderLabel(0, 0, false);
        gModified = false;
        gRenderLabelPasses = 0;
    }
    // All four handles shown, or none.
    bool HandlesShown() const
    {
        for (BoardLabel* h : form->Board->lblHandle)
            if (!h->isVisible()) return false;
        return true;
    }
    bool HandlesHidden() const
    {
        for (BoardLabel* h : form->Board->lblHandle)
            if (h->isVisible()) return false;
        return true;
    }
};

}  // namespace bt
