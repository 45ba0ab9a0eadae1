// Dragging objects on a board of 250 objects in the main window: one pointer move while one
// object is dragged (the label, the frame and the handles follow; nothing is repainted), and
// the release of a group drag of all 250 (every record shifted, one repaint).
#include "BenchSupport.h"
#include "app/frmMain.h"
#include "board/BoardControls.h"
#include "model/GroupSelection.h"
#include "model/Globals.h"
#include "platform/AppFolder.h"
#include "board/DesignBoard.h"
#include "editing/EditingCommands.h"

#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>
#include <numeric>

namespace {

using benchsupport::Window;

void Send(BoardPicture* board, QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons held)
{
    QMouseEvent e(type, at, board->mapToGlobal(at), button, held, {});
    QApplication::sendEvent(board, &e);
}

// The middle of object i, in board pixels.
QPointF ObjectCentre(frmMain& f, int i)
{
    const ObjectRecord& o = f.Objects[static_cast<size_t>(i)];
    return {f.Board->picBoard->unitsToPixelsX(f.OriginX + o.X + o.Width / 2), f.Board->picBoard->unitsToPixelsY(f.OriginY + o.Y + o.Height / 2)};
}

void BM_DragPointerMove250(benchmark::State& state)
{
    Window w;
    w.form->Editing->PopupMenu = [](QMenu*, const QPoint&) {};
    BoardPicture* board = w.form->Board->picBoard;
    const QPointF start = ObjectCentre(*w.form, 4);
    Send(board, QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
    if (!w.form->Board->Dragging) state.SkipWithError("the press started no move");
    int step = 0;
    for (auto _ : state) {
        const QPointF at = start + QPointF(step % 200, (step / 7) % 100);
        Send(board, QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton);
        QApplication::processEvents();   // what the move shows, redrawn where it moved
        ++step;
    }
    Send(board, QEvent::MouseButtonRelease, start, Qt::LeftButton, Qt::NoButton);
}
BENCHMARK(BM_DragPointerMove250)->Unit(benchmark::kMicrosecond);

void BM_GroupDragRelease250(benchmark::State& state)
{
    Window w;
    w.form->Editing->PopupMenu = [](QMenu*, const QPoint&) {};
    BoardPicture* board = w.form->Board->picBoard;
    std::vector<int> all(250);
    std::iota(all.begin(), all.end(), 0);
    SetGroupSelection(*w.form, all);
    w.form->Board->ShowGroupSelection(0);
    int step = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const QPointF start = ObjectCentre(*w.form, 4);
        const QPointF to = start + QPointF(step % 2 ? -6 : 6, 0);
        Send(board, QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
        Send(board, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
        state.ResumeTiming();
        Send(board, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
        ++step;
    }
    if (w.form->GroupUpper != 249) state.SkipWithError("the group did not survive its moves");
}
BENCHMARK(BM_GroupDragRelease250)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return benchsupport::RunBenchmarks<QApplication>(argc, argv, QStringLiteral("Pelmora"));
}
