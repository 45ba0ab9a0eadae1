// Grabs the main window, as it starts, once with each property panel in front.
//   window-shot OUT_DIR
// Writes OUT_DIR/window-NAME.png for each panel. Run it under a display (xvfb-run) with
// XDG_DATA_HOME pointing at a scratch folder, so that no user settings are read.
#include "app/frmMain.h"
#include "platform/AppFolder.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QEventLoop>
#include <QTimer>
#include <cstdio>

namespace {
// Lets the event loop run for a while, so that the window is shown and laid out.
void Wait(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}
}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: window-shot OUT_DIR\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(out);
    InitAppFolder();
    frmMain window;
    window.Form_Load();
    window.show();
    window.activateWindow();
    Wait(500);
    const std::pair<QWidget*, const char*> panels[] = {
        {window.picProperties, "layout"}, {window.picBCode, "barcode"}, {window.picPicture, "picture"},
        {window.picText, "text"},         {window.picDrawing, "drawing"}, {window.picFields, "merge"},
        {window.picPrint, "print"},       {window.picSellAll, "group"}};
    for (const auto& [panel, name] : panels) {
        window.ShowPanel(panel);
        Wait(100);
        window.grab().save(QStringLiteral("%1/window-%2.png").arg(out, QString::fromLatin1(name)));
    }
    return 0;
}
