// Showing the selected object's properties: the panel of its kind in front, its controls
// loaded from the record, the size boxes, and nothing written back.
#include "editing/EditingFixture.h"

#include "board/BoardControls.h"
#include "model/Globals.h"
#include "editing/EditingCommands.h"
#include "editing/BarcodePanel.h"
#include "editing/PicturePanel.h"
#include "editing/DrawingPanel.h"
#include "editing/TextPanel.h"
#include "editing/GroupPanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

class ObjectPropertiesTest : public EditingTest {
protected:
    // Shows the properties of object `index` of a label that holds these objects, and checks
    // that it changed no record and left the design unmodified.
    void Show(const ObjectTable& t, int index = 0)
    {
        Label(t);
        Select(index);
        form->LoadingProps = true;
        form->Editing->ShowObjectProperties();
        form->LoadingProps = false;
        EXPECT_EQ(form->Objects, t);
        EXPECT_FALSE(gModified);
        EXPECT_EQ(form->SkipDrawIndex, -1);
    }
    static ObjectRecord Barcode(int16_t type, const QString& data, double fontSize = 8)
    {
        ObjectRecord r = Box(QString(), 10, 10, 30, 12);
        r.Kind = KindBarcode;
        r.Style = type;
        r.setText(data);
        r.setFontName(QStringLiteral("Liberation Sans"));
        r.FontSize = fontSize;
        r.Extra = 0;
        return r;
    }
    static QColor Bgr(uint32_t c) { return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)); }
    QString Size() const { return form->cboSize->currentText(); }
};

TEST_F(ObjectPropertiesTest, ABarcodeFillsItsPanel)
{
    ObjectRecord b = Barcode(BarcodeCode39, QStringLiteral(" ABC123 "));
    b.Flag1 = true;
    Show({b});
    EXPECT_EQ(form->FrontPanel(), form->PanelBarcode);
    EXPECT_EQ(form->PanelBarcode->cboBCode->currentIndex(), BarcodeCode39);
    EXPECT_EQ(form->PanelBarcode->txtBCodeData->text(), "ABC123");
    EXPECT_EQ(form->PanelBarcode->chkPriCharacter->checkState(), Qt::Checked);
    EXPECT_TRUE(form->PanelBarcode->cmdBCode->isEnabled());
    EXPECT_EQ(form->cboFont->currentText(), "Liberation Sans");
    EXPECT_FALSE(form->cboFont->isHidden());
    EXPECT_FALSE(form->cboSize->isHidden());
    EXPECT_EQ(form->cboSize->x(), form->cboFont->x());
    EXPECT_GT(form->cboSize->y(), form->cboFont->y());
    EXPECT_TRUE(dialogs->messages().isEmpty());
}

TEST_F(ObjectPropertiesTest, TheSizeListFollowsTheRuleOfTheKind)
{
    struct Row {
        bool barcode;
        double size;
        const char* shown;
    };
    // The list runs 6 to 14, then 16 to 48 in steps of 2. A barcode takes the first entry
    // at or above its size; a text the entry of its whole points, else its own size as text.
    const Row rows[] = {{true, 15, "16"},  {true, 11.5, "11"}, {true, 50, "9"},
                        {false, 15, "15"}, {false, 10.5, "10"}, {false, 11.5, "11"}, {false, 15.5, "15.5"}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.size);
        form->cboSize->setCurrentIndex(3);   // "9"
        ObjectRecord o = r.barcode ? Barcode(BarcodeCode128B, QStringLiteral("AB"), r.size) : Text(QStringLiteral("Hi"));
        o.FontSize = r.size;
        Show({o});
        EXPECT_EQ(Size(), QString::fromLatin1(r.shown));
    }
}

TEST_F(ObjectPropertiesTest, StoredDataTheTypeRefusesAreReported)
{
    Show({Barcode(BarcodeEan13, QStringLiteral("12AB"))});
    EXPECT_EQ(dialogs->messages(),
              QStringList{"The following characters AB are not allowed in the EAN-13 barcode format"});
    EXPECT_FALSE(form->PanelBarcode->cmdBCode->isEnabled());
    dialogs->shown.clear();
    Show({Barcode(BarcodeEan8, QStringLiteral("123456789"))});
    EXPECT_EQ(dialogs->messages(), QStringList{"The barcode 123456789 is too long for this format"});
}

TEST_F(ObjectPropertiesTest, ATextBecomesItsOwnEditor)
{
    ObjectRecord t = Text(QStringLiteral("  Hello  "));
    t.Flag1 = true;
    t.Color = 0x0000FF;
    Show({t});
    EXPECT_EQ(form->FrontPanel(), form->PanelText);
    EXPECT_EQ(form->Board->txtTool->text(), "Hello");
    EXPECT_TRUE(form->Board->txtTool->hasFocus());
    EXPECT_EQ(form->Board->txtTool->cursorPosition(), 5);
    EXPECT_EQ(form->PanelText->chkBold->checkState(), Qt::Checked);
    EXPECT_EQ(form->PanelText->chkItalic->checkState(), Qt::Unchecked);
    EXPECT_EQ(form->PanelText->lblTextColor->palette().color(QPalette::Window), Bgr(0x0000FF));
    BoardLabel* hit = form->Board->lblHold(0);
    EXPECT_EQ(hit->Caption(), "Hello");
    EXPECT_TRUE(hit->isVisible());
    EXPECT_EQ(hit->ForeColor(), 0x0000FFu);
    EXPECT_TRUE(hit->captionFont().bold());
    EXPECT_TRUE(form->Board->shpBox->isVisible());
}

TEST_F(ObjectPropertiesTest, ShapesShowPenAndFill)
{
    ObjectRecord filled = Box(QStringLiteral("F"));
    filled.Extra = 0x00FF00;
    filled.Color = 0x123456;
    filled.Style = 3;
    ObjectRecord clear = Box(QStringLiteral("C"));
    clear.Kind = KindEllipse;
    Show({clear, filled}, 1);
    EXPECT_EQ(form->FrontPanel(), form->PanelDrawing);
    EXPECT_EQ(form->PanelDrawing->chkTransparent->checkState(), Qt::Unchecked);
    EXPECT_EQ(form->PanelDrawing->lblBCol[6]->palette().color(QPalette::Window), Bgr(0x00FF00));
    EXPECT_EQ(form->PanelDrawing->lblFCol[6]->palette().color(QPalette::Window), Bgr(0x123456));
    EXPECT_EQ(form->PanelDrawing->cboWeight->currentIndex(), 3);
    EXPECT_TRUE(form->cboFont->isHidden());
    EXPECT_TRUE(form->cboSize->isHidden());
    // A transparent shape ticks the box and leaves the last fill colour shown.
    Show({clear, filled}, 0);
    EXPECT_EQ(form->PanelDrawing->chkTransparent->checkState(), Qt::Checked);
    EXPECT_EQ(form->PanelDrawing->lblBCol[6]->palette().color(QPalette::Window), Bgr(0x00FF00));
}

TEST_F(ObjectPropertiesTest, APictureShowsItsFileAndNaturalSize)
{
    QImage img(96, 48, QImage::Format_RGB32);
    img.fill(Qt::blue);
    const QString path = PathIn(QStringLiteral("p.bmp"));
    ASSERT_TRUE(img.save(path));
    Show({Picture(path)});
    EXPECT_EQ(form->FrontPanel(), form->PanelPicture);
    EXPECT_EQ(form->PanelPicture->lblGraphicFName->text(), path);
    EXPECT_EQ(form->PanelPicture->lblGraphicX->text(), "2540");
    EXPECT_EQ(form->PanelPicture->lblGraphicY->text(), "1270");
    EXPECT_TRUE(form->cboFont->isHidden());
}

TEST_F(ObjectPropertiesTest, ADataFieldKeepsThePanelInFront)
{
    Show({Barcode(BarcodeCode39, QStringLiteral("A"))});
    ObjectRecord field = Text(QStringLiteral("Name"), 4, 6);
    field.Kind = KindDataField;
    Show({field});
    EXPECT_EQ(form->FrontPanel(), form->PanelBarcode);
    EXPECT_EQ(form->Board->txtDSize[0]->text(), "4.00");
    EXPECT_EQ(form->Board->txtDSize[1]->text(), "6.00");
    EXPECT_EQ(form->Board->txtDSize[2]->text(), "20.00");
}

TEST_F(ObjectPropertiesTest, TheSizeBoxesShowTheDisplayUnit)
{
    ObjectRecord b = Box(QStringLiteral("A"), 25.4f, 12.7f, 50.8, 2.54);
    Show({b});
    EXPECT_EQ(form->Board->txtDSize[0]->text(), "25.40");
    form->UnitDivisor = 25.4;
    Show({b});
    const QStringList inches{"1.00", "0.50", "2.00", "0.10"};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(form->Board->txtDSize[i]->text(), inches[i]);
    form->UnitDivisor = 1.0;
}

TEST_F(ObjectPropertiesTest, WithACreationToolArmedNothingChanges)
{
    Show({Box(QStringLiteral("A"))});
    form->ActiveTool = ToolRectangle;
    QWidget* front = form->FrontPanel();
    // The board shows the new selection as stored; the properties change nothing of it.
    Label({Text(QStringLiteral("T"), 30, 30)});
    Select(0);
    const QString box0 = form->Board->txtDSize[0]->text();
    EXPECT_EQ(box0, QStringLiteral("30.00"));
    form->LoadingProps = true;
    form->Editing->ShowObjectProperties();
    form->LoadingProps = false;
    EXPECT_EQ(form->FrontPanel(), front);
    EXPECT_EQ(form->Board->txtDSize[0]->text(), box0);
    form->ActiveTool = ToolSelect;
}

}  // namespace
