// STAND-IN, deleted when the editing commands land on main: deletes the selection from the
// object table, nothing more.
#include "app/frmMain.h"

#include <algorithm>
#include <vector>

void frmMain::DeleteSelection()
{
    if (SelectedIndex >= 0 && SelectedIndex <= ObjectUpper()) Objects.erase(Objects.begin() + SelectedIndex);
    SelectedIndex = -1;
}

void frmMain::DeleteGroupSelection()
{
    std::vector<int> members(GroupList.begin(), GroupList.begin() + (GroupUpper + 1));
    std::sort(members.rbegin(), members.rend());
    for (int k : members)
        if (k >= 0 && k <= ObjectUpper()) Objects.erase(Objects.begin() + k);
    GroupUpper = -1;
}
