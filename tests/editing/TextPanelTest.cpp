// The text panel: font, size, bold and italic applied to one object or a group, the measuring
// of texts and data fields, alignment and colour, the LoadingProps guard and the font list's
// type-ahead.
#include "editing/PanelFixture.h"
#include "editing/TextPanel.h"
#include "platform/AnsiText.h"
#include "platform/Controls.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace {

class TextPanelTest : public PanelTest {
protected:
    TextPanel& panel() { return *form->PanelText; }
    QString Font(int i) const { return form->cboFont->itemText(i); }
};

}  // namespace

TEST_F(TextPanelTest, NothingSelectedChangesNoRecordAndNoModifiedFlag)
{
    const int text = Add(KindText, QStringLiteral("Hello"));
    const ObjectRecord before = Obj(text);
    form->PanelText->chkBold->setChecked(true);
    form->PanelText->chkItalic->setChecked(true);
    SetListIndex(form->cboFont, 3, ChangeEvent::Raise);
    SetListIndex(form->cboSize, 10, ChangeEvent::Raise);
    EXPECT_EQ(Obj(text), before);
    EXPECT_FALSE(gModified);
}

TEST_F(TextPanelTest, ASingleTextIsMeasuredAgainInTheBoldFont)
{
    const int text = Add(KindText, QStringLiteral("Wide Words Here"), 0, 12);
    Select(text);
    SetListIndex(form->cboSize, form->cboSize->findText(QStringLiteral("12")), ChangeEvent::Silent);
    form->PanelText->chkBold->setChecked(false);
    SetListIndex(form->cboFont, form->cboFont->findText(Obj(text).FontName), ChangeEvent::Always);
    const double plainWidth = Obj(text).Width;
    ASSERT_GT(plainWidth, 0);
    gModified = false;
    form->PanelText->chkBold->setChecked(true);
    EXPECT_TRUE(Obj(text).Flag1);
    EXPECT_GT(Obj(text).Width, plainWidth);
    EXPECT_NEAR(Obj(text).Width, form->Board->lblHold(text)->Width(), 1e-4);
    EXPECT_NEAR(Obj(text).Height, form->Board->lblHold(text)->Height(), 1e-4);
    EXPECT_TRUE(gModified);
    form->PanelText->chkItalic->setChecked(true);
    EXPECT_TRUE(Obj(text).Flag2);
    // A size that is not a number leaves the size as it was.
    SetComboText(form->cboSize, QStringLiteral("big"), ChangeEvent::Silent);
    form->PanelText->chkBold->setChecked(false);
    EXPECT_DOUBLE_EQ(Obj(text).FontSize, 12);
    EXPECT_FALSE(Obj(text).Flag1);
}

TEST_F(TextPanelTest, ASingleBarcodeTakesFontAndSizeAndKeepsItsBox)
{
    const int barcode = Add(KindBarcode, QStringLiteral("123"), 7, 6);
    Select(barcode);
    const double w = Obj(barcode).Width, h = Obj(barcode).Height;
    SetListIndex(form->cboSize, form->cboSize->findText(QStringLiteral("9")), ChangeEvent::Raise);
    SetListIndex(form->cboFont, 2, ChangeEvent::Raise);
    form->PanelText->chkBold->setChecked(true);
    EXPECT_EQ(Obj(barcode).FontName, Font(2));
    EXPECT_DOUBLE_EQ(Obj(barcode).FontSize, 9);
    EXPECT_FALSE(Obj(barcode).Flag1) << "Flag1 of a barcode prints its characters";
    EXPECT_DOUBLE_EQ(Obj(barcode).Width, w);
    EXPECT_DOUBLE_EQ(Obj(barcode).Height, h);
}

TEST_F(TextPanelTest, AGroupAppliesByKindAndIsFramedAgain)
{
    const int text = Add(KindText, QStringLiteral("Hello there"), 0, 10);
    const int field = Add(KindDataField, QStringLiteral("Name"), 0, 10);
    const int fieldBarcode = Add(KindDataField, QStringLiteral("Code"), 0, 10, FieldBarcodeBase + 7);
    const int barcode = Add(KindBarcode, QStringLiteral("123"), 7, 6);
    const int rect = Add(KindRectangle, {}, 1, 0, 0xFFFFFF);
    form->GroupList = {static_cast<int16_t>(text), static_cast<int16_t>(field), static_cast<int16_t>(fieldBarcode),
                       static_cast<int16_t>(barcode), static_cast<int16_t>(rect)};
    form->GroupUpper = 4;
    form->SelectedIndex = -1;
    const ObjectRecord rectBefore = Obj(rect);
    const ObjectRecord fieldBarcodeBefore = Obj(fieldBarcode);
    SetListIndex(form->cboSize, form->cboSize->findText(QStringLiteral("20")), ChangeEvent::Silent);
    SetListIndex(form->cboFont, 1, ChangeEvent::Silent);
    form->PanelText->chkItalic->blockSignals(true);
    form->PanelText->chkItalic->setChecked(true);
    form->PanelText->chkItalic->blockSignals(false);
    const int passes = gRenderLabelPasses;
    form->PanelText->chkBold->setChecked(true);
    EXPECT_EQ(gRenderLabelPasses, passes + 1);
    EXPECT_TRUE(gModified);
    for (int k : {text, field}) {
        SCOPED_TRACE(k);
        EXPECT_EQ(Obj(k).FontName, Font(1));
        EXPECT_DOUBLE_EQ(Obj(k).FontSize, 20);
        EXPECT_TRUE(Obj(k).Flag1);
        // Measured in the new font: twice the size is larger than the old box of a 10 point text.
        EXPECT_GT(Obj(k).Height, 5.0);
        EXPECT_TRUE(form->Board->lblHold(k)->Caption().isEmpty());
    }
    EXPECT_TRUE(Obj(text).Flag2);
    EXPECT_FALSE(Obj(field).Flag2) << "a field's Flag2 is its barcode characters";
    EXPECT_EQ(Obj(barcode).FontName, Font(1));
    EXPECT_DOUBLE_EQ(Obj(barcode).FontSize, 20);
    EXPECT_FALSE(Obj(barcode).Flag1);
    // A field printed as a barcode takes the font of its characters and keeps its box.
    EXPECT_EQ(Obj(fieldBarcode).FontName, Font(1));
    EXPECT_DOUBLE_EQ(Obj(fieldBarcode).Width, fieldBarcodeBefore.Width);
    EXPECT_DOUBLE_EQ(Obj(fieldBarcode).Height, fieldBarcodeBefore.Height);
    EXPECT_EQ(Obj(fieldBarcode).Flag1, fieldBarcodeBefore.Flag1);
    EXPECT_EQ(Obj(rect), rectBefore);
    for (BoardLabel* handle : form->Board->lblHandle) EXPECT_TRUE(handle->isVisible());
}

TEST_F(TextPanelTest, WhileLoadingPropertiesThePanelAppliesNothing)
{
    const int text = Add(KindText, QStringLiteral("Hello"));
    Select(text);
    const ObjectRecord before = Obj(text);
    form->LoadingProps = true;
    form->PanelText->chkBold->setChecked(true);
    SetListIndex(form->cboFont, 4, ChangeEvent::Raise);
    SetListIndex(form->cboSize, 0, ChangeEvent::Raise);
    form->LoadingProps = false;
    EXPECT_EQ(Obj(text), before);
    EXPECT_FALSE(gModified);
}

TEST_F(TextPanelTest, TypeAheadCompletesTheFamilyAndLeavingTheListAppliesIt)
{
    // Two families whose names begin with "tim", after others, as a system may list them.
    form->cboFont->addItem(QStringLiteral("Timberline Sans"));
    form->cboFont->addItem(QStringLiteral("TIMES Test"));
    const int text = Add(KindText, QStringLiteral("Hello"));
    QTest::mouseClick(form->cmdTools[3], Qt::LeftButton);   // the text panel with its font lists
    ASSERT_TRUE(form->cboFont->isVisible());
    Select(text);
    form->cboFont->setFocus();
    QApplication::processEvents();
    form->cboFont->lineEdit()->selectAll();
    QTest::keyClicks(form->cboFont, QStringLiteral("tim"));
    // The typed letters stay as typed, the rest of the family is completed.
    EXPECT_EQ(form->cboFont->currentText(), QStringLiteral("timberline Sans"));
    EXPECT_NE(Obj(text).FontName, QStringLiteral("Timberline Sans")) << "typing only changes the text";
    form->txtSetFocus0->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(Obj(text).FontName, QStringLiteral("Timberline Sans"));
    EXPECT_TRUE(gModified);
}

TEST_F(TextPanelTest, SelectFontAndSizeInList)
{
    const int text = Add(KindText, QStringLiteral("Hello"), 0, 12);
    Select(text);
    const QString family = Font(2);
    panel().SelectFontInList(family.toLower() == family ? family.toUpper() : family.toLower());
    EXPECT_NE(Obj(text).FontName, family) << "the name must be equal, case and all";
    panel().SelectFontInList(family);
    EXPECT_EQ(Obj(text).FontName, family);
    gModified = false;
    panel().SelectSizeInList(QStringLiteral("15"));
    EXPECT_EQ(form->cboSize->currentText(), QStringLiteral("15"));
    EXPECT_DOUBLE_EQ(Obj(text).FontSize, 12) << "a size the list lacks applies nothing by itself";
    EXPECT_FALSE(gModified);
    panel().SelectSizeInList(QStringLiteral("16"));
    EXPECT_DOUBLE_EQ(Obj(text).FontSize, 16);
}

TEST_F(TextPanelTest, AlignmentAndColourTouchOnlyASingleText)
{
    const int text = Add(KindText, QStringLiteral("Hello"));
    const int field = Add(KindDataField, QStringLiteral("Name"));
    Select(text);
    QTest::mouseClick(form->PanelText->cmdAlign[2], Qt::LeftButton);
    EXPECT_EQ(Obj(text).Style, 2);
    EXPECT_TRUE(gModified);
    dialogs->colorAnswers.push_back(0x0000FF);
    QTest::mouseClick(form->PanelText->cmdTextColor, Qt::LeftButton);
    EXPECT_EQ(Obj(text).Color, 0x0000FFu);
    EXPECT_EQ(form->Board->lblHold(text)->ForeColor(), 0x0000FFu);
    EXPECT_EQ(SwatchColor(form->PanelText->lblTextColor), 0x0000FFu);

    // A data field: only the swatch changes.
    Select(field);
    gModified = false;
    const ObjectRecord before = Obj(field);
    QTest::mouseClick(form->PanelText->cmdAlign[1], Qt::LeftButton);
    dialogs->colorAnswers.push_back(0x00FF00);
    QTest::mouseClick(form->PanelText->cmdTextColor, Qt::LeftButton);
    EXPECT_EQ(Obj(field), before);
    EXPECT_FALSE(gModified);
    EXPECT_EQ(SwatchColor(form->PanelText->lblTextColor), 0x00FF00u);
    // A cancelled dialog changes nothing.
    Select(text);
    gModified = false;
    dialogs->colorAnswers.push_back(std::nullopt);
    QTest::mouseClick(form->PanelText->cmdTextColor, Qt::LeftButton);
    EXPECT_EQ(Obj(text).Color, 0x0000FFu);
    EXPECT_EQ(SwatchColor(form->PanelText->lblTextColor), 0x00FF00u);
    EXPECT_FALSE(gModified);
}
