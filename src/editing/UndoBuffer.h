#pragma once
// The one level of undo: the records of the last delete, or of the objects the last arrange
// command moved, with the indexes they came from, and the table as that command left it.
// It works on the design and the board's view of it only; the menu item that offers it is
// switched by its owner from what the buffer holds.
//
// Undo never writes into another object. A delete snapshot can always bring its objects back
// while the table has room for them: at their former indexes while the objects before them
// are still those the delete left, otherwise at the end. A move snapshot applies while the
// objects it holds stay at their indexes; later edits of those objects (a colour, a size) are
// undone with the move, as the whole record goes back.
#include "model/DesignNames.h"
#include "model/ObjectRecord.h"

#include <cstdint>
#include <optional>
#include <vector>

class UndoBuffer {
public:
    enum UndoKindCode : int16_t { UndoDelete = 0, UndoMove = 1 };

    std::vector<ObjectRecord> UndoRecords;   // entries 0..UndoUpper
    std::vector<int32_t> UndoIndexes;        // the index each record came from
    int32_t UndoUpper = -1;                  // -1 nothing to undo
    int16_t UndoKind = UndoDelete;

    // Takes the selected records (the group when there is one, else the single object) as a
    // snapshot of this kind, not yet sealed; a delete's in ascending index order, that is in
    // paint order. False, and nothing changes, when nothing is selected.
    bool Take(const DesignNames& design, UndoKindCode kind);
    // The snapshot's command has ended: the table it left is kept to compare with later.
    void Seal(const ObjectTable& table);
    bool Sealed() const { return m_sealed; }
    // Drops the snapshot (UndoUpper -1).
    void End();
    // The objects at indexes first..last moved to other indexes or left the table. A move
    // snapshot holding one of them ends (true); a delete snapshot is kept.
    bool Renumbered(int first, int last);
    // Whether the pending snapshot still applies to the table as it stands: a delete's
    // records fit into the table, a move's objects are all in it.
    bool IsCurrent(const ObjectTable& table) const;
    // Puts the records back: a delete's at their former indexes (so the paint order is what
    // it was before the delete) when the objects before them are unchanged since the delete,
    // else at the end of the table in snapshot order; a move's over the objects they were
    // taken from. Returns the indexes restored, or nothing (the table unchanged) when the
    // records do not fit the table.
    std::optional<std::vector<int>> PutBack(ObjectTable& table) const;

    bool operator==(const UndoBuffer&) const = default;

private:
    ObjectTable m_tableAfter;   // the table as the snapshot's command left it
    bool m_sealed = false;
};
