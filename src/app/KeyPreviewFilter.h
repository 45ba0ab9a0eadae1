#pragma once
// The main window's key preview: every key that goes to a control of the window reaches
// the window's key handlers first; the control then receives it as usual.
#include <QObject>

class frmMain;

class KeyPreviewFilter : public QObject {
    Q_OBJECT
public:
    explicit KeyPreviewFilter(frmMain* form);
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    frmMain* m_form;
};

// The run time's shift state of a key event: 1 Shift, 2 Ctrl, 4 Alt, added.
int ShiftState(Qt::KeyboardModifiers modifiers);
// The run time's key code of a Qt key (46 for Delete, 17 for Ctrl, ...); 0 when it has none.
int KeyCodeOf(int qtKey);
