// The one level of undo: the records of the last delete, or of the objects the last arrange
// command moved, and Edit > Undo, which puts them back.
#include "app/frmMain.h"

#include "editing/GroupSelection.h"
#include "model/Globals.h"
#include "render/RenderLabel.h"

#include <QAction>
#include <QTimer>
#include <algorithm>

namespace {

// The objects a snapshot takes: the group when there is one (it is what the commands act
// on), else the single selection.
std::vector<int> SnapshotMembers(const frmMain& f)
{
    if (f.GroupUpper != -1) {
        std::vector<int> members;
        std::vector<char> seen(static_cast<size_t>(f.ObjectUpper() + 1), 0);
        for (int i : GroupMembers(f)) {
            if (seen[static_cast<size_t>(i)]) continue;
            seen[static_cast<size_t>(i)] = 1;
            members.push_back(i);
        }
        return members;
    }
    if (f.SelectedIndex >= 0 && f.SelectedIndex <= f.ObjectUpper()) return {f.SelectedIndex};
    return {};
}

// Copies the records at `members` into the undo buffer and offers them on Edit > Undo.
void TakeSnapshot(frmMain& f, const std::vector<int>& members, int16_t kind, const QString& caption)
{
    f.UndoRecords.clear();
    f.UndoIndexes.clear();
    for (int i : members) {
        f.UndoRecords.push_back(f.Objects[static_cast<size_t>(i)]);
        f.UndoIndexes.push_back(i);
    }
    f.UndoUpper = static_cast<int32_t>(members.size()) - 1;
    f.UndoKind = kind;
    if (f.mnuUndo) {
        f.mnuUndo->setText(caption);
        f.mnuUndo->setEnabled(true);
    }
}

}  // namespace

void frmMain::SaveUndoDelete()
{
    std::vector<int> members = SnapshotMembers(*this);
    if (members.empty()) return;
    // In ascending index order, that is in paint order.
    std::sort(members.begin(), members.end());
    TakeSnapshot(*this, members, UndoDelete, QStringLiteral("Undo Object Delete"));
    m_undoSealed = false;
    QueueUndoSeal();
}

void frmMain::SaveUndoMove()
{
    const std::vector<int> members = SnapshotMembers(*this);
    if (members.empty()) return;
    TakeSnapshot(*this, members, UndoMove, QStringLiteral("Undo Object Move"));
    m_undoSealed = false;
    QueueUndoSeal();
}

void frmMain::QueueUndoSeal()
{
    // A caller that does not seal the snapshot gets it sealed when its handler has ended.
    if (m_undoSealQueued) return;
    m_undoSealQueued = true;
    QTimer::singleShot(0, this, [this] {
        m_undoSealQueued = false;
        if (UndoUpper >= 0 && !m_undoSealed) SealUndoSnapshot();
    });
}

void frmMain::SealUndoSnapshot()
{
    if (UndoUpper < 0) return;
    m_undoTableAfter = Objects;
    m_undoSealed = true;
}

void frmMain::EndPendingUndo()
{
    UndoUpper = -1;
    UndoRecords.clear();
    UndoIndexes.clear();
    m_undoTableAfter.clear();
    m_undoSealed = false;
    if (mnuUndo) mnuUndo->setEnabled(false);
}

bool frmMain::UndoIsCurrent() const
{
    if (UndoUpper < 0 || UndoUpper + 1 != static_cast<int32_t>(UndoRecords.size()) ||
        UndoRecords.size() != UndoIndexes.size())
        return false;
    return !m_undoSealed || Objects == m_undoTableAfter;
}

void frmMain::mnuUndo_Click()
{
    if (UndoUpper == -1) return;
    CommitPendingEdits();
    if (!m_undoSealed) SealUndoSnapshot();
    if (!UndoIsCurrent()) {
        // The design changed since the snapshot: it no longer says what to put back.
        EndPendingUndo();
        return;
    }
    const int count = UndoUpper + 1;
    std::vector<int> restored;
    restored.reserve(static_cast<size_t>(count));

    if (UndoKind == UndoDelete) {
        // Back at their former indexes, so the paint order is what it was before the delete.
        const int total = ObjectUpper() + 1 + count;
        for (int i = 0; i < count; ++i) {
            const int at = UndoIndexes[static_cast<size_t>(i)];
            if (at < 0 || at >= total || (i > 0 && at <= UndoIndexes[static_cast<size_t>(i) - 1])) {
                EndPendingUndo();
                return;
            }
        }
        ObjectTable table;
        table.reserve(static_cast<size_t>(total));
        size_t from = 0, next = 0;
        for (int t = 0; t < total; ++t) {
            if (next < UndoIndexes.size() && UndoIndexes[next] == t)
                table.push_back(UndoRecords[next++]);
            else
                table.push_back(std::move(Objects[from++]));
        }
        Objects = std::move(table);
        // Every hit label from the first restored index up lies over another object now.
        for (int t = UndoIndexes.front(); t < total; ++t) {
            if (BoardLabel* l = Board->lblHold(t)) {
                l->setAutoSize(false);
                l->setCaption(QString());
                const ObjectRecord& o = Objects[static_cast<size_t>(t)];
                l->Move(static_cast<float>(OriginX + o.X), static_cast<float>(OriginY + o.Y),
                        static_cast<float>(o.Width), static_cast<float>(o.Height));
                l->setVisibleFlag(true);
            }
        }
        restored.assign(UndoIndexes.begin(), UndoIndexes.end());
    } else {
        for (int i = 0; i < count; ++i) {
            const int at = UndoIndexes[static_cast<size_t>(i)];
            if (at < 0 || at > ObjectUpper()) continue;
            Objects[static_cast<size_t>(at)] = UndoRecords[static_cast<size_t>(i)];
            if (BoardLabel* l = Board->lblHold(at)) {
                l->setAutoSize(false);
                l->setCaption(QString());
            }
            restored.push_back(at);
        }
    }

    // The restored objects form the group selection, also when there is only one.
    SelectedIndex = -1;
    SetGroupSelection(*this, restored);
    gModified = true;
    RenderLabel(0, 0, false);
    if (GroupUpper == 0)
        Board->ShowSelectionHandles(Board->lblHold(GroupList[0]));
    else if (GroupUpper > 0)
        Board->ShowGroupSelection(0);

    EndPendingUndo();
    SelectedIndex = -1;
    ShowSelectionCommands();
}
