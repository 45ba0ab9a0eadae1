// The tool palette: what each button brings to the front, where the font lists go, the tool
// it arms and the pointer; the defaults for new barcodes and texts; the press-and-hold that
// opens the zoom fly-out; the shape buttons, the field list and the picture dialog.
#include "app/StatusBar.h"
#include "editing/PanelFixture.h"
#include "editing/PicturePanel.h"
#include "editing/ToolPalette.h"
#include "platform/AnsiText.h"
#include "platform/Twips.h"
#include "support/TestEnvironment.h"
#include "merge/MergePanel.h"
#include "printing/layouts/LabelLayoutPanel.h"
#include "editing/BarcodePanel.h"
#include "editing/DrawingPanel.h"
#include "editing/TextPanel.h"

#include <QDir>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

namespace {

class ToolPaletteTest : public PanelTest {
protected:
    void Click(int index) { QTest::mouseClick(form->cmdTools[static_cast<size_t>(index)], Qt::LeftButton); }
    QWidget* Front() const { return form->FrontPanel(); }
    // Where the font list stands in the strip, twips.
    QPoint FontListAt() const { return form->cboFont->pos(); }
};

QString WriteJpeg(const QString& folder, const QString& name, int w, int h, int dotsPerMetre)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    if (dotsPerMetre > 0) {
        image.setDotsPerMeterX(dotsPerMetre);
        image.setDotsPerMeterY(dotsPerMetre);
    }
    const QString path = folder + QLatin1Char('/') + name;
    EXPECT_TRUE(image.save(path, "JPEG"));
    return path;
}

}  // namespace

TEST_F(ToolPaletteTest, EachButtonBringsItsPanelPlacesTheFontListsAndArmsItsTool)
{
    QTemporaryDir dir;
    const QString picture = WriteJpeg(dir.path(), QStringLiteral("photo.jpg"), 200, 100, 0);
    struct Case {
        int index;
        QWidget* panel;
        bool fontLists;
        QPoint fontAt;     // twips of the strip, when shown
        int16_t tool;
        int16_t pointer;   // ToolPointer
        int16_t window;    // the window's pointer after the click
    };
    const Case cases[] = {
        {0, form->PanelLayout, false, {}, ToolSelect, 0, 0},
        {1, form->PanelBarcode, true, {7250, 290}, ToolSelect, 0, 0},
        {2, form->PanelPicture, false, {}, ToolPicture, 2, 0},
        {3, form->PanelText, true, {8950, 290}, ToolText, 3, 0},
        {4, form->PanelDrawing, false, {}, ToolText, 3, 0},   // leaves the tool armed before
        {5, form->PanelDrawing, false, {}, ToolZoomIn, 99, 99},
        {7, form->PanelMerge, true, {}, ToolSelect, 0, 0},
        {6, form->PanelMerge, true, {}, ToolZoomOut, 99, 99},   // the lists stay as they were
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        if (c.index == 2) dialogs->fileAnswers.push_back(picture);
        form->SetMousePointer(0);
        Click(c.index);
        EXPECT_EQ(Front(), c.panel);
        EXPECT_EQ(form->cboFont->isVisible(), c.fontLists);
        EXPECT_EQ(form->cboSize->isVisible(), c.fontLists);
        if (c.fontLists && c.fontAt != QPoint()) {
            EXPECT_EQ(FontListAt(), QPoint(TwipsToPixelsRounded(c.fontAt.x()), TwipsToPixelsRounded(c.fontAt.y())));
        }
        if (c.fontLists) {
            EXPECT_EQ(form->cboSize->x(), form->cboFont->x());
            EXPECT_EQ(form->cboSize->y() - form->cboFont->y(), TwipsToPixelsRounded(360));
        }
        EXPECT_EQ(form->ActiveTool, c.tool);
        EXPECT_EQ(form->ToolPointer, c.pointer);
        EXPECT_EQ(form->MousePointer, c.window);
        EXPECT_EQ(form->cursor().shape(), c.window == 99 ? Qt::BitmapCursor : Qt::ArrowCursor);
        EXPECT_FALSE(form->Board->picMag->isVisible());
    }
    // The picture button showed the chosen file.
    EXPECT_EQ(form->PanelPicture->PictureFile, picture);
    EXPECT_EQ(form->PanelPicture->lblGraphicFName->text(), picture);
}

TEST_F(ToolPaletteTest, BarcodeAndTextButtonsTakeTheTopmostObjectOrTheDefaults)
{
    gSettings.DefFontName = form->cboFont->itemText(1).leftJustified(50);
    gSettings.DefBarcodeFontSize = 6;
    gSettings.DefFontSize = 11;
    gSettings.DefAlphaBarcode = 7;
    Click(1);
    EXPECT_EQ(form->cboFont->currentText(), form->cboFont->itemText(1));
    EXPECT_EQ(form->cboSize->currentText(), QStringLiteral("6"));
    EXPECT_EQ(form->PanelBarcode->cboBCode->currentIndex(), 7);
    Click(3);
    EXPECT_EQ(form->cboSize->currentText(), QStringLiteral("11"));

    // The topmost barcode and text: the size 6.5 stays as it is, 10.5 becomes 10.
    const int lowBarcode = Add(KindBarcode, QStringLiteral("1"), 3, 9);
    const int barcode = Add(KindBarcode, QStringLiteral("1"), 9, 6.5);
    const int text = Add(KindText, QStringLiteral("Hi"), 0, 10.5);
    Obj(barcode).setFontName(form->cboFont->itemText(2));
    Obj(lowBarcode).setFontName(form->cboFont->itemText(0));
    Obj(text).setFontName(form->cboFont->itemText(3));
    Click(1);
    EXPECT_EQ(form->cboFont->currentText(), form->cboFont->itemText(2));
    EXPECT_EQ(form->cboSize->currentText(), QStringLiteral("6.5"));
    EXPECT_EQ(form->PanelBarcode->cboBCode->currentIndex(), 9);
    Click(3);
    EXPECT_EQ(form->cboFont->currentText(), form->cboFont->itemText(3));
    EXPECT_EQ(form->cboSize->currentText(), QStringLiteral("10"));
    EXPECT_EQ(form->ActiveTool, ToolText);
    EXPECT_FALSE(gModified);

    // The whole part of a size is taken only where it is a number the size box can show.
    const struct { double size; const char* shown; } sizes[] = {
        {kMaxFontSize, "1000000"}, {0.5, "0"}, {0, "0"}, {1e308, "0"}, {-1e308, "0"},
    };
    for (const auto& c : sizes) {
        SCOPED_TRACE(c.size);
        Obj(text).FontSize = c.size;
        Click(3);
        EXPECT_EQ(form->cboSize->currentText(), QLatin1String(c.shown));
        EXPECT_EQ(Obj(text).FontSize, c.size);
    }
}

TEST_F(ToolPaletteTest, PreparingAPanelWithShiftHeldNeverWritesIntoTheSelection)
{
    const int text = Add(KindText, QStringLiteral("Hello"), 0, 20);
    const int barcode = Add(KindBarcode, QStringLiteral("12345"), 0, 8);
    Obj(barcode).setFontName(form->cboFont->itemText(4));
    Obj(text).setFontName(form->cboFont->itemText(5));
    SetText(form->PanelBarcode->txtBCodeData, QStringLiteral("12345"), ChangeEvent::Silent);
    SetListIndex(form->PanelBarcode->cboBCode, 2, ChangeEvent::Silent);
    for (int selection : {text, barcode}) {
        SCOPED_TRACE(selection);
        Select(selection);
        const ObjectTable before = form->Objects;
        gModified = false;
        form->ModifierDown = true;
        Click(1);
        Click(3);
        form->mnuFileImport_Click();
        form->ModifierDown = false;
        EXPECT_EQ(form->SelectedIndex, selection);
        EXPECT_EQ(form->Objects, before);
        EXPECT_FALSE(gModified);
    }
    // The barcode button still checks the data box against the symbology it prepares.
    EXPECT_TRUE(form->PanelBarcode->cmdBCode->isEnabled());
    // Without Shift the buttons end the selection.
    Select(text);
    Click(4);
    EXPECT_EQ(form->SelectedIndex, -1);
}

TEST_F(ToolPaletteTest, HoldingAZoomButtonOpensTheFlyOutAndItsReleaseArmsNothing)
{
    QToolButton* zoomOut = form->cmdTools[6];
    QToolButton* zoomIn = form->cmdTools[5];
    form->ActiveTool = ToolText;
    QTest::mousePress(zoomOut, Qt::LeftButton);
    QTest::qWait(260);
    // A loaded machine may deliver the third tick a little late, never early.
    for (int waited = 0; !form->Board->picMag->isVisible() && waited < 2000; waited += 10) QTest::qWait(10);
    EXPECT_TRUE(form->Board->picMag->isVisible());
    EXPECT_EQ(form->ActiveTool, ToolSelect);
    EXPECT_EQ(form->ToolPointer, 0);
    EXPECT_EQ(form->Palette->HoldTicks, 1000);
    EXPECT_FALSE(form->Palette->tmrButtons->isActive());
    // Beside the palette, at the middle of the Zoom In button.
    EXPECT_EQ(form->Board->picMag->x(), form->picTools->x() + form->picTools->width());
    EXPECT_EQ(form->Board->picMag->y(), form->picTools->y() + zoomIn->y() + zoomIn->height() / 2);
    QTest::mouseRelease(zoomOut, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(form->ActiveTool, ToolSelect);
    EXPECT_TRUE(form->Board->picMag->isVisible());

    // The keyboard arms the tool whatever the last hold was.
    zoomIn->setFocus();
    QTest::keyClick(zoomIn, Qt::Key_Space);
    EXPECT_EQ(form->ActiveTool, ToolZoomIn);
    EXPECT_EQ(form->ToolPointer, 99);
    EXPECT_FALSE(form->Board->picMag->isVisible());
    QTest::qWait(0);
    QTest::keyClick(zoomOut, Qt::Key_Space);
    EXPECT_EQ(form->ActiveTool, ToolZoomOut);

    // A short press arms zoom in and opens nothing.
    form->ActiveTool = ToolSelect;
    QTest::mousePress(zoomIn, Qt::LeftButton);
    QTest::qWait(2 * ToolPalette::kTickMs - 40);
    QTest::mouseRelease(zoomIn, Qt::LeftButton);
    EXPECT_EQ(form->ActiveTool, ToolZoomIn);
    EXPECT_FALSE(form->Board->picMag->isVisible());
    EXPECT_LT(form->Palette->HoldTicks, 3);
    QTest::qWait(3 * ToolPalette::kTickMs);
    EXPECT_EQ(form->ActiveTool, ToolZoomIn) << "the timer stops with the release";
}

TEST_F(ToolPaletteTest, ShapeButtonsAndTheFieldListArmWithoutTouchingThePanelOrSelection)
{
    Click(4);
    const int text = Add(KindText, QStringLiteral("Hi"));
    Select(text);
    struct Case {
        QToolButton* DrawingPanel::*button;
        int16_t tool;
    };
    const Case cases[] = {{&DrawingPanel::cmdLine, ToolLine}, {&DrawingPanel::cmdRect, ToolRectangle},
                          {&DrawingPanel::cmdRoundRect, ToolRoundedRectangle}, {&DrawingPanel::cmdEllipse, ToolEllipse}};
    for (const Case& c : cases) {
        QTest::mouseClick(form->PanelDrawing->*c.button, Qt::LeftButton);
        EXPECT_EQ(form->ActiveTool, c.tool);
        EXPECT_EQ(form->ToolPointer, 2);
        EXPECT_EQ(form->SelectedIndex, text);
        EXPECT_EQ(Front(), form->PanelDrawing);
    }
    // The barcode button leaves a tool armed before as it was.
    Click(1);
    EXPECT_EQ(form->ActiveTool, ToolEllipse);

    form->PanelMerge->lstFields->addItems({QStringLiteral("Name"), QStringLiteral("Town")});
    form->PanelMerge->lstFields->setCurrentRow(1);
    QListWidgetItem* item = form->PanelMerge->lstFields->item(1);
    const QPoint at = form->PanelMerge->lstFields->visualItemRect(item).center();
    QTest::mouseClick(form->PanelMerge->lstFields->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(form->PanelMerge->lstFields->viewport(), Qt::LeftButton, {}, at);
    EXPECT_EQ(form->ActiveTool, ToolDataField);
    EXPECT_EQ(form->ToolPointer, 99);
    EXPECT_EQ(form->MousePointer, 99);
}

TEST_F(ToolPaletteTest, ThePictureDialogGivesNaturalSizesAndACancelGoesBackToTheSelectTool)
{
    QTemporaryDir dir;
    // 300 dpi: 600 x 300 pixels are 2 x 1 inches; without a resolution 96 dpi.
    const QString sharp = WriteJpeg(dir.path(), QStringLiteral("SHARP.JPG"), 600, 300, 11811);
    const QString plain = WriteJpeg(dir.path(), QStringLiteral("plain.jpeg"), 96, 48, 0);
    const QString broken = dir.path() + QStringLiteral("/broken.gif");
    {
        QFile f(broken);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("GIF89a not really");
    }
    struct Case {
        QString file;
        const char* width;
        const char* height;
    };
    const Case cases[] = {{sharp, "5080", "2540"}, {plain, "2540", "1270"}, {broken, "", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        dialogs->fileAnswers.push_back(c.file);
        Click(2);
        EXPECT_EQ(dialogs->shown.back().filter, QStringLiteral("All Picture Formats |*.jpg;*.jpeg;*.wmf;*.gif"));
        EXPECT_TRUE(dialogs->shown.back().extensionsInAnyCase);
        EXPECT_EQ(form->PanelPicture->PictureFile, c.file);
        EXPECT_EQ(form->PanelPicture->lblGraphicFName->text(), c.file);
        EXPECT_EQ(form->PanelPicture->lblGraphicX->text(), QString::fromLatin1(c.width));
        EXPECT_EQ(form->PanelPicture->lblGraphicY->text(), QString::fromLatin1(c.height));
        EXPECT_EQ(form->ActiveTool, ToolPicture);
        EXPECT_EQ(form->ToolPointer, 2);
    }
    // Cancelled: the select tool, and the last picture, its name and sizes stay.
    dialogs->fileAnswers.push_back(sharp);
    Click(2);
    dialogs->fileAnswers.push_back(std::nullopt);
    Click(2);
    EXPECT_EQ(form->ActiveTool, ToolSelect);
    EXPECT_EQ(form->ToolPointer, 0);
    EXPECT_EQ(form->PanelPicture->PictureFile, sharp);
    EXPECT_EQ(form->PanelPicture->lblGraphicX->text(), QStringLiteral("5080"));
    EXPECT_EQ(Front(), form->PanelPicture);
}

TEST(AnyCaseFilter, SpellsOutEveryLetterOfTheExtensionsOnly)
{
    EXPECT_EQ(AnyCaseFilter(QStringLiteral("All Picture Formats (*.jpg *.gif)")),
              QStringLiteral("All Picture Formats (*.[jJ][pP][gG] *.[gG][iI][fF])"));
    EXPECT_EQ(AnyCaseFilter(QStringLiteral("Project (*.pmp);;Any (*.*)")), QStringLiteral("Project (*.[pP][mM][pP]);;Any (*.*)"));
    EXPECT_EQ(AnyCaseFilter(QStringLiteral("Data (*.mp3)")), QStringLiteral("Data (*.[mM][pP]3)"));
}

TEST_F(ToolPaletteTest, PanelsAndTheStatusBarGiveTheArrowBack)
{
    QTest::mouseClick(form->cmdTools[5], Qt::LeftButton);
    ASSERT_EQ(form->MousePointer, 99);
    for (QWidget* area : std::initializer_list<QWidget*>{form->picTools, form->sB1, form->picFunctions}) {
        form->SetMousePointer(99);
        QTest::mouseMove(area, QPoint(2, area->height() - 2));
        QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), area->mapToGlobal(QPointF(2, 2)), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(area, &move);
        EXPECT_EQ(form->MousePointer, 0) << area->objectName().toStdString();
        EXPECT_EQ(form->cursor().shape(), Qt::ArrowCursor);
    }
    // The armed tool stays armed: only the pointer changes.
    EXPECT_EQ(form->ActiveTool, ToolZoomIn);
    EXPECT_EQ(form->ToolPointer, 99);
}
