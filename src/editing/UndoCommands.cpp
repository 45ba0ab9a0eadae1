// Edit > Undo and the snapshots the commands take for it: the records of the last delete, or
// of the objects the last arrange command moved, held in the undo buffer.
#include "editing/EditingCommands.h"

#include "model/GroupSelection.h"
#include "model/Globals.h"
#include "board/DesignBoard.h"

#include <QAction>
#include <QTimer>

void EditingCommands::OfferUndo(const QString& caption)
{
    if (Menu.mnuUndo) {
        Menu.mnuUndo->setText(caption);
        Menu.mnuUndo->setEnabled(true);
    }
}

void EditingCommands::SaveUndoDelete()
{
    if (!Undo.Take(*this, UndoBuffer::UndoDelete)) return;
    OfferUndo(QStringLiteral("Undo Object Delete"));
    QueueUndoSeal();
}

void EditingCommands::SaveUndoMove()
{
    if (!Undo.Take(*this, UndoBuffer::UndoMove)) return;
    OfferUndo(QStringLiteral("Undo Object Move"));
    QueueUndoSeal();
}

void EditingCommands::QueueUndoSeal()
{
    // A caller that does not seal the snapshot gets it sealed when its handler has ended.
    if (m_undoSealQueued) return;
    m_undoSealQueued = true;
    QTimer::singleShot(0, this, [this] {
        m_undoSealQueued = false;
        if (Undo.UndoUpper >= 0 && !Undo.Sealed()) SealUndoSnapshot();
    });
}

void EditingCommands::SealUndoSnapshot()
{
    Undo.Seal(Objects);
}

void EditingCommands::EndPendingUndo()
{
    Undo.End();
    if (Menu.mnuUndo) Menu.mnuUndo->setEnabled(false);
}

void EditingCommands::ObjectsRenumbered(int first, int last)
{
    if (Undo.Renumbered(first, last) && Menu.mnuUndo) Menu.mnuUndo->setEnabled(false);
}

bool EditingCommands::UndoIsCurrent() const
{
    return Undo.IsCurrent(Objects);
}

void EditingCommands::mnuUndo_Click()
{
    if (Undo.UndoUpper == -1) return;
    CommitPendingEdits();
    if (!Undo.Sealed()) SealUndoSnapshot();
    if (!UndoIsCurrent()) {
        // The snapshot's objects left the table, or the label has no room for them.
        EndPendingUndo();
        return;
    }
    const std::optional<std::vector<int>> restored = Undo.PutBack(Objects);
    if (!restored) {
        EndPendingUndo();
        return;
    }

    if (Undo.UndoKind == UndoBuffer::UndoDelete) {
        // Every hit label from the first restored index up lies over another object now.
        for (int t = restored->front(); t <= ObjectUpper(); ++t) {
            if (BoardLabel* l = Board->lblHold(t)) {
                l->setAutoSize(false);
                l->setCaption(QString());
                const ObjectRecord& o = Objects[static_cast<size_t>(t)];
                l->Move(static_cast<float>(OriginX + o.X), static_cast<float>(OriginY + o.Y),
                        static_cast<float>(o.Width), static_cast<float>(o.Height));
                l->setVisibleFlag(true);
            }
        }
    } else {
        for (int at : *restored)
            if (BoardLabel* l = Board->lblHold(at)) {
                l->setAutoSize(false);
                l->setCaption(QString());
            }
    }

    // The restored objects form the group selection, also when there is only one.
    SelectedIndex = -1;
    SetGroupSelection(*this, *restored);
    gModified = true;
    Board->RenderLabel(0, 0, false);
    if (GroupUpper == 0)
        Board->ShowSelectionHandles(Board->lblHold(GroupList[0]));
    else if (GroupUpper > 0)
        Board->ShowGroupSelection(0);

    EndPendingUndo();
    SelectedIndex = -1;
    ShowSelectionCommands();
}
