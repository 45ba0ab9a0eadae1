#include "platform/KeyPreview.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

int16_t RunTimeKeyCode(int qtKey, Qt::KeyboardModifiers modifiers)
{
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return static_cast<int16_t>(qtKey);
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) {
        if (modifiers & Qt::KeypadModifier) return static_cast<int16_t>(96 + (qtKey - Qt::Key_0));
        return static_cast<int16_t>(qtKey);
    }
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) return static_cast<int16_t>(112 + (qtKey - Qt::Key_F1));
    switch (qtKey) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab: case Qt::Key_Backtab: return 9;
    case Qt::Key_Clear: return 12;
    case Qt::Key_Return: case Qt::Key_Enter: return 13;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: case Qt::Key_AltGr: return 18;
    case Qt::Key_Pause: return 19;
    case Qt::Key_CapsLock: return 20;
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
    case Qt::Key_Print: return 44;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return 46;
    case Qt::Key_Asterisk: return (modifiers & Qt::KeypadModifier) ? 106 : 0;
    case Qt::Key_Plus: return (modifiers & Qt::KeypadModifier) ? 107 : 187;
    case Qt::Key_Minus: return (modifiers & Qt::KeypadModifier) ? 109 : 189;
    case Qt::Key_Period: return (modifiers & Qt::KeypadModifier) ? 110 : 190;
    case Qt::Key_Slash: return (modifiers & Qt::KeypadModifier) ? 111 : 191;
    case Qt::Key_Comma: return 188;
    case Qt::Key_NumLock: return 144;
    case Qt::Key_ScrollLock: return 145;
    default: return 0;
    }
}

int16_t RunTimeShiftState(Qt::KeyboardModifiers modifiers)
{
    int16_t s = 0;
    if (modifiers & Qt::ShiftModifier) s |= 1;
    if (modifiers & Qt::ControlModifier) s |= 2;
    if (modifiers & Qt::AltModifier) s |= 4;
    return s;
}

KeyPreview::KeyPreview(QWidget* window, KeyHandler keyDown, KeyHandler keyUp)
    : QObject(window), m_window(window), m_keyDown(std::move(keyDown)), m_keyUp(std::move(keyUp))
{
    if (qApp) qApp->installEventFilter(this);
}

KeyPreview::~KeyPreview()
{
    if (qApp) qApp->removeEventFilter(this);
}

bool KeyPreview::eventFilter(QObject* watched, QEvent* event)
{
    if (!m_window) return false;
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget || widget->window() != m_window) return false;
        return handleKey(watched, static_cast<QKeyEvent*>(event), event->type() == QEvent::KeyPress);
    }
    case QEvent::WindowDeactivate:
        if (watched == m_window && !m_down.empty()) {
            m_down.clear();
            int16_t code = 0;
            if (m_keyUp) m_keyUp(code, 0);
        }
        return false;
    default:
        return false;
    }
}

bool KeyPreview::handleKey(QObject* receiver, QKeyEvent* key, bool press)
{
    // A key the focused control left alone travels on to its parents as the same event;
    // the window has seen it already.
    if (key == m_lastEvent && key->type() == m_lastType && key->timestamp() == m_lastTimestamp && m_lastReceiver) {
        auto* w = qobject_cast<QWidget*>(receiver);
        auto* last = qobject_cast<QWidget*>(m_lastReceiver.data());
        if (w && last && w->isAncestorOf(last)) {
            m_lastReceiver = receiver;
            return false;
        }
    }
    m_lastEvent = key;
    m_lastType = key->type();
    m_lastTimestamp = key->timestamp();
    m_lastReceiver = receiver;

    if (!press && key->isAutoRepeat()) return false;
    Qt::KeyboardModifiers mods = key->modifiers();
    // The run time counts a modifier key in its own key-down, not in its key-up.
    const Qt::KeyboardModifier own = key->key() == Qt::Key_Shift     ? Qt::ShiftModifier
                                     : key->key() == Qt::Key_Control ? Qt::ControlModifier
                                     : key->key() == Qt::Key_Alt     ? Qt::AltModifier
                                                                     : Qt::NoModifier;
    if (own != Qt::NoModifier) mods = press ? (mods | own) : (mods & ~own);

    int16_t code = RunTimeKeyCode(key->key(), mods);
    const int16_t shift = RunTimeShiftState(mods);
    const int16_t original = code;
    if (press) {
        m_down.insert(key->key());
        if (m_keyDown) m_keyDown(code, shift);
    } else {
        m_down.erase(key->key());
        if (m_keyUp) m_keyUp(code, shift);
    }
    return original != 0 && code == 0;
}
