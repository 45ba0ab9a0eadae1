#pragma once
// How the design is looked at on the board, apart from the design itself: the zoom and the
// label's origin, the selection and the group, the object left out while it is edited, the
// magnetic guide lines and the corner of a zoom box. None of it is saved with a project.
#include <cstdint>
#include <vector>

struct LabelView {
    double Zoom = 1.0;
    double OriginX = 0;                 // the label's top-left corner on the surface
    double OriginY = 0;
    int16_t SkipDrawIndex = -1;         // object left out of the next board pass; -1 none
    double UnitDivisor = 1.0;
    double MagLineX = -1.0;             // magnetic guide lines, label millimetres; -1 none
    double MagLineY = -1.0;
    double ZoomBoxLeft = -1.0;          // corner of the zoom box being drawn; -1 none
    double ZoomBoxTop = -1.0;

    int16_t SelectedIndex = -1;         // single selection, -1 none
    // The group selection: members in GroupList[0..GroupUpper]; GroupUpper -1 is no group.
    std::vector<int16_t> GroupList;
    int16_t GroupUpper = -1;

    // Appends an object index to the group. False (and nothing changes) when the index is
    // negative or the group already holds as many members as a design can hold objects.
    bool AddGroupMember(int Index);
    // Ends the group selection.
    void ClearGroup();
    // The member at a place of the group, or -1 when the place lies outside 0..GroupUpper.
    int GroupMember(int Place) const;
};
