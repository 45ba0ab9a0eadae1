// Start-up to the first paint of the label, measured from the start of a new process: each
// iteration starts this program again as a child ("--child"), which builds and loads the
// main window on an empty application folder, shows it and reports when the first
// activation has painted the label. The parent times from starting the child to that report.
#include "app/frmMain.h"
#include "platform/AppFolder.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstring>

namespace {

QString g_self;

int RunChild(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Pelmora"));
    InitAppFolder();
    frmMain window;
    window.Form_Load();
    window.show();
    window.activateWindow();
    QElapsedTimer guard;
    guard.start();
    while (gRenderLabelPasses < 1 && guard.elapsed() < 10000) QApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    QApplication::processEvents();   // the paint event of the first pass
    std::printf(gRenderLabelPasses >= 1 ? "painted\n" : "timeout\n");
    std::fflush(stdout);
    return 0;
}

void BM_StartUpToFirstPaint(benchmark::State& state)
{
    QTemporaryDir home;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (!env.contains(QStringLiteral("DISPLAY")) && !env.contains(QStringLiteral("QT_QPA_PLATFORM")))
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    for (auto _ : state) {
        // An empty application folder for every start, as on a first start.
        QTemporaryDir data(home.path() + QStringLiteral("/data-XXXXXX"));
        env.insert(QStringLiteral("XDG_DATA_HOME"), data.path());
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.path());
        QProcess child;
        child.setProcessEnvironment(env);
        QElapsedTimer t;
        t.start();
        child.start(g_self, {QStringLiteral("--child")});
        bool painted = false;
        while (child.waitForReadyRead(15000)) {
            if (child.readAll().contains("painted")) {
                painted = true;
                break;
            }
        }
        const double seconds = t.nsecsElapsed() / 1e9;
        child.waitForFinished(15000);
        if (!painted) {
            state.SkipWithError("the child did not paint");
            break;
        }
        state.SetIterationTime(seconds);
    }
}
BENCHMARK(BM_StartUpToFirstPaint)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && std::strcmp(argv[1], "--child") == 0) return RunChild(argc, argv);
    g_self = QString::fromLocal8Bit(argv[0]);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
