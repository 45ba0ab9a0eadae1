#include "MainWindowFixture.h"

#include "app/ProgramSettingsFile.h"
#include "model/LabelLayout.h"
#include "model/ProgramSettings.h"
#include "printing/layouts/LabelLayoutFile.h"
#include "model/MergeGlobals.h"
#include "model/SerialGlobals.h"
#include "app/StartUp.h"
#include "model/Globals.h"
#include "merge/MergePanel.h"
#include "printing/layouts/LabelLayoutPanel.h"
#include "editing/EditingCommands.h"
#include "editing/BarcodePanel.h"
#include "editing/DrawingPanel.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>

#include <cmath>

namespace {

QStringList Entries(const QComboBox* c)
{
    QStringList l;
    for (int i = 0; i < c->count(); ++i) l << c->itemText(i);
    return l;
}

uint32_t BackColor(const QLabel* l)
{
    const QColor c = l->palette().color(QPalette::Window);
    return static_cast<uint32_t>(c.red()) | (c.green() << 8) | (c.blue() << 16);
}

}  // namespace

TEST_F(MainWindowTest, StartUpFillsEveryListAsTheDesignHasThem)
{
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Pelmora [untitled]"));

    const QStringList zoom = Entries(form->Board->cboZoom);
    ASSERT_EQ(zoom.size(), 28);
    EXPECT_EQ(zoom.first(), QStringLiteral("20%"));
    EXPECT_EQ(zoom.at(13), QStringLiteral("150%"));
    EXPECT_EQ(zoom.at(14), QStringLiteral("175%"));
    EXPECT_EQ(zoom.at(17), QStringLiteral("250%"));
    EXPECT_EQ(zoom.at(18), QStringLiteral("300%"));
    EXPECT_EQ(zoom.last(), QStringLiteral("750%"));
    EXPECT_EQ(form->Board->cboZoom->currentIndex(), 8);
    EXPECT_EQ(form->Board->cboZoom->currentText(), QStringLiteral("100%"));
    EXPECT_DOUBLE_EQ(form->Zoom, 1.0);

    const QStringList sizes = Entries(form->cboSize);
    ASSERT_EQ(sizes.size(), 26);
    EXPECT_EQ(sizes.first(), QStringLiteral("6"));
    EXPECT_EQ(sizes.at(8), QStringLiteral("14"));
    EXPECT_EQ(sizes.at(9), QStringLiteral("16"));
    EXPECT_EQ(sizes.last(), QStringLiteral("48"));
    EXPECT_EQ(form->cboSize->currentText(), QStringLiteral("12"));

    const QStringList weights = Entries(form->PanelDrawing->cboWeight);
    ASSERT_EQ(weights.size(), 11);
    EXPECT_EQ(weights.first(), QStringLiteral("0"));
    EXPECT_EQ(weights.last(), QStringLiteral("10"));
    EXPECT_EQ(form->PanelDrawing->cboWeight->currentIndex(), 1);

    const QStringList symbologies = Entries(form->PanelBarcode->cboBCode);
    EXPECT_EQ(symbologies, (QStringList{"UPC-A", "UPC-E", "EAN-13", "EAN-8", "Code 2 of 5", "Interleaved 2 of 5",
                                        "Code 128-A", "Code 128-B", "Code 128-C", "Code 39", "Code 39 Extended",
                                        "Codabar", "PostNet", "Royal Mail CBC"}));
    EXPECT_EQ(form->PanelBarcode->cboBCode->currentIndex(), -1);
    // The data field's barcode menu offers the same types, in the same order.
    QStringList fieldBarcodes;
    for (QAction* a : form->Editing->mnuFieldBC->actions()) fieldBarcodes << a->text();
    EXPECT_EQ(fieldBarcodes, symbologies);

    EXPECT_EQ(Entries(form->PanelMerge->cboImportType), (QStringList{"Microsoft Access 97 Database", "Comma Separated Text File",
                                                         "Tab Delimited Text File"}));
    EXPECT_EQ(form->PanelMerge->cboImportType->currentIndex(), -1);

    for (int i = 0; i <= 5; ++i) {
        const uint32_t c = 255 - 51 * i;
        EXPECT_EQ(BackColor(form->PanelDrawing->lblFCol[i]), c | (c << 8) | (c << 16)) << i;
        EXPECT_EQ(BackColor(form->PanelDrawing->lblBCol[i]), c | (c << 8) | (c << 16)) << i;
    }
    EXPECT_EQ(BackColor(form->PanelDrawing->lblFCol[6]), 0x000000u);
    EXPECT_EQ(BackColor(form->PanelDrawing->lblBCol[6]), 0xFFFFFFu);

    // The font list is sorted, and the default "Arial" is shown by the family that the
    // system uses for it when Arial itself is not installed.
    const QStringList fonts = Entries(form->cboFont);
    ASSERT_FALSE(fonts.isEmpty());
    for (int i = 1; i < fonts.size(); ++i)
        EXPECT_LE(QString::compare(fonts[i - 1], fonts[i], Qt::CaseInsensitive), 0) << fonts[i].toStdString();
    const QString expected = fonts.contains(QStringLiteral("Arial")) ? QStringLiteral("Arial")
                                                                      : QFontInfo(QFont(QStringLiteral("Arial"))).family();
    EXPECT_EQ(form->cboFont->currentText(), expected);
    EXPECT_TRUE(form->cboFont->isHidden());
    EXPECT_TRUE(form->cboSize->isHidden());

    // The default layout is chosen and shown.
    EXPECT_GE(form->PanelLayout->cboLabelLayout->currentIndex(), 0);
    EXPECT_GT(gLabelWidth, 0.0);
    EXPECT_FALSE(form->PanelLayout->txtLabLayout[0]->text().isEmpty());
}

TEST_F(MainWindowTest, StartUpSetsMenusViewAndDesignState)
{
    // The built-in zone of 2.0 mm checks "2.0 mm" and nothing else.
    for (int i = 0; i < 7; ++i) EXPECT_EQ(form->mnuMagRule[i]->isChecked(), i == 3) << i;
    EXPECT_EQ(form->mnuMagRule[3]->text(), QStringLiteral("2.0 mm"));
    EXPECT_TRUE(form->mnuUnitMM->isChecked());
    EXPECT_FALSE(form->mnuUnitIn->isChecked());
    EXPECT_TRUE(form->mnuFileRulers->isChecked());
    EXPECT_TRUE(form->mnuOptXHair->isChecked());
    EXPECT_DOUBLE_EQ(form->UnitDivisor, 1.0);
    EXPECT_DOUBLE_EQ(gRulerStep, 1.0);

    for (QAction* a : {form->mnuUndo, form->mnuEditCopy, form->mnuEditCut, form->mnuAHoriz, form->mnuArrangeBTF,
                       form->mnuArrangeSTB, form->mnuEditPaste, form->mnuArrAlign->menuAction(),
                       form->mnuArrSize->menuAction()})
        EXPECT_FALSE(a->isEnabled()) << a->text().toStdString();
    EXPECT_TRUE(form->mnuEditSelectAll->isEnabled());

    // The popup menus are not on the menu bar.
    const QList<QAction*> bar = form->menuBar()->actions();
    for (QMenu* m : {form->Editing->mnuFields, form->Editing->mnuDrawing, form->Editing->mnuGraphic, form->Editing->mnuText})
        EXPECT_FALSE(bar.contains(m->menuAction()));
    QStringList titles;
    for (QAction* a : bar) titles << a->text();
    EXPECT_EQ(titles, (QStringList{"&File", "&Edit", "&Arrange", "&Options", "&Help"}));

    // Cross hairs: ticked box, both lines shown and collapsed at the corner.
    EXPECT_TRUE(form->chkXHair->isChecked());
    EXPECT_TRUE(form->CrossHairsChecked);
    EXPECT_FALSE(form->Board->HairX->isHidden());
    EXPECT_FALSE(form->Board->HairY->isHidden());
    EXPECT_EQ(form->Board->HairX->X2(), 0.0f);
    EXPECT_EQ(form->Board->HairY->Y2(), 0.0f);

    EXPECT_EQ(form->ObjectUpper(), -1);
    EXPECT_EQ(form->SelectedIndex, -1);
    EXPECT_EQ(form->GroupUpper, -1);
    EXPECT_EQ(form->SkipDrawIndex, -1);
    EXPECT_EQ(form->MagLineX, -1.0);
    EXPECT_EQ(form->ActiveTool, ToolSelect);
    EXPECT_EQ(gMergeFieldUpper, -1);
    EXPECT_FALSE(gModified);
    EXPECT_TRUE(form->ProjectPath.isEmpty());

    EXPECT_EQ(gSerialNumber, 1001);
    EXPECT_EQ(gSerialIncrement, 1);
    EXPECT_EQ(gSerialBarcodeType, 6);
    EXPECT_EQ(gSerialBarcodeWidth, 35.0);
    EXPECT_EQ(gSerialBarcodeHeight, 15.0);
    EXPECT_TRUE(gSerialPrintText);
    EXPECT_TRUE(gSerialPrefix.isEmpty());
}

TEST(MagneticZoneItem, HalfwayZonesRoundToTheEvenItem)
{
    struct Case { double zone; int item; };
    const Case cases[] = {{2.0, 3}, {0.75, 0}, {1.25, 2}, {0.5, 0}, {3.5, 6}, {4.0, -1}, {0.0, -1}, {0.25, 0}, {3.75, 6}, {3.8, -1}, {std::nan(""), -1}, {1e300, -1}};
    for (const Case& c : cases) EXPECT_EQ(MagneticZoneItem(c.zone), c.item) << c.zone;
}

TEST_F(MainWindowTest, FirstActivationPaintsOnceAndLaterOnesNothing)
{
    EXPECT_EQ(gRenderLabelPasses, 0);
    EXPECT_FALSE(form->FormActivated);
    ShowAndActivate();
    QApplication::processEvents();
    EXPECT_TRUE(form->FormActivated);
    EXPECT_EQ(gRenderLabelPasses, 1);

    // The layout panel came to the front of the strip at its common place.
    QWidget* top = nullptr;
    for (QObject* o : form->picFunctions->children())
        if (auto* w = qobject_cast<QWidget*>(o); w && w->y() == 0 && w->width() > 500) top = w;
    EXPECT_EQ(top, form->PanelLayout);
    EXPECT_EQ(form->PanelLayout->pos(), QPoint(3, 0));

    // Another window takes the activation and gives it back: nothing is painted or moved.
    form->PanelLayout->move(100, 0);
    form->PanelLayout->lower();
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    QApplication::processEvents();
    EXPECT_EQ(gRenderLabelPasses, 1);
    EXPECT_EQ(form->PanelLayout->pos(), QPoint(100, 0));
}
