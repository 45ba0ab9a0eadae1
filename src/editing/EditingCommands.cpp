// The Edit and Arrange menus and the arrange buttons of the palette and the group panel: their
// connections, their enabled state, and who gets the Edit menu's keys.
//
// The Edit menu's keys (Ctrl+X, Ctrl+C, Ctrl+V, Ctrl+A and Alt+Backspace) act on the design,
// except while a box that takes typing has the keyboard: then they are that box's own (cut,
// copy, paste and select its characters), so that a text being edited in place never loses
// its object to Ctrl+X. The focus sink, where the keyboard sits after a click on the board,
// takes no typing, and the keys there always reach the menu. The menu's items chosen with the
// pointer act on the design in every case, after the box's edit has been committed.
#include "app/frmMain.h"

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

    connect(mnuUndo, &QAction::triggered, this, [this] { mnuUndo_Click(); });
    connect(mnuEditCut, &QAction::triggered, this, [this] { mnuEditCut_Click(); });
    connect(mnuEditCopy, &QAction::triggered, this, [this] { mnuEditCopy_Click(); });
    connect(mnuEditPaste, &QAction::triggered, this, [this] { mnuEditPaste_Click(); });
    connect(mnuEditSelectAll, &QAction::triggered, this, [this] { mnuEditSelectAll_Click(); });
    for (int i = 0; i < static_cast<int>(mnuAAlign.size()); ++i)
        connect(mnuAAlign[i], &QAction::triggered, this, [this, i] { mnuAAlign_Click(i); });
    for (int i = 0; i < static_cast<int>(mnuASize.size()); ++i)
        connect(mnuASize[i], &QAction::triggered, this, [this, i] { mnuASize_Click(i); });
    connect(mnuAHoriz, &QAction::triggered, this, [this] { mnuAHoriz_Click(); });
    connect(mnuArrangeBTF, &QAction::triggered, this, [this] { mnuArrangeBTF_Click(); });
    connect(mnuArrangeSTB, &QAction::triggered, this, [this] { mnuArrangeSTB_Click(); });

    for (int i = 0; i < static_cast<int>(cmdSAllAlign.size()); ++i)
        if (cmdSAllAlign[i]) connect(cmdSAllAlign[i], &QToolButton::clicked, this, [this, i] { cmdSAllAlign_Click(i); });
    for (int i = 0; i < static_cast<int>(cmdSS.size()); ++i)
        if (cmdSS[i]) connect(cmdSS[i], &QToolButton::clicked, this, [this, i] { cmdSS_Click(i); });
    if (cmdSpcVert) connect(cmdSpcVert, &QToolButton::clicked, this, [this] { cmdSpcVert_Click(); });
    if (cmdSpcHor) connect(cmdSpcHor, &QToolButton::clicked, this, [this] { cmdSpcHor_Click(); });
    if (cmdCenterLab) connect(cmdCenterLab, &QToolButton::clicked, this, [this] { cmdCenterLab_Click(); });
    if (cmdToFront) connect(cmdToFront, &QToolButton::clicked, this, [this] { cmdToFront_Click(); });
    if (cmdToBack) connect(cmdToBack, &QToolButton::clicked, this, [this] { cmdToBack_Click(); });

    // The menus show the state of the selection as it is when they open, and the pending
    // undo only while it still applies.
    connect(mnuEdit, &QMenu::aboutToShow, this, [this] {
        if (UndoUpper >= 0 && !UndoIsCurrent()) EndPendingUndo();
        ShowSelectionCommands();
    });
    connect(mnuArrange, &QMenu::aboutToShow, this, [this] { ShowSelectionCommands(); });

    ShowSelectionCommands();
}

void frmMain::ShowSelectionCommands()
{
    const bool single = SelectedIndex >= 0 && SelectedIndex <= ObjectUpper();
    const bool any = single || GroupUpper != -1;
    const bool group = GroupUpper >= 1;
    for (QAction* a : {mnuEditCopy, mnuEditCut, mnuAHoriz, mnuArrangeBTF, mnuArrangeSTB})
        if (a) a->setEnabled(any);
    for (QMenu* m : {mnuArrAlign, mnuArrSize})
        if (m) {
            m->setEnabled(group);
            m->menuAction()->setEnabled(group);
        }
    for (QToolButton* b : cmdSAllAlign)
        if (b) b->setEnabled(group);
    for (QToolButton* b : cmdSS)
        if (b) b->setEnabled(group);
    for (QToolButton* b : {cmdSpcVert, cmdSpcHor})
        if (b) b->setEnabled(group);
}

void frmMain::CommitPendingEdits()
{
    // The box that has the keyboard loses it to the focus sink; its focus-lost handler
    // commits what it holds while the selection still names the object it belongs to.
    QWidget* focus = focusWidget();
    if (focus && focus != txtSetFocus0 && txtSetFocus0) txtSetFocus0->setFocus(Qt::OtherFocusReason);
    // A window that is not active moves no focus: the in-place text is committed directly.
    Board->CommitTyping();
    TextEntryActive = false;
}
