#pragma once
// A started, activated main window for the editing commands: boxes and texts tagged by their
// text, selections written as the board's presses will write them, and one snapshot of all
// that the commands change (the object order by tag, the selection, Undo, Paste, status
// panel 3 and the modified flag).
#include "app/FileCommandsFixture.h"
#include "app/StatusBar.h"
#include "model/GroupSelection.h"
#include "editing/EditingCommands.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QToolButton>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace et {

// What a row of a scenario asserts.
struct EditState {
    std::string order;            // the tags of the objects in paint order, "A B C"
    int selected = -1;            // SelectedIndex
    std::vector<int> group;       // GroupList[0..GroupUpper]; empty: no group
    bool undo = false;            // mnuUndo enabled
    std::string undoCaption;      // mnuUndo's caption
    bool paste = false;           // mnuEditPaste enabled
    std::string panel3;           // status panel 3
    bool modified = false;        // gModified

    bool operator==(const EditState&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const EditState& s)
{
    os << "{order \"" << s.order << "\", selected " << s.selected << ", group [";
    for (size_t i = 0; i < s.group.size(); ++i) os << (i ? "," : "") << s.group[i];
    return os << "], undo " << s.undo << " \"" << s.undoCaption << "\", paste " << s.paste << ", panel3 \""
              << s.panel3 << "\", modified " << s.modified << "}";
}

}  // namespace et

class EditingTest : public FileCommandsTest {
protected:
    void SetUp() override
    {
        FileCommandsTest::SetUp();
        gLabelWidth = 99;
        gLabelHeight = 60;
        gModified = false;
    }

    // A rectangle whose text holds its tag.
    static ObjectRecord Box(const QString& tag, float x = 10, float y = 10, double w = 20, double h = 10)
    {
        ObjectRecord r;
        r.Kind = KindRectangle;
        r.X = x;
        r.Y = y;
        r.Width = w;
        r.Height = h;
        r.setText(tag);
        r.Style = 1;     // a thin black outline
        r.Extra = -1;    // no fill
        return r;
    }
    static ObjectRecord TextObject(const QString& text, float x = 10, float y = 10)
    {
        ObjectRecord r = Text(text, x, y);
        return r;
    }

    // The label holds these objects, painted once, with nothing selected and nothing pending.
    void Label(const ObjectTable& objects)
    {
        form->Objects = objects;
        form->SelectedIndex = -1;
        form->View.ClearGroup();
        form->Editing->EndPendingUndo();
        form->Board->RenderLabel(0, 0, false);
        gModified = false;
    }
    // Six boxes tagged A to F, side by side.
    void SixBoxes()
    {
        ObjectTable t;
        for (int i = 0; i < 6; ++i) t.push_back(Box(QString(QChar('A' + i)), 5.0f + 12 * i, 10, 10, 10));
        Label(t);
    }

    // A single selection, as a press on an object leaves it.
    void Select(int index)
    {
        form->View.ClearGroup();
        form->SelectedIndex = static_cast<int16_t>(index);
        form->Editing->ShowSelectionCommands();
        form->Board->RenderLabel(0, 0, false);
    }
    // A group joined in this order, as presses with Shift held build it.
    void Join(const std::vector<int>& order)
    {
        form->SelectedIndex = -1;
        form->View.ClearGroup();
        for (int i : order) ASSERT_TRUE(AppendGroupMember(*form, i)) << i;
        form->Editing->ShowSelectionCommands();
    }

    std::string Order() const
    {
        std::string out;
        for (const ObjectRecord& o : form->Objects) {
            if (!out.empty()) out += ' ';
            out += o.Text.trimmed().toStdString();
        }
        return out;
    }
    std::vector<int> Group() const
    {
        std::vector<int> g;
        for (int i = 0; i <= form->GroupUpper; ++i) g.push_back(form->View.GroupMember(i));
        return g;
    }
    et::EditState State() const
    {
        return {Order(),
                form->SelectedIndex,
                Group(),
                form->mnuUndo->isEnabled(),
                form->mnuUndo->text().toStdString(),
                form->mnuEditPaste->isEnabled(),
                form->sB1->PanelText(3).toStdString(),
                gModified};
    }

    // The keyboard where a click on the board leaves it.
    QWidget* Sink()
    {
        form->txtSetFocus0->setFocus();
        return form->txtSetFocus0;
    }
    // A key as the user presses it, to the widget that has the keyboard.
    void Key(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QWidget* w = QApplication::focusWidget();
        ASSERT_TRUE(w);
        QTest::keyClick(w, key, mods);
    }
};

// One row of a scenario: what the user does, and what must show afterwards.
struct EditStep {
    const char* what;
    std::function<void()> act;
    et::EditState expect;
    std::function<void()> check = {};   // further assertions of this row
};

class EditingScenario : public EditingTest {
protected:
    void Run(const std::vector<EditStep>& steps)
    {
        for (const EditStep& s : steps) {
            SCOPED_TRACE(s.what);
            s.act();
            EXPECT_EQ(State(), s.expect);
            if (s.check) s.check();
        }
    }
};
