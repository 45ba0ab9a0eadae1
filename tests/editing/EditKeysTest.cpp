// Who gets the Edit menu's keys: the design when the keyboard sits in the focus sink, the box
// when a box that takes typing has it.
#include "EditingFixture.h"

#include "platform/Controls.h"
#include "editing/EditingCommands.h"
#include "editing/BarcodePanel.h"

#include <QComboBox>

using et::EditState;

TEST_F(EditingTest, EditKeysBelongToTheBoxThatHasTheKeyboard)
{
    struct Box {
        const char* name;
        QLineEdit* (*box)(frmMain&);
    };
    const Box boxes[] = {
        {"txtTool", [](frmMain& f) { return f.Board->txtTool; }},
        {"txtDSize(0)", [](frmMain& f) { return f.Board->txtDSize[0]; }},
        {"txtBCodeData", [](frmMain& f) { return f.PanelBarcode->txtBCodeData; }},
        {"cboFont", [](frmMain& f) { return f.cboFont->lineEdit(); }},
    };
    for (const Box& b : boxes) {
        SCOPED_TRACE(b.name);
        SixBoxes();
        Select(0);
        Sink();
        Key(Qt::Key_C, Qt::ControlModifier);
        Select(1);
        Sink();
        Key(Qt::Key_Delete);
        Select(1);
        const EditState before = State();
        ASSERT_EQ(before, (EditState{"A C D E F", 1, {}, true, "Undo Object Delete", true, "", true}));

        QLineEdit* box = b.box(*form);
        ASSERT_TRUE(box);
        QWidget* owner = box->parentWidget() && qobject_cast<QComboBox*>(box->parentWidget()) ? box->parentWidget() : box;
        for (QWidget* w = owner; w; w = w->parentWidget()) w->show();
        owner->setFocus();
        ASSERT_TRUE(owner->hasFocus() || box->hasFocus());
        box->setText(QStringLiteral("12.5"));
        Key(Qt::Key_A, Qt::ControlModifier);
        EXPECT_EQ(box->selectedText(), QStringLiteral("12.5"));
        Key(Qt::Key_C, Qt::ControlModifier);
        Key(Qt::Key_X, Qt::ControlModifier);
        EXPECT_EQ(box->text(), QString());
        Key(Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(box->text(), QStringLiteral("12.5"));
        Key(Qt::Key_Backspace, Qt::AltModifier);   // the box's own undo
        box->setText(QStringLiteral("12.5"));
        Key(Qt::Key_Home);
        Key(Qt::Key_Delete);
        EXPECT_EQ(box->text(), QStringLiteral("2.5"));
        // The design is as it was: nothing cut, pasted, selected, undone or deleted.
        EXPECT_EQ(State(), before);
        EXPECT_EQ(form->Editing->ClipboardUpper, 0);
    }
}

TEST_F(EditingTest, TheMenuActsOnTheDesignAfterTheBoxIsCommitted)
{
    SixBoxes();
    Select(4);
    int commits = 0;
    OnLostFocus(form->Board->txtDSize[0], [&] {
        ++commits;
        // A typed position is written while the selection still names its object.
        if (form->SelectedIndex == 4) form->Objects[4].X = 50;
    });
    form->Board->txtDSize[0]->setFocus();
    ASSERT_TRUE(form->Board->txtDSize[0]->hasFocus());
    form->mnuEditCopy->trigger();
    EXPECT_EQ(commits, 1);
    EXPECT_TRUE(form->txtSetFocus0->hasFocus());
    ASSERT_EQ(form->Editing->ClipboardRecords.size(), 1u);
    EXPECT_FLOAT_EQ(form->Editing->ClipboardRecords[0].X, 50);
    EXPECT_EQ(form->mnuEditPaste->isEnabled(), true);
}
