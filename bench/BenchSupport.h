// What the benchmark programs share: the main window opened as the user sees it, and the
// start-up of a benchmark program under Qt's offscreen platform.
#pragma once

#include "app/frmMain.h"
#include "platform/AppFolder.h"

#include <QApplication>
#include <QString>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace benchsupport {

// Points the program's data folder into `dir`, so a run never reads or writes the user's own.
inline void UseDataFolderIn(const QTemporaryDir& dir)
{
    qputenv("XDG_DATA_HOME", dir.filePath(QStringLiteral("data")).toLocal8Bit());
    InitAppFolder();
}

// Loads, shows and activates the main window, and waits (a second at the most) until it has
// been activated.
inline void ShowMainWindow(frmMain& form)
{
    form.Form_Load();
    form.show();
    form.activateWindow();
    for (int i = 0; i < 100 && !form.FormActivated; ++i) QApplication::processEvents(QEventLoop::AllEvents, 10);
}

// The whole of a benchmark program's main(): the application object of type App (on the
// offscreen platform unless one is chosen), named `applicationName` when one is given, and
// the benchmarks registered.
template <class App>
int RunBenchmarks(int argc, char** argv, const QString& applicationName = {})
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    App app(argc, argv);
    if (!applicationName.isEmpty()) App::setApplicationName(applicationName);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

}  // namespace benchsupport
