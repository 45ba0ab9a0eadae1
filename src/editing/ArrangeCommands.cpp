// The arrange commands of the group panel, the palette and the Arrange menu: align the group
// to its reference member (the last in the list), give the members its size, space them
// evenly, and centre objects across the label.
#include "editing/EditingCommands.h"

#include "model/GroupSelection.h"
#include "model/Globals.h"
#include "board/DesignBoard.h"

#include <algorithm>

namespace {

// The group of two or more that align, same size and spacing work on: the members in list
// order, the reference last. Empty when there is no such group.
std::vector<int> ArrangeGroup(const EditingCommands& f)
{
    if (f.GroupUpper < 1) return {};
    std::vector<int> members = GroupMembers(f);
    if (members.size() < 2) return {};
    return members;
}

// Sorts the group list by one edge, smallest first; members on the same edge keep their order.
// The list stays in that order, so the member furthest down (or right) becomes the reference.
template <class Edge>
std::vector<int> SortGroupByEdge(EditingCommands& f, Edge edge)
{
    std::vector<int> members = ArrangeGroup(f);
    std::stable_sort(members.begin(), members.end(), [&](int a, int b) {
        return edge(f.Objects[static_cast<size_t>(a)]) < edge(f.Objects[static_cast<size_t>(b)]);
    });
    SetGroupSelection(f, members);
    return members;
}

// Spaces the group evenly along one edge (X or Y): the first and last members by that edge
// stay, the others are set at equal steps between them.
void SpaceEvenly(EditingCommands& f, float ObjectRecord::*edge)
{
    if (ArrangeGroup(f).empty()) return;
    const std::vector<int> members = SortGroupByEdge(f, [edge](const ObjectRecord& o) { return o.*edge; });
    const int steps = static_cast<int>(members.size()) - 1;
    const double first = f.Objects[static_cast<size_t>(members.front())].*edge;
    const double last = f.Objects[static_cast<size_t>(members.back())].*edge;
    const double step = (last - first) / steps;
    for (int i = 1; i <= steps; ++i) f.Objects[static_cast<size_t>(members[i])].*edge = static_cast<float>(i * step + first);
    gModified = true;
    f.Board->RenderLabel(0, 0, false);
}

}  // namespace

void EditingCommands::cmdSAllAlign_Click(int Index)
{
    if (Index < 0 || Index > 5) return;
    const std::vector<int> members = ArrangeGroup(*this);
    if (members.empty()) return;
    const ObjectRecord& r = Objects[static_cast<size_t>(members.back())];
    const double left = r.X, right = r.X + r.Width, top = r.Y, bottom = r.Y + r.Height;
    SaveUndoMove();
    for (size_t g = 0; g + 1 < members.size(); ++g) {
        ObjectRecord& m = Objects[static_cast<size_t>(members[g])];
        switch (Index) {
        case 0: m.X = static_cast<float>(left); break;
        case 1: m.X = static_cast<float>((right - left - m.Width) / 2 + left); break;
        case 2: m.X = static_cast<float>(right - m.Width); break;
        case 3: m.Y = static_cast<float>(top); break;
        case 4: m.Y = static_cast<float>((bottom - top - m.Height) / 2 + top); break;
        default: m.Y = static_cast<float>(bottom - m.Height); break;
        }
    }
    SealUndoSnapshot();
    gModified = true;
    Board->ShowGroupSelection(0);
    Board->RenderLabel(0, 0, false);
}

void EditingCommands::cmdSS_Click(int Index)
{
    if (Index < 0 || Index > 2) return;
    const std::vector<int> members = ArrangeGroup(*this);
    if (members.empty()) return;
    const ObjectRecord& r = Objects[static_cast<size_t>(members.back())];
    const double height = r.Height, width = r.Width;
    // No snapshot of its own: a pending one stays, and Undo puts back its whole records.
    for (size_t g = 0; g + 1 < members.size(); ++g) {
        ObjectRecord& m = Objects[static_cast<size_t>(members[g])];
        if (m.Kind == KindText || m.Kind == KindDataField) continue;   // a text's size follows its font
        if (Index != 0) m.Width = width;
        if (Index != 1 && m.Kind != KindLine) m.Height = height;
    }
    gModified = true;
    Board->RenderLabel(0, 0, false);
}

void EditingCommands::cmdSpcVert_Click()
{
    SpaceEvenly(*this, &ObjectRecord::Y);
}

void EditingCommands::cmdSpcHor_Click()
{
    SpaceEvenly(*this, &ObjectRecord::X);
}

void EditingCommands::cmdCenterLab_Click()
{
    std::vector<int> targets;
    if (GroupUpper != -1)
        targets = GroupMembers(*this);
    else if (SelectedIndex >= 0 && SelectedIndex <= ObjectUpper())
        targets = {SelectedIndex};
    if (targets.empty()) return;
    SaveUndoMove();
    // Each object is centred on its own, not the group as a block.
    for (int i : targets) {
        ObjectRecord& o = Objects[static_cast<size_t>(i)];
        o.X = static_cast<float>((gLabelWidth - o.Width) / 2);
    }
    SealUndoSnapshot();
    gModified = true;
    Board->RenderLabel(0, 0, false);
    if (GroupUpper == -1)
        Board->ShowSelectionHandles(Board->lblHold(SelectedIndex));
    else
        Board->ShowGroupSelection(0);
}
