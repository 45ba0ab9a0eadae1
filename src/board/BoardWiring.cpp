// The board's controls wired to their handlers: the mouse on the board, its hit labels and
// handles; the scroll bars, the centre button, the zoom list and its fly-out; and the typing
// box of the in-place editor. The window wires its Options menu to the board's handlers.
#include "board/DesignBoard.h"

#include "board/InPlaceText.h"
#include "platform/Controls.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

namespace {

using Phase = BoardMouseEvent::Phase;
using Target = BoardMouseEvent::Target;

// Each event goes to the handler of the control that received it. A double click's second
// press is a press like the first: none of these controls has a double-click handler.
void Route(DesignBoard& f, const BoardMouseEvent& e)
{
    // What belongs to the gesture as a whole, whichever control holds it.
    if (e.phase == Phase::Cancel) {
        f.AbandonGesture();
        return;
    }
    if (e.phase == Phase::ExtraDown) {
        f.ExtraButtonPress(e.boardX, e.boardY);
        return;
    }
    const Phase phase = e.phase == Phase::DoubleClick ? Phase::Down : e.phase;
    Target target = e.target;
    float x = e.x, y = e.y;
    if (target == Target::HitLabel && e.index > f.ObjectUpper()) {
        // A hit label left over an object that is gone is no object: the board has the event.
        const BoardLabel* l = f.lblHold.existing(e.index);
        if (!l || !f.picBoard) return;
        const ImageSurface& s = f.picBoard->surface();
        x = static_cast<float>(l->Left() + s.ScaleX(e.x, vbTwips, vbUser));
        y = static_cast<float>(l->Top() + s.ScaleY(e.y, vbTwips, vbUser));
        target = Target::Board;
    }
    switch (target) {
    case Target::Board:
        if (phase == Phase::Down) f.picBoard_MouseDown(e.button, e.shift, x, y);
        else if (phase == Phase::Move) f.picBoard_MouseMove(e.button, e.shift, x, y);
        else f.picBoard_MouseUp(e.button, e.shift, x, y);
        break;
    case Target::HitLabel:
        if (phase == Phase::Down) f.lblHold_MouseDown(e.index, e.button, e.shift, e.x, e.y);
        else if (phase == Phase::Move) f.lblHold_MouseMove(e.index, e.button, e.shift, e.x, e.y);
        else f.lblHold_MouseUp(e.index, e.button, e.shift, e.x, e.y);
        break;
    case Target::Handle:
        if (phase == Phase::Down) f.lblHandle_MouseDown(e.index, e.button, e.shift, e.x, e.y);
        else if (phase == Phase::Move) f.lblHandle_MouseMove(e.index, e.button, e.shift, e.x, e.y);
        else f.lblHandle_MouseUp(e.index, e.button, e.shift, e.x, e.y);
        break;
    }
}

// The typing box's keys: Enter types a line break (the box holds CR LF between lines), and
// every key that edits the text marks the design modified.
class TypingBoxKeys : public QObject {
public:
    TypingBoxKeys(DesignBoard& f, QLineEdit* box) : QObject(box), m_f(f), m_box(box) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != m_box || event->type() != QEvent::KeyPress) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            m_box->insert(QStringLiteral("\r\n"));
            return true;
        }
        return false;
    }

private:
    DesignBoard& m_f;
    QLineEdit* m_box;
};

}  // namespace

void DesignBoard::ConnectDesignBoard()
{
    // Once a press or a release has been handled, the boxes, the frame and the read-outs show
    // the selection as stored (a gesture still held keeps its own).
    if (picBoard)
        picBoard->setMouseHandler([this](const BoardMouseEvent& e) {
            Route(*this, e);
            if (e.phase != Phase::Move) ShowStoredSelection();
        });
    if (hS1) {
        connect(hS1, &QScrollBar::valueChanged, this, [this](int) { hS1_Change(); });
        OnGotFocus(hS1, [this] { hS1_GotFocus(); });
    }
    if (vS1) {
        connect(vS1, &QScrollBar::valueChanged, this, [this](int) { vS1_Change(); });
        OnGotFocus(vS1, [this] { vS1_GotFocus(); });
    }
    // The zoom list takes no typing: a step is chosen from the list, and once it is chosen
    // the keyboard goes back to the board.
    if (cboZoom) {
        OnKeyPress(cboZoom, [](int16_t& KeyAscii) { KeyAscii = 0; });
        connect(cboZoom, &QComboBox::activated, this, [this](int) {
            if (QWidget* txtSetFocus0 = Host.FocusSink()) txtSetFocus0->setFocus(Qt::OtherFocusReason);
        });
    }
    if (cmdXC) connect(cmdXC, &QPushButton::clicked, this, [this] { cmdXC_Click(); });
    for (int i = 0; i < static_cast<int>(cmdMagnify.size()); ++i)
        if (cmdMagnify[i]) connect(cmdMagnify[i], &QPushButton::clicked, this, [this, i] { cmdMagnify_Click(i); });
    if (txtTool) {
        txtTool->setMaxLength(32767);
        txtTool->setValidator(NewTypingBoxValidator(txtTool));
        txtTool->installEventFilter(new TypingBoxKeys(*this, txtTool));
        // A change by the user (typing, Delete, Backspace, paste, cut, input methods) is an
        // edit of the design; a change by code is not.
        connect(txtTool, &QLineEdit::textEdited, this, [this](const QString&) { TypedIntoTextBox(); });
        connect(txtTool, &QLineEdit::textChanged, this, [this](const QString&) {
            txtTool_Change();
            ShowStoredSelection();
        });
        OnGotFocus(txtTool, [this] { TextEntryActive = true; });
        OnLostFocus(txtTool, [this] { txtTool_LostFocus(); });
    }
}
