// What the screenshot tools share: waiting on the event loop, and the main window opened as
// the program opens it, from the command line `TOOL OUT_DIR`.
#pragma once

#include "app/frmMain.h"
#include "platform/AppFolder.h"

#include <QDir>
#include <QEventLoop>
#include <QString>
#include <QTimer>
#include <cstdio>

namespace shotsupport {

// Lets the event loop run for a while, so that the window is shown and laid out.
inline void Wait(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// The output folder named on the command line, made if it is missing; empty (after the usage
// line on stderr) when the command line is not `tool OUT_DIR`.
inline QString OutputFolder(int argc, char** argv, const char* tool)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUT_DIR\n", tool);
        return {};
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(out);
    return out;
}

// Loads, shows and activates the main window and lets it settle.
inline void OpenMainWindow(frmMain& window)
{
    InitAppFolder();
    window.Form_Load();
    window.show();
    window.activateWindow();
    Wait(500);
}

}  // namespace shotsupport
