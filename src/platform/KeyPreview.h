#pragma once
// Key preview for a main window: its key-down and key-up handlers see every key meant for
// the window or any control in it before the focused control does, with the run time's
// key codes (46 Delete, 17 Ctrl, 65 "A", 112 F1 ...) and shift state (1 Shift, 2 Ctrl,
// 4 Alt, added). A handler that sets the key code to 0 keeps the key from the control.
//
// Held keys: the X11 auto-repeat release/press pairs are not releases; a repeat is reported
// as a further key-down only, as the run time reports a held key. When the window loses
// activation while keys are down, the key-up handler runs once with key code 0 and shift 0,
// so that modifier state read from key events cannot stick.
// Keys that Qt takes as a menu or window shortcut do not reach the preview.
#include <QObject>
#include <QPointer>
#include <cstdint>
#include <functional>
#include <set>

class QKeyEvent;
class QWidget;

// The run time's key code of a Qt key (0 for keys it has no code for).
int16_t RunTimeKeyCode(int qtKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// The run time's shift state of Qt modifiers.
int16_t RunTimeShiftState(Qt::KeyboardModifiers modifiers);

class KeyPreview final : public QObject {
public:
    using KeyHandler = std::function<void(int16_t& keyCode, int16_t shift)>;

    // Watches `window` (a top-level widget) until the window or this object goes.
    KeyPreview(QWidget* window, KeyHandler keyDown, KeyHandler keyUp);
    ~KeyPreview() override;

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool handleKey(QObject* receiver, QKeyEvent* key, bool press);

    QPointer<QWidget> m_window;
    KeyHandler m_keyDown;
    KeyHandler m_keyUp;
    std::set<int> m_down;   // Qt keys pressed and not yet released
    // The key event last handled, to recognise its propagation to parent widgets.
    const QEvent* m_lastEvent = nullptr;
    int m_lastType = 0;
    ulong m_lastTimestamp = 0;
    QPointer<QObject> m_lastReceiver;
};
