// The editing commands as one class: what they are given, the group panel's connections and
// the enabled state of the selection's commands.
#include "editing/EditingCommands.h"

#include "board/DesignBoard.h"

#include "editing/GroupPanel.h"
#include "model/GroupSelection.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QToolButton>

EditingCommands::EditingCommands(QWidget* window, const DesignNames& names, EditingHost& host, DesignBoard& board,
                                 const SelectionMenuItems& menu, const EditingPanels& panels)
    : QObject(window),
      DesignNames(names),
      Host(host),
      Board(&board),
      Menu(menu),
      PanelBarcode(panels.PanelBarcode),
      PanelPicture(panels.PanelPicture),
      PanelText(panels.PanelText),
      PanelDrawing(panels.PanelDrawing),
      PanelGroup(panels.PanelGroup),
      m_window(window)
{
    CreateObjectPopups(window);
    ConnectObjectPopups();
    ConnectGroupPanel();
}

void EditingCommands::ConnectGroupPanel()
{
    if (!PanelGroup) return;
    const GroupPanel& g = *PanelGroup;
    for (int i = 0; i < static_cast<int>(g.cmdSAllAlign.size()); ++i)
        if (g.cmdSAllAlign[i])
            connect(g.cmdSAllAlign[i], &QToolButton::clicked, this, [this, i] { cmdSAllAlign_Click(i); });
    for (int i = 0; i < static_cast<int>(g.cmdSS.size()); ++i)
        if (g.cmdSS[i]) connect(g.cmdSS[i], &QToolButton::clicked, this, [this, i] { cmdSS_Click(i); });
    if (g.cmdSpcVert) connect(g.cmdSpcVert, &QToolButton::clicked, this, [this] { cmdSpcVert_Click(); });
    if (g.cmdSpcHor) connect(g.cmdSpcHor, &QToolButton::clicked, this, [this] { cmdSpcHor_Click(); });
}

void EditingCommands::mnuEdit_Opening()
{
    // The menus show the state of the selection as it is when they open, and the pending
    // undo only while it still applies.
    if (Undo.UndoUpper >= 0 && !UndoIsCurrent()) EndPendingUndo();
    ShowSelectionCommands();
}

void EditingCommands::ShowSelectionCommands()
{
    const bool single = SelectedIndex >= 0 && SelectedIndex <= ObjectUpper();
    const bool any = single || GroupUpper != -1;
    const bool group = GroupUpper >= 1;
    // Front and back move one object: the single selection or the one member of a group.
    const bool one = (single && GroupUpper == -1) || (GroupUpper == 0 && GroupMembers(*this).size() == 1);
    for (QAction* a : {Menu.mnuEditCopy, Menu.mnuEditCut, Menu.mnuAHoriz})
        if (a) a->setEnabled(any);
    for (QAction* a : {Menu.mnuArrangeBTF, Menu.mnuArrangeSTB})
        if (a) a->setEnabled(one);
    // The undo item follows the buffer: a snapshot whose objects went (a text of blanks
    // dropped from the end of the table) can no longer be undone.
    if (Undo.UndoUpper >= 0 && !UndoIsCurrent()) EndPendingUndo();
    for (QMenu* m : {Menu.mnuArrAlign, Menu.mnuArrSize})
        if (m) {
            m->setEnabled(group);
            m->menuAction()->setEnabled(group);
        }
    if (!PanelGroup) return;
    for (QToolButton* b : PanelGroup->cmdSAllAlign)
        if (b) b->setEnabled(group);
    for (QToolButton* b : PanelGroup->cmdSS)
        if (b) b->setEnabled(group);
    for (QToolButton* b : {PanelGroup->cmdSpcVert, PanelGroup->cmdSpcHor})
        if (b) b->setEnabled(group);
}

void EditingCommands::CommitPendingEdits()
{
    // The box that has the keyboard loses it to the focus sink; its focus-lost handler
    // commits what it holds while the selection still names the object it belongs to.
    QWidget* txtSetFocus0 = Host.FocusSink();
    QWidget* focus = m_window->focusWidget();
    if (focus && focus != txtSetFocus0 && txtSetFocus0) txtSetFocus0->setFocus(Qt::OtherFocusReason);
    // A window that is not active moves no focus: the in-place text is committed directly.
    if (Board->txtTool && m_window->focusWidget() == static_cast<QWidget*>(Board->txtTool)) Board->txtTool_LostFocus();
    TextEntryActive = false;
}
