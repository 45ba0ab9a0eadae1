// Toggling group members one at a time and sorting the group.
#include "editing/EditingFixture.h"
#include "editing/EditingCommands.h"

namespace {

class GroupToggleTest : public EditingTest {};

TEST_F(GroupToggleTest, TogglesAsOneTable)
{
    struct Row {
        const char* what;
        std::vector<int> group;   // before
        int selected;             // SelectedIndex before
        int pressed;
        std::vector<int> after;
        const char* panel3;
    };
    const Row rows[] = {
        {"first member", {}, -1, 4, {4}, "Objects Selected: 1"},
        {"the single selection joins first", {}, 2, 5, {2, 5}, "Objects Selected: 2"},
        {"the single selection alone", {}, 2, 2, {2}, "Objects Selected: 1"},
        {"removal closes the gap", {2, 5, 7}, -1, 5, {2, 7}, "Objects Selected: 2"},
        {"the last member goes", {7}, -1, 7, {}, "Objects Selected: 0"},
        {"a selection does not join a group", {1}, 3, 4, {1, 4}, "Objects Selected: 2"},
        {"outside the table", {1}, -1, 9, {1}, "Objects Selected: 1"},
        {"negative", {}, -1, -1, {}, "Objects Selected: 0"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        Label({Box("0"), Box("1"), Box("2"), Box("3"), Box("4"), Box("5"), Box("6"), Box("7")});
        Join(r.group);
        form->SelectedIndex = static_cast<int16_t>(r.selected);
        form->Editing->ToggleGroupMember(r.pressed);
        EXPECT_EQ(Group(), r.after);
        EXPECT_EQ(form->SelectedIndex, r.selected);
        EXPECT_EQ(form->sB1->PanelText(3).toStdString(), r.panel3);
        EXPECT_FALSE(gModified);
    }
}

TEST_F(GroupToggleTest, AMemberToggledTwiceMovesToTheEndAndSortingOrdersIt)
{
    Label({Box("0"), Box("1"), Box("2"), Box("3"), Box("4"), Box("5"), Box("6"), Box("7")});
    Join({2, 5, 7});
    form->Editing->ToggleGroupMember(2);
    form->Editing->ToggleGroupMember(2);
    EXPECT_EQ(Group(), (std::vector<int>{5, 7, 2}));
    form->Editing->SortGroupList();
    EXPECT_EQ(Group(), (std::vector<int>{2, 5, 7}));
}

TEST_F(GroupToggleTest, AGroupCanHoldEveryObjectOfALargeLabel)
{
    ObjectTable t(400, Box("x"));
    Label(t);
    for (int i = 0; i < 400; ++i) form->Editing->ToggleGroupMember(i);
    EXPECT_EQ(form->GroupUpper, 399);
    EXPECT_EQ(form->sB1->PanelText(3), "Objects Selected: 400");
}

}  // namespace
