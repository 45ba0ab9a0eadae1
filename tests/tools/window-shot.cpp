// Grabs the main window, as it starts, once with each property panel in front, brought there
// as the user brings it (the palette buttons place the font lists).
//   window-shot OUT_DIR
// Writes OUT_DIR/window-NAME.png for each panel. Run it under a display (xvfb-run) with
// XDG_DATA_HOME pointing at a scratch folder, so that no user settings are read.
#include "ShotSupport.h"
#include "app/frmMain.h"
#include "platform/AppFolder.h"
#include "merge/MergePanel.h"
#include "printing/layouts/LabelLayoutPanel.h"
#include "printing/PrintPanel.h"
#include "editing/BarcodePanel.h"
#include "editing/DrawingPanel.h"
#include "editing/GroupPanel.h"
#include "editing/PicturePanel.h"
#include "editing/TextPanel.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QToolButton>
#include <QEventLoop>
#include <QTimer>
#include <cstdio>

using shotsupport::Wait;

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QString out = shotsupport::OutputFolder(argc, argv, "window-shot");
    if (out.isEmpty()) return 2;
    frmMain window;
    shotsupport::OpenMainWindow(window);
    struct Shot {
        QWidget* panel;
        int paletteButton;   // -1: brought to the front directly
        const char* name;
    };
    const Shot shots[] = {{window.PanelLayout, 0, "layout"}, {window.PanelBarcode, 1, "barcode"},
                          {window.PanelPicture, -1, "picture"},  {window.PanelText, 3, "text"},
                          {window.PanelDrawing, 4, "drawing"},   {window.PanelMerge, 7, "merge"},
                          {window.PanelPrint, -1, "print"},      {window.PanelGroup, -1, "group"}};
    for (const auto& [panel, button, name] : shots) {
        if (button >= 0) window.cmdTools[static_cast<size_t>(button)]->click();
        else window.ShowPanel(panel);
        Wait(100);
        window.grab().save(QStringLiteral("%1/window-%2.png").arg(out, QString::fromLatin1(name)));
    }
    return 0;
}
