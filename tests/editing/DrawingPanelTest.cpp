// The drawing panel: weight, transparency, the colour buttons and the swatches, applied to a
// selected line or shape, and otherwise to the panel only.
#include "editing/DrawingPanel.h"
#include "editing/PanelFixture.h"
#include "platform/Controls.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

namespace {

class DrawingPanelTest : public PanelTest {
protected:
    void ClickSwatch(QLabel* swatch) { QTest::mouseClick(swatch, Qt::LeftButton); }
};

}  // namespace

TEST_F(DrawingPanelTest, FillSwatchOnAShapeWithoutFillUnticksTransparencyFirst)
{
    const int rect = Add(KindRectangle, {}, 1, 0, -1);
    Select(rect);
    form->LoadingProps = true;
    form->PanelDrawing->chkTransparent->setChecked(true);
    form->LoadingProps = false;
    ClickSwatch(form->PanelDrawing->lblBCol[2]);
    EXPECT_EQ(SwatchColor(form->PanelDrawing->lblBCol[6]), 0x999999u);
    EXPECT_FALSE(form->PanelDrawing->chkTransparent->isChecked());
    EXPECT_EQ(Obj(rect).Extra, 0x999999);
    EXPECT_TRUE(gModified);
    // A filled one takes the new fill at once.
    ClickSwatch(form->PanelDrawing->lblBCol[4]);
    EXPECT_EQ(Obj(rect).Extra, 0x333333);
    // Ticking "Make Transparent" takes the fill away; unticking gives the current one back.
    form->PanelDrawing->chkTransparent->setChecked(true);
    EXPECT_EQ(Obj(rect).Extra, -1);
    form->PanelDrawing->chkTransparent->setChecked(false);
    EXPECT_EQ(Obj(rect).Extra, 0x333333);
    ClickSwatch(form->PanelDrawing->lblFCol[1]);
    EXPECT_EQ(Obj(rect).Color, 0xCCCCCCu);
    EXPECT_EQ(SwatchColor(form->PanelDrawing->lblFCol[6]), 0xCCCCCCu);
    SetListIndex(form->PanelDrawing->cboWeight, 0, ChangeEvent::Raise);
    EXPECT_EQ(Obj(rect).Style, 0);
}

TEST_F(DrawingPanelTest, WithNothingSelectedOnlyThePanelChanges)
{
    const int rect = Add(KindRectangle, {}, 1, 0, 0xFFFFFF);
    const ObjectRecord before = Obj(rect);
    ClickSwatch(form->PanelDrawing->lblBCol[2]);
    ClickSwatch(form->PanelDrawing->lblFCol[5]);
    form->PanelDrawing->chkTransparent->setChecked(true);
    SetListIndex(form->PanelDrawing->cboWeight, 5, ChangeEvent::Raise);
    dialogs->colorAnswers.push_back(0x123456);
    dialogs->colorAnswers.push_back(0x654321);
    QTest::mouseClick(form->PanelDrawing->cmdColor, Qt::LeftButton);
    QTest::mouseClick(form->PanelDrawing->cmdFColor, Qt::LeftButton);
    EXPECT_EQ(SwatchColor(form->PanelDrawing->lblBCol[6]), 0x123456u);
    EXPECT_EQ(SwatchColor(form->PanelDrawing->lblFCol[6]), 0x654321u);
    EXPECT_EQ(Obj(rect), before);
    EXPECT_FALSE(gModified);
}

TEST_F(DrawingPanelTest, ColourButtonsMarkTheDesignOnlyWhenTheyChangeAShape)
{
    const int text = Add(KindText, QStringLiteral("Hello"));
    const int ellipse = Add(KindEllipse, {}, 2, 0, 0xFFFFFF);
    Select(text);
    const ObjectRecord textBefore = Obj(text);
    dialogs->colorAnswers.push_back(0x00AA00);
    QTest::mouseClick(form->PanelDrawing->cmdColor, Qt::LeftButton);
    EXPECT_EQ(SwatchColor(form->PanelDrawing->lblBCol[6]), 0x00AA00u);
    EXPECT_EQ(Obj(text), textBefore);
    EXPECT_FALSE(gModified);
    ClickSwatch(form->PanelDrawing->lblBCol[1]);
    form->PanelDrawing->chkTransparent->setChecked(true);
    SetListIndex(form->PanelDrawing->cboWeight, 4, ChangeEvent::Raise);
    EXPECT_EQ(Obj(text), textBefore);
    EXPECT_FALSE(gModified);

    Select(ellipse);
    dialogs->colorAnswers.push_back(0x0000AA);
    QTest::mouseClick(form->PanelDrawing->cmdFColor, Qt::LeftButton);
    EXPECT_EQ(Obj(ellipse).Color, 0x0000AAu);
    EXPECT_TRUE(gModified);
    // A cancelled dialog leaves everything.
    gModified = false;
    dialogs->colorAnswers.push_back(std::nullopt);
    QTest::mouseClick(form->PanelDrawing->cmdColor, Qt::LeftButton);
    EXPECT_EQ(SwatchColor(form->PanelDrawing->lblBCol[6]), 0xCCCCCCu);
    EXPECT_FALSE(gModified);
}

TEST_F(DrawingPanelTest, ShowingAShapeWhileLoadingPropertiesChangesNothing)
{
    const int rect = Add(KindRectangle, {}, 3, 0, 0x00FF00);
    Select(rect);
    const ObjectRecord before = Obj(rect);
    form->LoadingProps = true;
    SetListIndex(form->PanelDrawing->cboWeight, 3, ChangeEvent::Raise);
    form->PanelDrawing->chkTransparent->setChecked(!form->PanelDrawing->chkTransparent->isChecked());
    form->LoadingProps = false;
    EXPECT_EQ(Obj(rect), before);
    EXPECT_FALSE(gModified);
    // The weight list takes no typing.
    form->PanelDrawing->cboWeight->setFocus();
    QTest::keyClicks(form->PanelDrawing->cboWeight, QStringLiteral("7"));
    EXPECT_EQ(form->PanelDrawing->cboWeight->currentIndex(), 3);
}
