// STAND-IN, deleted when the editing commands land on main: deletes the selection from the
// object table with its hit labels and repaints, nothing more (no undo snapshot).
#include "app/frmMain.h"

#include "render/RenderLabel.h"

#include <algorithm>
#include <vector>

namespace {
// Removes object k and its hit label; the later ones move down one place.
void RemoveObject(frmMain& f, int k)
{
    if (k < 0 || k > f.ObjectUpper()) return;
    f.Objects.erase(f.Objects.begin() + k);
    if (BoardLabel* l = f.lblHold.existing(k)) l->setVisibleFlag(false);
    f.lblHold.erase(k);
}
}  // namespace

void frmMain::DeleteSelection()
{
    if (SelectedIndex == -1 && GroupUpper == -1) return;
    if (GroupUpper >= 0) {
        DeleteGroupSelection();
    } else {
        RemoveObject(*this, SelectedIndex);
        SelectedIndex = -1;
    }
    for (BoardLabel* h : lblHandle)
        if (h) h->setVisibleFlag(false);
    RenderLabel(0, 0, false);
}

void frmMain::DeleteGroupSelection()
{
    std::vector<int> members;
    for (int g = 0; g <= GroupUpper; ++g)
        if (View.GroupMember(g) >= 0) members.push_back(View.GroupMember(g));
    std::sort(members.rbegin(), members.rend());
    members.erase(std::unique(members.begin(), members.end()), members.end());
    for (int k : members) RemoveObject(*this, k);
    View.ClearGroup();
    SelectedIndex = -1;
}
