// The design board with 250 objects in the main window: a zoom change (every hit label laid
// again, one repaint), one pointer move of a rubber-band drag, and one repaint of the board.
#include "BenchSupport.h"
#include "app/frmMain.h"
#include "board/BoardControls.h"
#include "model/Globals.h"
#include "platform/AppFolder.h"
#include "render/RenderLabel.h"

#include <QApplication>
#include <QComboBox>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

ObjectTable Design(int count)
{
    ObjectTable t;
    for (int i = 0; i < count; ++i) {
        ObjectRecord r;
        r.X = static_cast<float>((i % 25) * 4);
        r.Y = static_cast<float>((i / 25) * 4);
        r.Width = 3.5;
        r.Height = 3;
        r.Extra = -1;
        switch (i % 5) {
        case 0:
            r.Kind = KindText;
            r.setText(QStringLiteral("T%1").arg(i));
            r.setFontName(QStringLiteral("Liberation Sans"));
            r.FontSize = 6;
            break;
        case 1:
            r.Kind = KindBarcode;
            r.Style = 7;
            r.setText(QStringLiteral("AB%1").arg(i));
            r.setFontName(QStringLiteral("Liberation Sans"));
            r.FontSize = 4;
            break;
        case 2: r.Kind = KindLine; r.Height = 0.1; r.Style = 1; break;
        case 3: r.Kind = KindEllipse; r.Style = 1; r.Extra = 0x00FFFF; break;
        default: r.Kind = KindRectangle; r.Style = 1; r.Extra = 0x808080; break;
        }
        t.push_back(r);
    }
    return t;
}

struct Window {
    QTemporaryDir dir;
    std::unique_ptr<frmMain> form;
    Window()
    {
        benchsupport::UseDataFolderIn(dir);
        form = std::make_unique<frmMain>();
        benchsupport::ShowMainWindow(*form);
        gLabelWidth = 100;
        gLabelHeight = 40;
        form->Objects = Design(250);
        RenderLabel(0, 0, false);
        QApplication::processEvents();
    }
    ~Window() { gModified = false; }
};

void BM_ZoomChange250(benchmark::State& state)
{
    Window w;
    const int a = w.form->cboZoom->findText(QStringLiteral("100%"));
    const int b = w.form->cboZoom->findText(QStringLiteral("150%"));
    bool flip = false;
    for (auto _ : state) {
        w.form->ApplyZoomIndex(flip ? a : b);
        w.form->picBoard->repaint();
        flip = !flip;
    }
}
BENCHMARK(BM_ZoomChange250)->Unit(benchmark::kMillisecond);

void BM_RubberBandPointerMove250(benchmark::State& state)
{
    Window w;
    BoardPicture* board = w.form->picBoard;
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
    w.form->DrawingBox = false;
    w.form->ActiveTool = ToolSelect;
}
BENCHMARK(BM_RubberBandPointerMove250)->Unit(benchmark::kMicrosecond);

void BM_BoardRepaint250(benchmark::State& state)
{
    Window w;
    for (auto _ : state) {
        RenderLabel(0, 0, false);
        w.form->picBoard->repaint();
    }
}
BENCHMARK(BM_BoardRepaint250)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv)
{
    return benchsupport::RunBenchmarks<QApplication>(argc, argv, QStringLiteral("Pelmora"));
}
