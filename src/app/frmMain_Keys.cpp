// The main window's keyboard: Ctrl and the other modifier keys, the handles that Ctrl hides,
// the Delete key; and the default pointer over bare parts of the window.
#include "app/frmMain.h"
#include "editing/EditingCommands.h"


#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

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

void frmMain::Form_KeyDown(int16_t& KeyCode, int16_t Shift)
{
    // A modifier key that goes down counts as held with itself.
    if (KeyCode == 16) Shift |= 1;
    if (KeyCode == 17) Shift |= 2;
    if (KeyCode == 18) Shift |= 4;
    if (Shift & 2) CtrlDown = true;
    ModifierDown = Shift != 0;
    if (CtrlDown && Board->lblHandle[0] && !Board->lblHandle[0]->isHidden())
        for (int i = 0; i < 3; ++i) Board->lblHandle[i]->hide();
    // The Delete key belongs to a text box that has the keyboard, whether or not the box
    // announced itself through TextEntryActive.
    if (!TextEntryActive && KeyCode == 46 && !TextBoxHasKeyboard()) {
        if (SelectedIndex != -1) Editing->DeleteSelection();
        if (GroupUpper != -1) Editing->DeleteGroupSelection();
    }
}

void frmMain::Form_KeyUp(int16_t&, int16_t)
{
    CtrlDown = false;
    ModifierDown = false;
    if (Board->lblHandle[3] && !Board->lblHandle[3]->isHidden())
        for (int i = 0; i < 3; ++i) Board->lblHandle[i]->show();
}

void frmMain::Form_MouseMove(int, int, double, double)
{
    unsetCursor();
}
