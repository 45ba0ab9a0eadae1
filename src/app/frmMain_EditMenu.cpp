// The Edit and Arrange menus and the palette's arrange buttons, connected to the editing
// commands; who gets the Edit menu's keys; and what the editing commands ask of the window.
//
// The Edit menu's keys (Ctrl+X, Ctrl+C, Ctrl+V, Ctrl+A and Alt+Backspace) act on the design,
// except while a box that takes typing has the keyboard: then they are that box's own (cut,
// copy, paste and select its characters), so that a text being edited in place never loses
// its object to Ctrl+X. The focus sink, where the keyboard sits after a click on the board,
// takes no typing, and the keys there always reach the menu. The menu's items chosen with the
// pointer act on the design in every case, after the box's edit has been committed.
#include "app/frmMain.h"

#include "app/StatusBar.h"
#include "editing/EditingCommands.h"
#include "platform/Controls.h"
#include "platform/LocaleServices.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QToolButton>

namespace {

bool IsEditMenuKey(QKeyCombination key)
{
    const Qt::KeyboardModifiers mods = key.keyboardModifiers() & ~Qt::KeypadModifier;
    switch (key.key()) {
    case Qt::Key_X:
    case Qt::Key_C:
    case Qt::Key_V:
    case Qt::Key_A: return mods == Qt::ControlModifier;
    case Qt::Key_Backspace: return mods == Qt::AltModifier;
    default: return false;
    }
}

// Decides, before Qt looks for a shortcut, whether an Edit menu key goes to the focused box
// or to the menu.
class EditKeyRouting final : public QObject {
public:
    explicit EditKeyRouting(frmMain* form) : QObject(form), m_form(form) { qApp->installEventFilter(this); }
    ~EditKeyRouting() override { qApp->removeEventFilter(this); }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::ShortcutOverride) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (!IsEditMenuKey(key->keyCombination())) return false;
        const QWidget* focus = QApplication::focusWidget();
        if (!focus || focus->window() != m_form) return false;
        if (focus != m_form->txtSetFocus0 && m_form->TextBoxHasKeyboard()) {
            key->accept();   // the box's own key
            return true;
        }
        key->ignore();       // no control claims it: the menu's shortcut runs
        return true;
    }

private:
    frmMain* m_form;
};

}  // namespace

void frmMain::ConnectEditingCommands()
{
    new EditKeyRouting(this);

    EditingCommands* e = Editing;
    connect(mnuUndo, &QAction::triggered, e, [e] { e->mnuUndo_Click(); });
    connect(mnuEditCut, &QAction::triggered, e, [e] { e->mnuEditCut_Click(); });
    connect(mnuEditCopy, &QAction::triggered, e, [e] { e->mnuEditCopy_Click(); });
    connect(mnuEditPaste, &QAction::triggered, e, [e] { e->mnuEditPaste_Click(); });
    connect(mnuEditSelectAll, &QAction::triggered, e, [e] { e->mnuEditSelectAll_Click(); });
    for (int i = 0; i < static_cast<int>(mnuAAlign.size()); ++i)
        connect(mnuAAlign[i], &QAction::triggered, e, [e, i] { e->mnuAAlign_Click(i); });
    for (int i = 0; i < static_cast<int>(mnuASize.size()); ++i)
        connect(mnuASize[i], &QAction::triggered, e, [e, i] { e->mnuASize_Click(i); });
    connect(mnuAHoriz, &QAction::triggered, e, [e] { e->mnuAHoriz_Click(); });
    connect(mnuArrangeBTF, &QAction::triggered, e, [e] { e->mnuArrangeBTF_Click(); });
    connect(mnuArrangeSTB, &QAction::triggered, e, [e] { e->mnuArrangeSTB_Click(); });

    if (cmdCenterLab) connect(cmdCenterLab, &QToolButton::clicked, e, [e] { e->cmdCenterLab_Click(); });
    if (cmdToFront) connect(cmdToFront, &QToolButton::clicked, e, [e] { e->cmdToFront_Click(); });
    if (cmdToBack) connect(cmdToBack, &QToolButton::clicked, e, [e] { e->cmdToBack_Click(); });

    connect(mnuEdit, &QMenu::aboutToShow, e, [e] { e->mnuEdit_Opening(); });
    connect(mnuArrange, &QMenu::aboutToShow, e, [e] { e->ShowSelectionCommands(); });

    e->ShowSelectionCommands();
}

void frmMain::ShowObjectProperties() { Editing->ShowObjectProperties(); }
void frmMain::ShowSelectionCommands() { Editing->ShowSelectionCommands(); }
void frmMain::EndPendingUndo() { Editing->EndPendingUndo(); }
void frmMain::CommitPendingEdits() { Editing->CommitPendingEdits(); }
void frmMain::ToggleGroupMember(int Index) { Editing->ToggleGroupMember(Index); }
