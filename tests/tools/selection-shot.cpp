// Grabs the main window with a single selection and with a group of three, each at 100 % and
// at 250 %, the objects chosen by presses on the board as the user makes them.
//   selection-shot OUT_DIR
// Writes OUT_DIR/selection-{single,group}-{100,250}.png. Run it under a display (xvfb-run)
// with XDG_DATA_HOME pointing at a scratch folder.
#include "ShotSupport.h"
#include "app/frmMain.h"
#include "board/BoardControls.h"
#include "model/Globals.h"
#include "editing/EditingCommands.h"

#include <QApplication>
#include <QComboBox>
#include <QMenu>
#include <QMouseEvent>

using shotsupport::Wait;

namespace {

void Click(frmMain& w, const ObjectRecord& o, bool modifier)
{
    BoardPicture* board = w.Board->picBoard;
    const QPointF at(board->unitsToPixelsX(w.OriginX + o.X + o.Width / 2),
                     board->unitsToPixelsY(w.OriginY + o.Y + o.Height / 2));
    w.ModifierDown = modifier;
    QMouseEvent press(QEvent::MouseButtonPress, at, board->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, {});
    QApplication::sendEvent(board, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, board->mapToGlobal(at), Qt::LeftButton, Qt::NoButton, {});
    QApplication::sendEvent(board, &release);
    w.ModifierDown = false;
}

ObjectRecord Shape(int16_t kind, float x, float y, double wd, double h, uint32_t fill)
{
    ObjectRecord r;
    r.Kind = kind;
    r.X = x;
    r.Y = y;
    r.Width = wd;
    r.Height = h;
    r.Style = 2;
    r.Color = 0x000000;
    r.Extra = static_cast<int32_t>(fill);
    return r;
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QString out = shotsupport::OutputFolder(argc, argv, "selection-shot");
    if (out.isEmpty()) return 2;
    frmMain window;
    shotsupport::OpenMainWindow(window);
    window.Editing->PopupMenu = [](QMenu*, const QPoint&) {};
    window.Objects = {Shape(KindRectangle, 5, 5, 25, 12, 0x80C0FF), Shape(KindEllipse, 40, 8, 20, 14, 0x80FF80),
                      Shape(KindRoundedRectangle, 12, 24, 30, 10, 0xFFC080)};
    for (int i = 0; i < 3; ++i) window.Board->lblHold(i)->show();
    window.Board->RenderLabel(0, 0, false);
    Wait(200);

    for (const char* zoom : {"100%", "250%"}) {
        const int z = window.Board->cboZoom->findText(QString::fromLatin1(zoom));
        if (z >= 0) window.Board->ApplyZoomIndex(z);
        Wait(200);
        const QString pct = QString::fromLatin1(zoom).chopped(1);
        window.Board->DeselectObject(true);
        Click(window, window.Objects[1], false);
        Wait(200);
        window.grab().save(QStringLiteral("%1/selection-single-%2.png").arg(out, pct));
        window.Board->DeselectObject(true);
        for (int i : {0, 1, 2}) Click(window, window.Objects[static_cast<size_t>(i)], true);
        Wait(200);
        window.grab().save(QStringLiteral("%1/selection-group-%2.png").arg(out, pct));
        std::printf("%s: selected %d, group of %d\n", zoom, window.SelectedIndex, window.GroupUpper + 1);
    }
    return 0;
}
