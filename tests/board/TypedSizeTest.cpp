// The position and size boxes, typed into with real keys: what leaving a box writes back.
#include "editing/EditingFixture.h"

#include "board/BoardControls.h"
#include "model/Globals.h"
#include "editing/EditingCommands.h"

#include <QLineEdit>

namespace {

class TypedSizeTest : public EditingTest {
protected:
    void SelectShown(const ObjectTable& t, int index)
    {
        Label(t);
        Select(index);
        form->Board->ShowSizeBoxes(form->Objects[static_cast<size_t>(index)]);
    }
    // Types into a box as the user does: into the box's whole text.
    void Type(int box, const QString& text)
    {
        QLineEdit* b = form->Board->txtDSize[box];
        b->setFocus();
        ASSERT_TRUE(b->hasFocus());
        b->selectAll();
        QTest::keyClick(b, Qt::Key_Delete);
        if (!text.isEmpty()) QTest::keyClicks(b, text);
    }
    void Leave() { Sink(); }
    const ObjectRecord& Obj(int i) const { return form->Objects[static_cast<size_t>(i)]; }
    static ObjectRecord Barcode(int16_t type)
    {
        ObjectRecord r = Box(QStringLiteral("B"), 10, 10, 30, 12);
        r.Kind = KindBarcode;
        r.Style = type;
        r.setText(QStringLiteral("12345"));
        return r;
    }
};

TEST_F(TypedSizeTest, AWidthInMillimetresAppliesRepaintsAndMarksTheDesign)
{
    SelectShown({Box("A", 10, 10, 20, 10)}, 0);
    const int passes = gRenderLabelPasses;
    Type(2, "25");
    Leave();
    EXPECT_DOUBLE_EQ(Obj(0).Width, 25.0);
    EXPECT_EQ(Obj(0).X, 10.0f);
    EXPECT_TRUE(gModified);
    EXPECT_GT(gRenderLabelPasses, passes);
    EXPECT_EQ(form->Board->txtDSize[2]->text(), "25.00");
    EXPECT_FLOAT_EQ(form->Board->lblHold(0)->Width(), 25.0f);
}

TEST_F(TypedSizeTest, OneInchIsTwentyFivePointFourMillimetres)
{
    form->UnitDivisor = 25.4;
    gRulerStep = 2.54;
    SelectShown({Box("A", 10, 10, 20, 10)}, 0);
    EXPECT_EQ(form->Board->txtDSize[0]->text(), "0.39");
    Type(0, "1");
    Leave();
    EXPECT_FLOAT_EQ(Obj(0).X, 25.4f);
    EXPECT_DOUBLE_EQ(Obj(0).Width, 20.0);   // shown as 0.79, not written back
    form->UnitDivisor = 1.0;
    gRulerStep = 1.0;
}

TEST_F(TypedSizeTest, ReturnAppliesTheBoxAsLeavingItDoes)
{
    SelectShown({Box("A", 10, 10, 20, 10)}, 0);
    struct Case {
        int box;
        const char* typed;
        double x, w;
    };
    for (const Case& c : {Case{2, "25", 10, 25}, Case{0, "12.5", 12.5, 25}}) {
        SCOPED_TRACE(c.typed);
        Type(c.box, QString::fromLatin1(c.typed));
        const int passes = gRenderLabelPasses;
        Key(Qt::Key_Return);
        EXPECT_FLOAT_EQ(Obj(0).X, float(c.x));
        EXPECT_DOUBLE_EQ(Obj(0).Width, c.w);
        EXPECT_TRUE(gModified);
        EXPECT_GT(gRenderLabelPasses, passes);
        // The keyboard stays in the box, which shows the value applied.
        EXPECT_TRUE(form->Board->txtDSize[c.box]->hasFocus());
        EXPECT_EQ(form->Board->txtDSize[c.box]->text(), form->Board->DisplayLength(c.box == 0 ? c.x : c.w));
        EXPECT_FLOAT_EQ(form->Board->lblHold(0)->Width(), float(Obj(0).Width));
    }
    // Leaving the box afterwards changes nothing more.
    const ObjectRecord before = Obj(0);
    gModified = false;
    Leave();
    EXPECT_EQ(Obj(0), before);
    EXPECT_FALSE(gModified);
}

TEST_F(TypedSizeTest, TabbingThroughTheBoxesChangesNothing)
{
    SelectShown({Box("A", 10.004f, 10, 50.004, 10.006)}, 0);
    const ObjectRecord before = Obj(0);
    form->Board->txtDSize[0]->setFocus();
    for (int i = 0; i < 4; ++i) Key(Qt::Key_Tab);
    Leave();
    EXPECT_EQ(Obj(0), before);
    EXPECT_FALSE(gModified);
}

TEST_F(TypedSizeTest, RefusedValuesKeepTheirFields)
{
    struct Row {
        int box;
        const char* typed;
    };
    // An empty box, 0 and negative sizes, positions beyond a metre, text that is no number.
    const Row rows[] = {{2, ""}, {2, "0"}, {3, "-5"}, {0, "1001"}, {1, "-2000"}, {3, "0.0"}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.typed);
        SelectShown({Box("A", 10, 10, 20, 10)}, 0);
        const ObjectRecord before = Obj(0);
        Type(r.box, QString::fromLatin1(r.typed));
        Leave();
        EXPECT_EQ(Obj(0), before);
        EXPECT_FALSE(gModified);
        EXPECT_EQ(form->Board->txtDSize[2]->text(), "20.00");
    }
}

TEST_F(TypedSizeTest, AnEmptyBoxKeepsItsFieldAndTheOthersApply)
{
    SelectShown({Box("A", 10, 10, 20, 10)}, 0);
    Type(0, "");
    Type(1, "7");
    Type(3, "4");
    Leave();
    EXPECT_EQ(Obj(0).X, 10.0f);
    EXPECT_EQ(Obj(0).Y, 7.0f);
    EXPECT_DOUBLE_EQ(Obj(0).Height, 4.0);
}

TEST_F(TypedSizeTest, LettersAreNotTaken)
{
    SelectShown({Box("A", 10, 10, 20, 10)}, 0);
    Type(2, "3x0");
    EXPECT_EQ(form->Board->txtDSize[2]->text(), "30");
    Leave();
    EXPECT_DOUBLE_EQ(Obj(0).Width, 30.0);
}

TEST_F(TypedSizeTest, TextsAndFieldsTakeOnlyTheirPosition)
{
    for (int16_t kind : {int16_t(KindText), int16_t(KindDataField)}) {
        SCOPED_TRACE(kind);
        ObjectRecord t = Text(QStringLiteral("Hello"), 10, 10);
        t.Kind = kind;
        SelectShown({t}, 0);
        Type(2, "60");
        Type(0, "30");
        Leave();
        EXPECT_EQ(Obj(0).X, 30.0f);
        EXPECT_DOUBLE_EQ(Obj(0).Width, 20.0);
        EXPECT_FLOAT_EQ(form->Board->lblHold(0)->Left(), static_cast<float>(30 + form->OriginX));
        EXPECT_FLOAT_EQ(form->Board->shpBox->Left(), form->Board->lblHold(0)->Left());
        EXPECT_TRUE(gModified);
    }
}

TEST_F(TypedSizeTest, PostalCodesKeepTheirSize)
{
    for (int16_t type : {int16_t(BarcodePostNet), int16_t(BarcodeRoyalMail)}) {
        SCOPED_TRACE(type);
        SelectShown({Barcode(type)}, 0);
        Type(2, "80");
        Type(3, "40");
        Type(0, "3");
        Leave();
        EXPECT_EQ(Obj(0).X, 3.0f);
        EXPECT_DOUBLE_EQ(Obj(0).Width, 30.0);
        EXPECT_DOUBLE_EQ(Obj(0).Height, 12.0);
    }
    SelectShown({Barcode(BarcodeCode39)}, 0);
    Type(2, "80");
    Leave();
    EXPECT_DOUBLE_EQ(Obj(0).Width, 80.0);
}

TEST_F(TypedSizeTest, ATypedSizeKeepsThePendingMoveWhichPutsTheWholeRecordBack)
{
    SelectShown({Box("A"), Box("B", 40)}, 0);
    const ObjectRecord before = Obj(0);
    form->Editing->SaveUndoMove();
    form->Editing->SealUndoSnapshot();
    ASSERT_TRUE(form->mnuUndo->isEnabled());
    Type(2, "33");
    Leave();
    EXPECT_DOUBLE_EQ(Obj(0).Width, 33.0);
    ASSERT_TRUE(form->mnuUndo->isEnabled());
    form->Editing->mnuUndo_Click();
    EXPECT_EQ(Obj(0), before);
    EXPECT_EQ(form->Editing->Undo.UndoUpper, -1);
}

TEST_F(TypedSizeTest, WithAGroupTheBoxesRefuseTheKeyboard)
{
    Label({Box("A"), Box("B", 40)});
    Join({0, 1});
    form->TextEntryActive = false;
    form->Board->txtDSize[2]->setFocus();
    EXPECT_FALSE(form->Board->txtDSize[2]->hasFocus());
    EXPECT_TRUE(form->TextEntryActive);
    form->Board->txtDSize_MouseMove(2);
    EXPECT_EQ(form->Board->txtDSize[2]->cursor().shape(), Qt::ArrowCursor);
    Select(0);
    form->Board->txtDSize_MouseMove(2);
    EXPECT_EQ(form->Board->txtDSize[2]->cursor().shape(), Qt::IBeamCursor);
}

}  // namespace
