// The undo buffer on its own: a design, a view and a mode, no window.
#include "editing/UndoBuffer.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <functional>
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

TEST_F(UndoBufferTest, AMoveAppliesWhileItsObjectsKeepTheirIndexes)
{
    Label("A B C D");
    Group({1, 2});
    EXPECT_FALSE(undo.IsCurrent(design.Objects));   // nothing taken
    ASSERT_TRUE(undo.Take(names, UndoBuffer::UndoMove));
    EXPECT_FALSE(undo.Sealed());
    EXPECT_TRUE(undo.IsCurrent(design.Objects));
    design.Objects[1].Y = 5;
    undo.Seal(design.Objects);
    EXPECT_TRUE(undo.Sealed());
    design.Objects[2].Width = 99;                    // an edit of a held object
    design.Objects[0].Color = 0xFF;                  // and of another one
    EXPECT_TRUE(undo.IsCurrent(design.Objects));
    // Renumbering objects it does not hold leaves it; one that shifts a held object ends it.
    EXPECT_FALSE(undo.Renumbered(3, 3));
    EXPECT_FALSE(undo.Renumbered(0, 0));
    EXPECT_EQ(undo.UndoUpper, 1);
    const UndoBuffer kept = undo;
    EXPECT_TRUE(undo.Renumbered(2, 3));
    EXPECT_EQ(undo.UndoUpper, -1);
    EXPECT_TRUE(undo.UndoRecords.empty());
    EXPECT_FALSE(undo.Sealed());
    EXPECT_TRUE(undo.UndoIndexes.empty());

    // A held index past the end of the table (its object dropped from the end) stops it.
    undo = kept;
    design.Objects.pop_back();
    design.Objects.pop_back();
    EXPECT_FALSE(undo.IsCurrent(design.Objects));
}

TEST_F(UndoBufferTest, ADeleteGoesBackAtItsIndexesWhileWhatStoodBeforeThemIsUnchangedElseOnTop)
{
    struct Case {
        const char* what;
        std::function<void(ObjectTable&)> change;   // after the delete of B and D from A B C D E
        std::string restored;
        std::vector<int> at;
    };
    auto tag = [](ObjectTable& t, int i, char c) { t[static_cast<size_t>(i)].setText(QString(QChar(c))); };
    const Case cases[] = {
        {"nothing", [](ObjectTable&) {}, "A B C D E", {1, 3}},
        {"an object appended", [](ObjectTable& t) { t.push_back(t.back()); }, "A B C D E E", {1, 3}},
        {"the object after the last one edited", [&](ObjectTable& t) { tag(t, 2, 'x'); }, "A B C D x", {1, 3}},
        {"an object between them edited", [&](ObjectTable& t) { tag(t, 1, 'y'); }, "A y E B D", {3, 4}},
        {"the first object edited", [&](ObjectTable& t) { tag(t, 0, 'z'); }, "z C E B D", {3, 4}},
        {"two objects swapped", [](ObjectTable& t) { std::swap(t[0], t[1]); }, "C A E B D", {3, 4}},
        {"the table emptied", [](ObjectTable& t) { t.clear(); }, "B D", {0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Label("A B C D E");
        Group({3, 1});
        ASSERT_TRUE(undo.Take(names, UndoBuffer::UndoDelete));
        Remove({1, 3});
        undo.Seal(design.Objects);
        c.change(design.Objects);
        EXPECT_FALSE(undo.Renumbered(0, 10));   // a delete is kept through any renumbering
        EXPECT_TRUE(undo.IsCurrent(design.Objects));
        const auto restored = undo.PutBack(design.Objects);
        ASSERT_TRUE(restored);
        EXPECT_EQ(*restored, c.at);
        EXPECT_EQ(Order(), c.restored);
    }
}

TEST_F(UndoBufferTest, NothingSelectedTakesNothingAndADeleteThatDoesNotFitPutsNothingBack)
{
    Label("A B");
    const UndoBuffer before = undo;
    EXPECT_FALSE(undo.Take(names, UndoBuffer::UndoDelete));
    EXPECT_EQ(undo, before);

    // A delete snapshot whose indexes lie beyond the table goes back on top.
    view.SelectedIndex = 1;
    ASSERT_TRUE(undo.Take(names, UndoBuffer::UndoDelete));
    undo.UndoIndexes[0] = 7;
    const auto onTop = undo.PutBack(design.Objects);
    ASSERT_TRUE(onTop);
    EXPECT_EQ(*onTop, std::vector<int>{2});
    EXPECT_EQ(Order(), "A B B");

    // A label full to its limit takes nothing back, and its table stays as it is.
    design.Objects.resize(kMaxDesignObjects);
    EXPECT_FALSE(undo.IsCurrent(design.Objects));
    const ObjectTable full = design.Objects;
    EXPECT_FALSE(undo.PutBack(design.Objects));
    EXPECT_EQ(design.Objects, full);
}

}  // namespace
