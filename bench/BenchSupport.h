// What the benchmark programs share: the main window opened as the user sees it (with a board
// design of 250 objects), and the start-up of a benchmark program under Qt's offscreen platform.
#pragma once

#include "app/frmMain.h"
#include "model/Globals.h"
#include "platform/AppFolder.h"

#include <QApplication>
#include <QString>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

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

// A board design of `count` small objects in rows of 25, 4 mm apart: texts, barcodes, lines,
// ellipses and rectangles in turn.
inline ObjectTable BoardDesign(int count)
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

// The main window shown with a 100 x 40 mm label of BoardDesign(250) on the board, its data
// folder in a scratch folder of its own.
struct Window {
    QTemporaryDir dir;
    std::unique_ptr<frmMain> form;
    Window()
    {
        UseDataFolderIn(dir);
        form = std::make_unique<frmMain>();
        ShowMainWindow(*form);
        gLabelWidth = 100;
        gLabelHeight = 40;
        form->Objects = BoardDesign(250);
        form->Board->RenderLabel(0, 0, false);
        QApplication::processEvents();
    }
    ~Window() { gModified = false; }
};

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
