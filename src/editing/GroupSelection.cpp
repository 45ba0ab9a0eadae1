#include "editing/GroupSelection.h"

#include "editing/EditingCommands.h"
#include "model/DesignNames.h"

#include <algorithm>
#include <limits>

namespace {

bool InTable(const DesignNames& f, int index)
{
    return index >= 0 && index <= f.ObjectUpper() && index <= std::numeric_limits<int16_t>::max();
}

bool IsMember(const DesignNames& f, int index)
{
    const int upper = std::min<int>(f.GroupUpper, static_cast<int>(f.GroupList.size()) - 1);
    for (int g = 0; g <= upper; ++g)
        if (f.GroupList[g] == index) return true;
    return false;
}

}  // namespace

void SetGroupSelection(DesignNames& f, const std::vector<int>& members)
{
    std::vector<char> seen(static_cast<size_t>(f.ObjectUpper() + 1), 0);
    std::vector<int16_t> list;
    list.reserve(members.size());
    for (int i : members) {
        if (!InTable(f, i) || seen[static_cast<size_t>(i)]) continue;
        seen[static_cast<size_t>(i)] = 1;
        list.push_back(static_cast<int16_t>(i));
    }
    const auto count = static_cast<int>(list.size());
    f.GroupList = std::move(list);
    f.GroupUpper = static_cast<int16_t>(count - 1);
}

bool AppendGroupMember(DesignNames& f, int index)
{
    if (!InTable(f, index) || IsMember(f, index)) return false;
    return f.View.AddGroupMember(index);
}

std::vector<int> GroupMembers(const DesignNames& f)
{
    std::vector<int> out;
    const int upper = std::min<int>(f.GroupUpper, static_cast<int>(f.GroupList.size()) - 1);
    if (upper < 0) return out;
    out.reserve(static_cast<size_t>(upper) + 1);
    for (int g = 0; g <= upper; ++g)
        if (InTable(f, f.GroupList[g])) out.push_back(f.GroupList[g]);
    return out;
}

QString ObjectsSelectedText(int count)
{
    return QStringLiteral("Objects Selected: ") + QString::number(count);
}

void EditingCommands::SortGroupList()
{
    if (GroupUpper <= 0) return;
    const int upper = std::min<int>(GroupUpper, static_cast<int>(GroupList.size()) - 1);
    // Equal entries keep their order.
    std::stable_sort(GroupList.begin(), GroupList.begin() + upper + 1);
}

void EditingCommands::ToggleGroupMember(int Index)
{
    const int upper = std::min<int>(GroupUpper, static_cast<int>(GroupList.size()) - 1);
    int found = -1;
    for (int g = 0; g <= upper; ++g)
        if (GroupList[g] == Index) {
            found = g;
            break;
        }
    if (found >= 0) {
        GroupList.erase(GroupList.begin() + found);
        GroupUpper = static_cast<int16_t>(upper - 1);
    } else if (Index >= 0 && Index <= ObjectUpper()) {
        // The single selection becomes member 0 when the group begins with another object.
        if (upper < 0 && SelectedIndex != -1 && SelectedIndex != Index && SelectedIndex <= ObjectUpper())
            AppendGroupMember(*this, SelectedIndex);
        AppendGroupMember(*this, Index);
    }
    Host.SetStatusText(3, ObjectsSelectedText(GroupUpper + 1));
}
