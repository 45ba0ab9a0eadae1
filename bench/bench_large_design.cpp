// Opening a design as large as the project file allows (32,768 objects) in the main window
// and showing it: the load, the painter's pass over every object with its hit label laid,
// and the board's first paint.
#include "BenchSupport.h"
#include "app/ProjectFile.h"
#include "app/frmMain.h"
#include "board/BoardControls.h"
#include "platform/AppFolder.h"
#include "model/Globals.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

ObjectTable FullDesign()
{
    ObjectTable t;
    for (int i = 0; i < kMaxProjectObjects; ++i) {
        ObjectRecord r;
        r.X = static_cast<float>((i % 128) * 1.5);
        r.Y = static_cast<float>((i / 128) * 1.1);
        r.Width = 1.2;
        r.Height = 0.8;
        r.Extra = -1;
        switch (i % 16) {
        case 0:
            r.Kind = KindText;
            r.setText(QStringLiteral("T%1").arg(i));
            r.setFontName(QStringLiteral("Liberation Sans"));
            r.FontSize = 4;
            break;
        case 1: r.Kind = KindLine; r.Height = 0.1; r.Style = 1; break;
        case 2: r.Kind = KindEllipse; r.Style = 1; break;
        default: r.Kind = KindRectangle; r.Style = 1; r.Extra = 0x808080; break;
        }
        t.push_back(r);
    }
    return t;
}

void BM_OpenFullDesignAndFirstRepaint(benchmark::State& state)
{
    QTemporaryDir dir;
    benchsupport::UseDataFolderIn(dir);
    const QString path = dir.filePath(QStringLiteral("full.pmp"));
    if (!WriteProjectFile(path, FullDesign(), SerialSettings{}, MergeSourceDescription{})) {
        state.SkipWithError("could not write the design");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        auto form = std::make_unique<frmMain>();
        benchsupport::ShowMainWindow(*form);
        const int passes = gRenderLabelPasses;
        state.ResumeTiming();
        if (!form->LoadProject(path)) state.SkipWithError("load failed");
        if (gRenderLabelPasses == passes) form->Board->RenderLabel(0, 0, false);
        form->Board->picBoard->repaint();
        state.PauseTiming();
        if (form->Board->lblHold.count() != kMaxProjectObjects) state.SkipWithError("hit labels missing");
        if (gRenderLabelPasses == passes) state.SkipWithError("the design was not painted");
        gModified = false;
        form.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenFullDesignAndFirstRepaint)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv)
{
    return benchsupport::RunBenchmarks<QApplication>(argc, argv, QStringLiteral("Pelmora"));
}
