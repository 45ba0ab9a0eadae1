#include "editing/UndoBuffer.h"

#include "model/GroupSelection.h"
#include "model/LabelDocument.h"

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

bool UndoBuffer::Renumbered(int first, int last)
{
    if (UndoUpper < 0 || UndoKind != UndoMove || first > last) return false;
    for (int32_t at : UndoIndexes)
        if (at >= first && at <= last) {
            End();
            return true;
        }
    return false;
}

bool UndoBuffer::IsCurrent(const ObjectTable& table) const
{
    if (UndoUpper < 0 || UndoUpper + 1 != static_cast<int32_t>(UndoRecords.size()) ||
        UndoRecords.size() != UndoIndexes.size())
        return false;
    if (UndoKind == UndoDelete)
        return static_cast<int64_t>(table.size()) + UndoUpper + 1 <= kMaxDesignObjects;
    for (int32_t at : UndoIndexes)
        if (at < 0 || at >= static_cast<int64_t>(table.size())) return false;
    return true;
}

namespace {

// Whether a delete's records can go back at their former indexes: the indexes ascend, and
// the objects that will stand before the last of them are those the delete left there.
bool FormerIndexesFit(const std::vector<int32_t>& at, const ObjectTable& table, const ObjectTable& after, bool sealed)
{
    for (size_t i = 0; i < at.size(); ++i)
        if (at[i] < 0 || (i > 0 && at[i] <= at[i - 1])) return false;
    // The objects that stay below the last restored index.
    const int64_t before = static_cast<int64_t>(at.back()) - static_cast<int64_t>(at.size() - 1);
    if (before > static_cast<int64_t>(table.size())) return false;
    if (!sealed) return true;
    if (before > static_cast<int64_t>(after.size())) return false;
    return std::equal(table.begin(), table.begin() + before, after.begin());
}

}  // namespace

std::optional<std::vector<int>> UndoBuffer::PutBack(ObjectTable& table) const
{
    if (!IsCurrent(table) && UndoKind == UndoDelete) return std::nullopt;
    const int count = UndoUpper + 1;
    std::vector<int> restored;
    restored.reserve(static_cast<size_t>(std::max(count, 0)));
    if (UndoKind == UndoDelete) {
        if (count <= 0) return std::nullopt;
        const int total = static_cast<int>(table.size()) + count;
        if (FormerIndexesFit(UndoIndexes, table, m_tableAfter, m_sealed)) {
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
            // The objects before them changed: they come back on top, in paint order.
            for (int i = 0; i < count; ++i) {
                restored.push_back(static_cast<int>(table.size()));
                table.push_back(UndoRecords[static_cast<size_t>(i)]);
            }
        }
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
