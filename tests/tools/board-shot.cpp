// Grabs the main window in the middle of three board gestures, driven with real mouse and key
// events: a rubber band of the rectangle tool, a text being typed in place, and a guide line
// being dragged out of the left ruler.
//   board-shot OUT_DIR
// Writes OUT_DIR/board-band.png, board-text.png and board-guide.png. Run it under a display
// (xvfb-run) with XDG_DATA_HOME pointing at a scratch folder.
#include "ShotSupport.h"
#include "app/frmMain.h"
#include "board/BoardControls.h"
#include "model/ObjectRecord.h"
#include "platform/AppFolder.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPixmap>
#include <QTimer>
#include <cstdio>

namespace {

using shotsupport::Wait;

void Mouse(BoardPicture* board, QEvent::Type type, double x, double y, Qt::MouseButton button, Qt::MouseButtons held)
{
    const QPointF at(board->unitsToPixelsX(x), board->unitsToPixelsY(y));
    QMouseEvent e(type, at, board->mapToGlobal(at), button, held, {});
    QApplication::sendEvent(board, &e);
}

void Key(QWidget* to, Qt::Key key, const QString& text)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(to, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(to, &release);
}

bool Save(frmMain& w, const QString& path)
{
    Wait(200);
    return w.grab().save(path);
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QString out = shotsupport::OutputFolder(argc, argv, "board-shot");
    if (out.isEmpty()) return 2;
    frmMain window;
    shotsupport::OpenMainWindow(window);
    BoardPicture* board = window.Board->picBoard;
    const double ox = window.OriginX, oy = window.OriginY;
    bool ok = true;

    // A rectangle on the label, then a rubber band being drawn beside it.
    window.ActiveTool = ToolRectangle;
    Mouse(board, QEvent::MouseButtonPress, ox + 5, oy + 5, Qt::LeftButton, Qt::LeftButton);
    Mouse(board, QEvent::MouseMove, ox + 30, oy + 20, Qt::NoButton, Qt::LeftButton);
    Mouse(board, QEvent::MouseButtonRelease, ox + 30, oy + 20, Qt::LeftButton, Qt::NoButton);
    window.ActiveTool = ToolRectangle;
    Mouse(board, QEvent::MouseButtonPress, ox + 40, oy + 8, Qt::LeftButton, Qt::LeftButton);
    Mouse(board, QEvent::MouseMove, ox + 60, oy + 15, Qt::NoButton, Qt::LeftButton);
    Mouse(board, QEvent::MouseMove, ox + 75, oy + 30, Qt::NoButton, Qt::LeftButton);
    ok = Save(window, QDir(out).filePath(QStringLiteral("board-band.png"))) && ok;
    Mouse(board, QEvent::MouseButtonRelease, ox + 75, oy + 30, Qt::LeftButton, Qt::NoButton);

    // A text typed in place.
    window.ActiveTool = ToolText;
    Mouse(board, QEvent::MouseButtonPress, ox + 10, oy + 33, Qt::LeftButton, Qt::LeftButton);
    Mouse(board, QEvent::MouseButtonRelease, ox + 10, oy + 33, Qt::LeftButton, Qt::NoButton);
    for (QChar c : QStringLiteral("Best before"))
        Key(window.Board->txtTool, Qt::Key_unknown, QString(c));
    Key(window.Board->txtTool, Qt::Key_Return, QStringLiteral("\r"));
    for (QChar c : QStringLiteral("2027"))
        Key(window.Board->txtTool, Qt::Key_unknown, QString(c));
    ok = Save(window, QDir(out).filePath(QStringLiteral("board-text.png"))) && ok;

    // A guide line pulled out of the left ruler strip, the button still held.
    Mouse(board, QEvent::MouseButtonPress, 1, oy + 20, Qt::LeftButton, Qt::LeftButton);
    Mouse(board, QEvent::MouseMove, ox + 20, oy + 20, Qt::NoButton, Qt::LeftButton);
    Mouse(board, QEvent::MouseMove, ox + 35, oy + 20, Qt::NoButton, Qt::LeftButton);
    ok = Save(window, QDir(out).filePath(QStringLiteral("board-guide.png"))) && ok;
    Mouse(board, QEvent::MouseButtonRelease, ox + 35, oy + 20, Qt::LeftButton, Qt::NoButton);
    return ok ? 0 : 1;
}
