#pragma once
// Checked writes of the group selection (GroupList with GroupUpper). The list grows with the
// object table, so a group can hold every object of the label; every index is checked
// against the table, and an object stands in the list at most once.
#include <QString>
#include <cstdint>
#include <vector>

struct DesignNames;

// Makes `members` (in that order) the group selection; indexes outside the table and repeats
// are left out. An empty list leaves no group (GroupUpper -1). SelectedIndex is not changed.
void SetGroupSelection(DesignNames& f, const std::vector<int>& members);

// Appends one object after the last member. Refused (false, nothing changed) for an index
// outside the table or an object that is already a member.
bool AppendGroupMember(DesignNames& f, int index);

// The group's members as they stand in the list, those outside the table left out.
std::vector<int> GroupMembers(const DesignNames& f);

// The text of status panel 3 for a number of selected objects.
QString ObjectsSelectedText(int count);
