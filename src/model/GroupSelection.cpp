#include "model/GroupSelection.h"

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
