// Presses on objects with the real board: modifier presses building the group, presses on
// members and non-members, the right button's menus, and what a press leaves alone.
#include "board/BoardFixture.h"

#include "model/GroupSelection.h"
#include "editing/EditingCommands.h"
#include "editing/BarcodePanel.h"
#include "editing/DrawingPanel.h"
#include "editing/PicturePanel.h"
#include "editing/GroupPanel.h"

#include <QAction>
#include <QMenu>

namespace {

using bt::ObjectBoardTest;

class ObjectPressTest : public ObjectBoardTest {
protected:
    // Four boxes at x 5, 20, 35, 50 (label mm), 8 mm high at y 5.
    void FourBoxes()
    {
        ObjectTable t;
        for (int i = 0; i < 4; ++i) t.push_back(Rect(5.0f + 15 * i, 5));
        Objects(t);
    }
    // A click in the middle of box i.
    void Click(int i, Qt::MouseButton b = Qt::LeftButton)
    {
        const ObjectRecord& o = form->Objects[static_cast<size_t>(i)];
        Press(BX(o.X + o.Width / 2), BY(o.Y + o.Height / 2), b);
        Release(BX(o.X + o.Width / 2), BY(o.Y + o.Height / 2), b);
    }
    void ShiftClick(int i)
    {
        form->ModifierDown = true;
        Click(i);
        form->ModifierDown = false;
    }
    std::vector<int> Group() const { return GroupMembers(*form); }
};

TEST_F(ObjectPressTest, ModifierPressesBuildAndEndTheGroup)
{
    FourBoxes();
    ShiftClick(2);
    EXPECT_EQ(Group(), std::vector<int>{2});
    EXPECT_EQ(form->SelectedIndex, -1);
    EXPECT_EQ(Panel(3), "Objects Selected: 1");
    EXPECT_EQ(form->FrontPanel(), form->PanelGroup);
    EXPECT_TRUE(HandlesShown());
    EXPECT_TRUE(form->mnuEditCopy->isEnabled());
    // Around the one member: the handles stand outside its corners.
    EXPECT_LT(form->Board->lblHandle[0]->Left(), BX(35));
    EXPECT_GT(form->Board->lblHandle[3]->Left(), BX(45));

    ShiftClick(0);
    EXPECT_EQ(Group(), (std::vector<int>{2, 0}));
    EXPECT_EQ(Panel(3), "Objects Selected: 2");
    EXPECT_LT(form->Board->lblHandle[0]->Left(), BX(5));

    ShiftClick(2);
    ShiftClick(0);
    EXPECT_EQ(form->GroupUpper, -1);
    EXPECT_EQ(Panel(3), "Objects Selected: 0");
    EXPECT_TRUE(HandlesHidden());
    EXPECT_FALSE(form->Board->shpBox->isVisible());
    EXPECT_FALSE(gModified);
}

TEST_F(ObjectPressTest, TheSingleSelectionJoinsAsMemberZero)
{
    FourBoxes();
    Click(1);
    ASSERT_EQ(form->SelectedIndex, 1);
    ShiftClick(3);
    EXPECT_EQ(Group(), (std::vector<int>{1, 3}));
    EXPECT_EQ(form->SelectedIndex, -1);
    EXPECT_TRUE(form->mnuArrAlign->menuAction()->isEnabled());
}

TEST_F(ObjectPressTest, PressesOnAndBesideTheGroup)
{
    FourBoxes();
    ShiftClick(0);
    ShiftClick(1);
    // A right press on a member changes nothing.
    QMenu* opened = nullptr;
    form->Editing->PopupMenu = [&](QMenu* m, const QPoint&) { opened = m; };
    Click(1, Qt::RightButton);
    EXPECT_EQ(Group(), (std::vector<int>{0, 1}));
    EXPECT_EQ(opened, nullptr);
    EXPECT_FALSE(form->Board->Dragging);
    // A left press on a member with the rectangle tool armed moves the group.
    Arm(ToolRectangle);
    Press(BX(10), BY(9));
    EXPECT_TRUE(form->Board->Dragging);
    EXPECT_FALSE(form->Board->DrawingBox);
    EXPECT_EQ(form->MousePointer, 5);
    Release(BX(10), BY(9));
    EXPECT_EQ(Group(), (std::vector<int>{0, 1}));
    Arm(ToolSelect);
    // A press outside the group ends it: a single selection with frame, handles and a move.
    Press(BX(40), BY(9));
    EXPECT_EQ(form->GroupUpper, -1);
    EXPECT_EQ(form->SelectedIndex, 2);
    EXPECT_TRUE(form->Board->Dragging);
    EXPECT_TRUE(form->Board->shpBox->isVisible());
    EXPECT_TRUE(HandlesShown());
    EXPECT_TRUE(form->mnuEditCopy->isEnabled());
    EXPECT_FALSE(form->mnuArrAlign->menuAction()->isEnabled());
    EXPECT_EQ(Panel(2), "Width: 10.0 Height: 8.0");
    Release(BX(40), BY(9));
}

// The window's panel that a member names, as a plain widget.
template <auto Member>
QWidget* PanelOf(const frmMain& f)
{
    return f.*Member;
}

TEST_F(ObjectPressTest, TheRightButtonOpensTheMenuOfTheKind)
{
    struct Row {
        int16_t kind;
        QMenu* EditingCommands::*menu;   // null: no menu
        QWidget* (*panel)(const frmMain&);   // null: no panel
    };
    const Row rows[] = {
        {KindPicture, &EditingCommands::mnuGraphic, PanelOf<&frmMain::PanelPicture>},
        {KindRectangle, &EditingCommands::mnuDrawing, PanelOf<&frmMain::PanelDrawing>},
        {KindEllipse, &EditingCommands::mnuDrawing, PanelOf<&frmMain::PanelDrawing>},
        {KindDataField, &EditingCommands::mnuFields, nullptr},
        {KindBarcode, nullptr, PanelOf<&frmMain::PanelBarcode>},
        {KindLine, nullptr, PanelOf<&frmMain::PanelDrawing>},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.kind);
        ObjectRecord o = Rect(10, 10, 20, 10, r.kind);
        if (r.kind == KindBarcode) {
            o.Style = BarcodeCode39;
            o.setText(QStringLiteral("AB"));
        }
        if (r.kind == KindDataField) o.Extra = 109;
        Objects({o});
        QMenu* opened = nullptr;
        bool checkedWhenOpen = false;
        form->Editing->PopupMenu = [&](QMenu* m, const QPoint&) {
            opened = m;
            checkedWhenOpen = form->Editing->mnuFBC[9]->isChecked();
        };
        Click(0, Qt::RightButton);
        EXPECT_EQ(form->SelectedIndex, 0);
        EXPECT_FALSE(form->Board->Dragging);
        EXPECT_EQ(opened, r.menu ? form->Editing->*r.menu : nullptr);
        if (r.panel) {
            EXPECT_EQ(form->FrontPanel(), r.panel(*form));
        }
        if (r.kind == KindDataField) {
            EXPECT_TRUE(checkedWhenOpen);
        }
        EXPECT_FALSE(gModified);
    }
}

TEST_F(ObjectPressTest, TheMenusItemRunsBeforeThePropertiesShow)
{
    Objects({Rect(10, 10, 30, 10, KindEllipse)});
    form->Editing->PopupMenu = [&](QMenu*, const QPoint&) { form->Editing->mnuShpAspect[1]->trigger(); };
    Click(0, Qt::RightButton);
    EXPECT_DOUBLE_EQ(form->Objects[0].Height, 30);
    EXPECT_EQ(form->Board->txtDSize[3]->text(), "30.00");
    EXPECT_TRUE(form->cboFont->isHidden());
}

TEST_F(ObjectPressTest, APressChangesNoRecordAndNoFontOfAnyObject)
{
    ObjectRecord a = Rect(5, 5, 30, 10, KindBarcode);
    a.Style = BarcodeCode128B;
    a.setText(QStringLiteral("ABC"));
    a.setFontName(QStringLiteral("Liberation Serif"));
    a.FontSize = 9;
    ObjectRecord t = Rect(50, 5, 20, 6, KindText);
    t.setText(QStringLiteral("Hello"));
    t.setFontName(QStringLiteral("Liberation Sans"));
    t.FontSize = 12;
    Objects({a, t});
    // The text is selected first, then the barcode is pressed: the lists take the barcode's
    // font, and neither object is restyled.
    Click(1);
    const ObjectTable before = form->Objects;
    gModified = false;
    form->Editing->EndPendingUndo();
    Press(BX(15), BY(10));
    EXPECT_EQ(form->cboFont->currentText(), "Liberation Serif");
    EXPECT_EQ(form->cboSize->currentText(), "9");
    EXPECT_EQ(form->Objects[0], before[0]);
    EXPECT_EQ(form->Objects[1].FontName, before[1].FontName);
    EXPECT_EQ(form->Objects[1].FontSize, before[1].FontSize);
    EXPECT_FALSE(gModified);
    Release(BX(15), BY(10));
}

TEST_F(ObjectPressTest, ABlankTextDroppedBelowThePressedObjectShiftsThePress)
{
    ObjectRecord blank = Rect(5, 20, 10, 6, KindText);
    blank.setText(QStringLiteral("   "));
    Objects({Rect(5, 5), blank, Rect(40, 5), Rect(60, 5)});
    form->SelectedIndex = 1;   // the blank text is being typed
    // A press on the box that stood at index 3 selects it at its new index 2.
    Press(BX(65), BY(9));
    ASSERT_EQ(form->ObjectUpper(), 2);
    EXPECT_EQ(form->SelectedIndex, 2);
    EXPECT_FLOAT_EQ(form->Objects[2].X, 60);
    Release(BX(65), BY(9));
    EXPECT_EQ(form->GroupUpper, -1);
    EXPECT_FLOAT_EQ(form->Objects[2].X, 60);
}

TEST_F(ObjectPressTest, APressOnTheBlankTextItselfEndsWhenItGoes)
{
    ObjectRecord blank = Rect(40, 5, 10, 6, KindText);
    blank.setText(QString());
    Objects({Rect(5, 5), blank});
    form->SelectedIndex = 1;
    Press(BX(45), BY(8));
    EXPECT_EQ(form->ObjectUpper(), 0);
    EXPECT_EQ(form->SelectedIndex, -1);
    EXPECT_FALSE(form->Board->Dragging);
    Release(BX(45), BY(8));
}

TEST_F(ObjectPressTest, ACreationToolStartsOverTheObject)
{
    FourBoxes();
    Arm(ToolLine);
    form->PanelDrawing->cboWeight->setCurrentIndex(0);
    Press(BX(7), BY(7));
    EXPECT_TRUE(form->Board->DrawingLine);
    EXPECT_EQ(form->PanelDrawing->cboWeight->currentIndex(), 1);
    MoveTo(BX(30), BY(7.5));
    Release(BX(30), BY(7.5));
    ASSERT_EQ(form->ObjectUpper(), 4);
    EXPECT_EQ(form->Objects[4].Kind, KindLine);
    EXPECT_EQ(form->Objects[4].Style, 1);

    Arm(ToolRectangle);
    Press(BX(7), BY(7));
    EXPECT_TRUE(form->Board->DrawingBox);
    MoveTo(BX(27), BY(17));
    EXPECT_NEAR(form->Board->shpBox->Left(), BX(7), 0.3);   // the pointer lies on whole pixels
    EXPECT_NEAR(form->Board->shpBox->Width(), 20, 0.3);
    Release(BX(27), BY(17));
    ASSERT_EQ(form->ObjectUpper(), 5);
    EXPECT_EQ(form->Objects[5].Kind, KindRectangle);
    EXPECT_NEAR(form->Objects[5].X, 7, 0.3);

    // A right press with a tool armed creates nothing.
    Arm(ToolRectangle);
    Click(0, Qt::RightButton);
    EXPECT_EQ(form->ObjectUpper(), 5);
    EXPECT_FALSE(form->Board->DrawingBox);
}

TEST_F(ObjectPressTest, TheTextToolAppendsATextOverTheObject)
{
    FourBoxes();
    Arm(ToolText);
    Press(BX(7), BY(10));
    Release(BX(7), BY(10));
    ASSERT_EQ(form->ObjectUpper(), 4);
    EXPECT_EQ(form->SelectedIndex, 4);
    EXPECT_EQ(form->Objects[4].Kind, KindText);
    EXPECT_EQ(form->ActiveTool, ToolSelect);
}

}  // namespace
