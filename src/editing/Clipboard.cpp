// Edit > Cut, Copy, Paste and Select All on the window's own clipboard of object records (the
// system clipboard is never used). The clipboard lasts as long as the window, through New and
// through opening a project, so objects can be carried from one design into another.
#include "editing/EditingCommands.h"

#include "editing/GroupPanel.h"
#include "model/GroupSelection.h"
#include "model/Globals.h"
#include "platform/AnsiText.h"
#include "platform/DialogService.h"
#include "model/LabelDocument.h"
#include "board/DesignBoard.h"

#include <QAction>
#include <algorithm>

namespace {

// A selected text shows its text on its hit label; the label goes back to a bare hit area.
void ClearSelectedCaptions(EditingCommands& f)
{
    auto clear = [&](int i) {
        if (i < 0 || i > f.ObjectUpper() || f.Objects[static_cast<size_t>(i)].Kind != KindText) return;
        if (BoardLabel* l = f.Board->lblHold.existing(i)) {
            l->setAutoSize(false);
            l->setCaption(QString());
        }
    };
    for (int i : GroupMembers(f)) clear(i);
    clear(f.SelectedIndex);
}

}  // namespace

QString PasteRefusedMessage(int copies, int room)
{
    const QString held = copies == 1 ? QStringLiteral("The copied object does not fit")
                                     : QStringLiteral("The %1 copied objects do not fit").arg(copies);
    const QString left = room == 0 ? QStringLiteral("the label already holds as many objects as a project can store")
                         : room == 1 ? QStringLiteral("there is room for 1 more object")
                                     : QStringLiteral("there is room for %1 more objects").arg(room);
    return held + QStringLiteral(" on the label: ") + left + QStringLiteral(". Nothing was pasted.");
}

void EditingCommands::CopySelectionToClipboard()
{
    std::vector<int> members;
    if (GroupUpper != -1)
        members = GroupMembers(*this);   // in the group's order: for clicks, the order of the clicks
    else if (SelectedIndex >= 0 && SelectedIndex <= ObjectUpper())
        members = {SelectedIndex};
    if (members.empty()) return;
    ClipboardRecords.clear();
    ClipboardRecords.reserve(members.size());
    for (int i : members) ClipboardRecords.push_back(Objects[static_cast<size_t>(i)]);
    ClipboardUpper = static_cast<int32_t>(ClipboardRecords.size()) - 1;
    if (Menu.mnuEditPaste) Menu.mnuEditPaste->setEnabled(true);
}

void EditingCommands::mnuEditCopy_Click()
{
    CommitPendingEdits();
    CopySelectionToClipboard();
}

void EditingCommands::mnuEditCut_Click()
{
    if (GroupUpper == -1 && SelectedIndex == -1) return;
    CommitPendingEdits();
    // The clipboard holds the members in ascending index order, their paint order.
    SortGroupList();
    CopySelectionToClipboard();
    DeleteSelection();
}

void EditingCommands::mnuEditPaste_Click()
{
    if (ClipboardUpper < 0 || ClipboardRecords.empty()) return;
    CommitPendingEdits();
    // The copies all go in, or none: a project holds at most kMaxDesignObjects objects.
    const int64_t room = kMaxDesignObjects - static_cast<int64_t>(Objects.size());
    if (static_cast<int64_t>(ClipboardRecords.size()) > room) {
        MsgBox(PasteRefusedMessage(static_cast<int>(ClipboardRecords.size()), static_cast<int>(std::max<int64_t>(room, 0))),
               vbOKOnly | vbExclamation);
        return;
    }
    ClearSelectedCaptions(*this);
    GroupUpper = -1;
    SelectedIndex = -1;

    // The copies go on top of everything, at the places they were copied from.
    const int first = ObjectUpper() + 1;
    const int count = static_cast<int>(ClipboardRecords.size());
    Objects.reserve(static_cast<size_t>(first + count));
    std::vector<int> pasted;
    pasted.reserve(static_cast<size_t>(count));
    for (const ObjectRecord& r : ClipboardRecords) {
        Objects.push_back(r);
        const int i = ObjectUpper();
        pasted.push_back(i);
        if (BoardLabel* l = Board->lblHold(i)) {
            l->setAutoSize(false);
            l->setCaption(QString());
            l->Move(static_cast<float>(OriginX + r.X), static_cast<float>(OriginY + r.Y), static_cast<float>(r.Width),
                    static_cast<float>(r.Height));
            l->setVisibleFlag(true);
        }
    }

    if (count == 1) {
        SelectedIndex = static_cast<int16_t>(first);
        Board->ShowSelectionHandles(Board->lblHold(SelectedIndex));
    } else {
        SetGroupSelection(*this, pasted);
        Board->ShowGroupSelection(0);
    }
    gModified = true;
    Board->RenderLabel(0, 0, false);
    // A pending delete or move no longer says what to put back.
    EndPendingUndo();
    ShowSelectionCommands();
}

void EditingCommands::mnuEditSelectAll_Click()
{
    CommitPendingEdits();
    Host.SetStatusText(3, QString());
    if (ObjectUpper() == -1) return;
    ClearSelectedCaptions(*this);

    // Text objects whose text is blank go first, without a snapshot.
    std::vector<char> blank(static_cast<size_t>(ObjectUpper() + 1), 0);
    bool anyBlank = false;
    for (int i = 0; i <= ObjectUpper(); ++i) {
        const ObjectRecord& o = Objects[static_cast<size_t>(i)];
        if (o.Kind == KindText && TrimBlanks(o.Text).isEmpty()) {
            blank[static_cast<size_t>(i)] = 1;
            anyBlank = true;
        }
    }
    // The renumbering ends a pending move of the objects it shifts.
    if (anyBlank) RemoveObjects(blank);

    const int count = ObjectUpper() + 1;
    std::vector<int> all(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) all[static_cast<size_t>(i)] = i;
    SetGroupSelection(*this, all);
    Host.SetStatusText(3, ObjectsSelectedText(GroupUpper + 1));

    if (GroupUpper > 0) {
        SelectedIndex = -1;
        Host.ShowPanel(PanelGroup);
        Board->ShowGroupSelection(0);
    } else if (GroupUpper == 0) {
        GroupUpper = -1;
        SelectedIndex = 0;
        Board->ShowSelectionHandles(Board->lblHold(0));
    } else {
        GroupUpper = -1;
        SelectedIndex = -1;
    }
    ShowSelectionCommands();
}
