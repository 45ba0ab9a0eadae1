#include "model/LabelView.h"

#include "model/LabelDocument.h"

bool LabelView::AddGroupMember(int Index)
{
    if (Index < 0 || Index >= kMaxDesignObjects) return false;
    const int count = GroupUpper < 0 ? 0 : GroupUpper + 1;
    if (count >= kMaxDesignObjects) return false;
    GroupList.resize(static_cast<size_t>(count));
    GroupList.push_back(static_cast<int16_t>(Index));
    GroupUpper = static_cast<int16_t>(count);
    return true;
}

void LabelView::ClearGroup()
{
    GroupList.clear();
    GroupUpper = -1;
}

int LabelView::GroupMember(int Place) const
{
    if (Place < 0 || Place > GroupUpper || Place >= static_cast<int>(GroupList.size())) return -1;
    return GroupList[static_cast<size_t>(Place)];
}
