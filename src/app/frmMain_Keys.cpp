// The main window's keyboard: Ctrl and the other modifier keys, the handles that Ctrl hides,
// the Delete key; and the default pointer over bare parts of the window.
#include "app/frmMain.h"

#include "app/KeyPreviewFilter.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

int ShiftState(Qt::KeyboardModifiers m)
{
    return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) | (m & Qt::AltModifier ? 4 : 0);
}

int KeyCodeOf(int key)
{
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return key;            // 65..90
    if (key >= Qt::Key_0 && key <= Qt::Key_9) return key;            // 48..57
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return 112 + (key - Qt::Key_F1);
    switch (key) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab: case Qt::Key_Backtab: return 9;
    case Qt::Key_Return: case Qt::Key_Enter: return 13;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return 18;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Space: return 32;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return 46;
    default: return 0;
    }
}

KeyPreviewFilter::KeyPreviewFilter(frmMain* form) : QObject(form), m_form(form) {}

bool KeyPreviewFilter::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type t = event->type();
    if (t != QEvent::KeyPress && t != QEvent::KeyRelease) return false;
    auto* w = qobject_cast<QWidget*>(watched);
    if (!w || w->window() != m_form) return false;
    // A key that its control ignores travels on to the parents: preview it once only, at the
    // widget that first receives it.
    QWidget* first = QApplication::focusWidget();
    if (!first || first->window() != m_form) first = m_form;
    if (w != first) return false;
    auto* k = static_cast<QKeyEvent*>(event);
    if (k->isAutoRepeat()) {
        // X11 repeats a held key as release/press pairs: a held key counts as one press.
        return false;
    }
    const int code = KeyCodeOf(k->key());
    int shift = ShiftState(k->modifiers());
    // A modifier key that goes down counts as held with itself.
    if (k->key() == Qt::Key_Shift) shift |= 1;
    if (k->key() == Qt::Key_Control) shift |= 2;
    if (k->key() == Qt::Key_Alt) shift |= 4;
    if (t == QEvent::KeyPress)
        m_form->Form_KeyDown(code, shift);
    else
        m_form->Form_KeyUp(code, shift);
    return false;
}

bool frmMain::TextBoxHasKeyboard() const
{
    const QWidget* f = QApplication::focusWidget();
    if (!f || f->window() != this) return false;
    if (f == txtSetFocus0) return false;   // the focus sink takes no typing
    if (auto* e = qobject_cast<const QLineEdit*>(f)) return !e->isReadOnly();
    if (auto* c = qobject_cast<const QComboBox*>(f)) return c->isEditable();
    if (auto* e = qobject_cast<const QTextEdit*>(f)) return !e->isReadOnly();
    if (auto* e = qobject_cast<const QPlainTextEdit*>(f)) return !e->isReadOnly();
    if (qobject_cast<const QAbstractSpinBox*>(f)) return true;
    return false;
}

void frmMain::Form_KeyDown(int KeyCode, int Shift)
{
    if (Shift & 2) CtrlDown = true;
    ModifierDown = Shift != 0;
    if (CtrlDown && lblHandle[0] && !lblHandle[0]->isHidden())
        for (int i = 0; i < 3; ++i) lblHandle[i]->hide();
    // The Delete key belongs to a text box that has the keyboard, whether or not the box
    // announced itself through TextEntryActive.
    if (!TextEntryActive && KeyCode == 46 && !TextBoxHasKeyboard()) {
        if (SelectedIndex != -1) DeleteSelection();
        if (GroupUpper != -1) DeleteGroupSelection();
    }
}

void frmMain::Form_KeyUp(int, int)
{
    CtrlDown = false;
    ModifierDown = false;
    if (lblHandle[3] && !lblHandle[3]->isHidden())
        for (int i = 0; i < 3; ++i) lblHandle[i]->show();
}

void frmMain::Form_MouseMove(int, int, double, double)
{
    unsetCursor();
}
