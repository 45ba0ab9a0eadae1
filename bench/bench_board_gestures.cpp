// The design board with 250 objects in the main window: a zoom change (every hit label laid
// again, one repaint), one pointer move of a rubber-band drag, and one repaint of the board.
#include "BenchSupport.h"
#include "app/frmMain.h"
#include "board/BoardControls.h"
#include "model/Globals.h"
#include "platform/AppFolder.h"

#include <QApplication>
#include <QComboBox>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

using benchsupport::Window;

void BM_ZoomChange250(benchmark::State& state)
{
    Window w;
    const int a = w.form->Board->cboZoom->findText(QStringLiteral("100%"));
    const int b = w.form->Board->cboZoom->findText(QStringLiteral("150%"));
    bool flip = false;
    for (auto _ : state) {
        w.form->Board->ApplyZoomIndex(flip ? a : b);
        w.form->Board->picBoard->repaint();
        flip = !flip;
    }
}
BENCHMARK(BM_ZoomChange250)->Unit(benchmark::kMillisecond);

void BM_RubberBandPointerMove250(benchmark::State& state)
{
    Window w;
    BoardPicture* board = w.form->Board->picBoard;
    w.form->ActiveTool = ToolRectangle;
    const QPointF start(board->unitsToPixelsX(w.form->OriginX + 10), board->unitsToPixelsY(w.form->OriginY + 10));
    QMouseEvent press(QEvent::MouseButtonPress, start, board->mapToGlobal(start), Qt::LeftButton, Qt::LeftButton, {});
    QApplication::sendEvent(board, &press);
    int step = 0;
    for (auto _ : state) {
        const QPointF at = start + QPointF(20 + step % 200, 10 + step % 150);
        QMouseEvent move(QEvent::MouseMove, at, board->mapToGlobal(at), Qt::NoButton, Qt::LeftButton, {});
        QApplication::sendEvent(board, &move);
        QApplication::processEvents();   // what the move shows: the band and the cross hairs, redrawn where they moved
        ++step;
    }
    w.form->Board->DrawingBox = false;
    w.form->ActiveTool = ToolSelect;
}
BENCHMARK(BM_RubberBandPointerMove250)->Unit(benchmark::kMicrosecond);

void BM_BoardRepaint250(benchmark::State& state)
{
    Window w;
    for (auto _ : state) {
        w.form->Board->RenderLabel(0, 0, false);
        w.form->Board->picBoard->repaint();
    }
}
BENCHMARK(BM_BoardRepaint250)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv)
{
    return benchsupport::RunBenchmarks<QApplication>(argc, argv, QStringLiteral("Pelmora"));
}
