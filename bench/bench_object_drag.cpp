// Dragging objects on a board of 250 objects in the main window: one pointer move while one
// object is dragged (the label, the frame and the handles follow; nothing is repainted), and
// the release of a group drag of all 250 (every record shifted, one repaint).
#include "app/frmMain.h"
#include "board/BoardControls.h"
#include "editing/GroupSelection.h"
#include "model/Globals.h"
#include "platform/AppFolder.h"
#include "render/RenderLabel.h"
#include "render/SelectionHandles.h"

#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>
#include <numeric>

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
        qputenv("XDG_DATA_HOME", dir.filePath(QStringLiteral("data")).toLocal8Bit());
        InitAppFolder();
        form = std::make_unique<frmMain>();
        form->Form_Load();
        form->show();
        form->activateWindow();
        for (int i = 0; i < 100 && !form->FormActivated; ++i) QApplication::processEvents(QEventLoop::AllEvents, 10);
        gLabelWidth = 100;
        gLabelHeight = 40;
        form->Objects = Design(250);
        RenderLabel(0, 0, false);
        QApplication::processEvents();
    }
    ~Window() { gModified = false; }
};

void Send(BoardPicture* board, QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons held)
{
    QMouseEvent e(type, at, board->mapToGlobal(at), button, held, {});
    QApplication::sendEvent(board, &e);
}

// The middle of object i, in board pixels.
QPointF ObjectCentre(frmMain& f, int i)
{
    const ObjectRecord& o = f.Objects[static_cast<size_t>(i)];
    return {f.picBoard->unitsToPixelsX(f.OriginX + o.X + o.Width / 2), f.picBoard->unitsToPixelsY(f.OriginY + o.Y + o.Height / 2)};
}

void BM_DragPointerMove250(benchmark::State& state)
{
    Window w;
    w.form->PopupMenu = [](QMenu*, const QPoint&) {};
    BoardPicture* board = w.form->picBoard;
    const QPointF start = ObjectCentre(*w.form, 4);
    Send(board, QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
    if (!w.form->Dragging) state.SkipWithError("the press started no move");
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
    w.form->PopupMenu = [](QMenu*, const QPoint&) {};
    BoardPicture* board = w.form->picBoard;
    std::vector<int> all(250);
    std::iota(all.begin(), all.end(), 0);
    SetGroupSelection(*w.form, all);
    ShowGroupSelection(0);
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
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Pelmora"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
