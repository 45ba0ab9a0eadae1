// The group selection's own commands: its order, and a press with a modifier key that adds an
// object to the group or takes it out.
#include "editing/EditingCommands.h"

#include "model/GroupSelection.h"

#include <algorithm>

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
