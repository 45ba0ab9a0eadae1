#include "editing/UndoBuffer.h"

#include "model/GroupSelection.h"

#include <algorithm>

namespace {

// The objects a snapshot takes: the group when there is one (it is what the commands act
// on), else the single selection.
std::vector<int> SnapshotMembers(const DesignNames& f)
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

}  // namespace

bool UndoBuffer::Take(const DesignNames& design, UndoKindCode kind)
{
    std::vector<int> members = SnapshotMembers(design);
    if (members.empty()) return false;
    if (kind == UndoDelete) std::sort(members.begin(), members.end());
    UndoRecords.clear();
    UndoIndexes.clear();
    for (int i : members) {
        UndoRecords.push_back(design.Objects[static_cast<size_t>(i)]);
        UndoIndexes.push_back(i);
    }
    UndoUpper = static_cast<int32_t>(members.size()) - 1;
    UndoKind = kind;
    m_sealed = false;
    return true;
}

void UndoBuffer::Seal(const ObjectTable& table)
{
    if (UndoUpper < 0) return;
    m_tableAfter = table;
    m_sealed = true;
}

void UndoBuffer::End()
{
    UndoUpper = -1;
    UndoRecords.clear();
    UndoIndexes.clear();
    m_tableAfter.clear();
    m_sealed = false;
}

bool UndoBuffer::IsCurrent(const ObjectTable& table) const
{
    if (UndoUpper < 0 || UndoUpper + 1 != static_cast<int32_t>(UndoRecords.size()) ||
        UndoRecords.size() != UndoIndexes.size())
        return false;
    return !m_sealed || table == m_tableAfter;
}

std::optional<std::vector<int>> UndoBuffer::PutBack(ObjectTable& table) const
{
    const int count = UndoUpper + 1;
    std::vector<int> restored;
    restored.reserve(static_cast<size_t>(std::max(count, 0)));
    if (UndoKind == UndoDelete) {
        const int total = static_cast<int>(table.size()) + count;
        for (int i = 0; i < count; ++i) {
            const int at = UndoIndexes[static_cast<size_t>(i)];
            if (at < 0 || at >= total || (i > 0 && at <= UndoIndexes[static_cast<size_t>(i) - 1])) return std::nullopt;
        }
        ObjectTable merged;
        merged.reserve(static_cast<size_t>(total));
        size_t from = 0, next = 0;
        for (int t = 0; t < total; ++t) {
            if (next < UndoIndexes.size() && UndoIndexes[next] == t)
                merged.push_back(UndoRecords[next++]);
            else
                merged.push_back(std::move(table[from++]));
        }
        table = std::move(merged);
        restored.assign(UndoIndexes.begin(), UndoIndexes.end());
    } else {
        for (int i = 0; i < count; ++i) {
            const int at = UndoIndexes[static_cast<size_t>(i)];
            if (at < 0 || at >= static_cast<int>(table.size())) continue;
            table[static_cast<size_t>(at)] = UndoRecords[static_cast<size_t>(i)];
            restored.push_back(at);
        }
    }
    return restored;
}
