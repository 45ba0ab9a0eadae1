// The undo buffer on its own: a design, a view and a mode, no window.
#include "editing/UndoBuffer.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <string>

namespace {

class UndoBufferTest : public ::testing::Test {
protected:
    LabelDocument design;
    LabelView view;
    EditorMode mode;
    DesignNames names{design, view, mode};
    UndoBuffer undo;

    // Objects tagged by their text, "A B C".
    void Label(const std::string& tags)
    {
        design.Objects.clear();
        for (char c : tags)
            if (c != ' ') {
                ObjectRecord r;
                r.Kind = KindRectangle;
                r.setText(QString(QChar(c)));
                design.Objects.push_back(r);
            }
    }
    std::string Order() const
    {
        std::string out;
        for (const ObjectRecord& o : design.Objects) {
            if (!out.empty()) out += ' ';
            out += o.Text.trimmed().toStdString();
        }
        return out;
    }
    void Group(const std::vector<int>& members)
    {
        view.SelectedIndex = -1;
        view.ClearGroup();
        for (int i : members) ASSERT_TRUE(view.AddGroupMember(i));
    }
    // Removes the objects at these indexes, as a delete does.
    void Remove(std::vector<int> at)
    {
        std::sort(at.rbegin(), at.rend());
        for (int i : at) design.Objects.erase(design.Objects.begin() + i);
    }
};

TEST_F(UndoBufferTest, ADeleteGoesBackAtItsFormerIndexesWhateverTheOrderOfTheGroup)
{
    struct Case {
        const char* what;
        std::vector<int> group;
        std::string afterDelete;
        std::vector<int> restored;
    };
    const Case cases[] = {
        {"first and last, clicked last first", {5, 0}, "B C D E", {0, 5}},
        {"every other", {1, 3, 5}, "A C E", {1, 3, 5}},
        {"a run in the middle", {3, 2}, "A B E F", {2, 3}},
        {"all", {4, 2, 0, 1, 3, 5}, "", {0, 1, 2, 3, 4, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Label("A B C D E F");
        Group(c.group);
        ASSERT_TRUE(undo.Take(names, UndoBuffer::UndoDelete));
        EXPECT_EQ(undo.UndoKind, UndoBuffer::UndoDelete);
        EXPECT_EQ(undo.UndoUpper, static_cast<int32_t>(c.group.size()) - 1);
        Remove(c.group);
        EXPECT_EQ(Order(), c.afterDelete);
        undo.Seal(design.Objects);
        EXPECT_TRUE(undo.IsCurrent(design.Objects));
        const auto restored = undo.PutBack(design.Objects);
        ASSERT_TRUE(restored);
        EXPECT_EQ(*restored, c.restored);
        EXPECT_EQ(Order(), "A B C D E F");
    }
}

TEST_F(UndoBufferTest, AMoveGoesBackOverTheObjectsItWasTakenFrom)
{
    Label("A B C");
    view.SelectedIndex = 1;
    ASSERT_TRUE(undo.Take(names, UndoBuffer::UndoMove));
    design.Objects[1].X = 40;
    undo.Seal(design.Objects);
    const auto restored = undo.PutBack(design.Objects);
    ASSERT_TRUE(restored);
    EXPECT_EQ(*restored, std::vector<int>{1});
    EXPECT_EQ(design.Objects[1].X, 0);

    // A record whose object is no longer in the table is left out.
    Group({0, 2});
    ASSERT_TRUE(undo.Take(names, UndoBuffer::UndoMove));
    design.Objects.pop_back();
    const auto partly = undo.PutBack(design.Objects);
    ASSERT_TRUE(partly);
    EXPECT_EQ(*partly, std::vector<int>{0});
}

TEST_F(UndoBufferTest, ASnapshotAppliesOnlyToTheTableItsCommandLeft)
{
    Label("A B C");
    view.SelectedIndex = 0;
    EXPECT_FALSE(undo.IsCurrent(design.Objects));   // nothing taken
    ASSERT_TRUE(undo.Take(names, UndoBuffer::UndoMove));
    EXPECT_FALSE(undo.Sealed());
    EXPECT_TRUE(undo.IsCurrent(design.Objects));     // not sealed: the command is still running
    design.Objects[0].Y = 5;
    undo.Seal(design.Objects);
    EXPECT_TRUE(undo.Sealed());
    EXPECT_TRUE(undo.IsCurrent(design.Objects));
    design.Objects[2].Width = 99;                     // a later change the snapshot does not cover
    EXPECT_FALSE(undo.IsCurrent(design.Objects));
    undo.End();
    EXPECT_EQ(undo.UndoUpper, -1);
    EXPECT_TRUE(undo.UndoRecords.empty());
    EXPECT_FALSE(undo.Sealed());
    EXPECT_TRUE(undo.UndoIndexes.empty());
}

TEST_F(UndoBufferTest, NothingSelectedTakesNothingAndIndexesThatNoLongerFitPutNothingBack)
{
    Label("A B");
    const UndoBuffer before = undo;
    EXPECT_FALSE(undo.Take(names, UndoBuffer::UndoDelete));
    EXPECT_EQ(undo, before);

    // A delete snapshot whose indexes lie beyond the table it would go back into.
    view.SelectedIndex = 1;
    ASSERT_TRUE(undo.Take(names, UndoBuffer::UndoDelete));
    undo.UndoIndexes[0] = 7;
    const ObjectTable table = design.Objects;
    EXPECT_FALSE(undo.PutBack(design.Objects));
    EXPECT_EQ(design.Objects, table);
}

}  // namespace
