// Start-up of the main window: the one pass that initialises the program, and the first
// activation, which paints the label for the first time.
#include "app/frmMain.h"
#include "editing/DrawingPanel.h"
#include "editing/BarcodePanel.h"

#include "platform/DrawSurface.h"
#include "model/MergeGlobals.h"
#include "model/SerialGlobals.h"
#include "barcode/BarcodeList.h"
#include "platform/modPublicFunctions.h"
#include "platform/Twips.h"
#include "app/StartUp.h"
#include "app/modFont.h"
#include "app/StatusBar.h"
#include "app/ProgramSettingsFile.h"
#include "model/LabelLayout.h"
#include "model/ProgramSettings.h"
#include "printing/layouts/LabelLayoutFile.h"
#include "model/Globals.h"
#include "platform/AppFolder.h"
#include "platform/Controls.h"
#include "platform/DialogService.h"
#include "platform/PanelBuilder.h"
#include "platform/Rounding.h"
#include "printing/layouts/LabelLayoutPanel.h"
#include "merge/MergePanel.h"
#include "printing/PrintPanel.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMenu>

namespace {

// Fills a list with signals held back, so that nothing is chosen and no handler runs.
void FillSilently(QComboBox* list, const QStringList& entries)
{
    FillList(list, entries);
    if (list->isEditable()) SetComboText(list, QString(), ChangeEvent::Silent);
}

QStringList ZoomSteps()
{
    QStringList z;
    for (int i = 20; i <= 150; i += 10) z << QStringLiteral("%1%").arg(i);
    for (int i = 175; i <= 250; i += 25) z << QStringLiteral("%1%").arg(i);
    for (int i = 300; i <= 750; i += 50) z << QStringLiteral("%1%").arg(i);
    return z;
}

QStringList FontSizes()
{
    QStringList s;
    for (int i = 6; i <= 14; ++i) s << QString::number(i);
    for (int i = 16; i <= 48; i += 2) s << QString::number(i);
    return s;
}

}  // namespace

int MagneticZoneItem(double zoneMm)
{
    const double k = RoundHalfEven(2.0 * zoneMm - 1.0);
    return k >= 0 && k <= 6 ? static_cast<int>(k) : -1;
}

void frmMain::Form_Load()
{
    m_loaded = true;

    // The application folder (the per-user data folder; tests set their own first).
    if (gAppFolder.isEmpty()) InitAppFolder();

    // Program settings, then the recent-file list when the file was read.
    if (LoadProgramSettings()) LoadRecentFiles();

    // Magnetic rule zone: item 2 x zone - 1, halves to even; an index off the menu checks nothing.
    if (const int item = MagneticZoneItem(gSettings.MagneticZone); item >= 0) mnuMagRule[item]->setChecked(true);

    // Window placement, unless none was stored.
    if (gSettings.HasStoredPlacement())
        ApplyPlacementTwips(static_cast<float>(gSettings.WindowLeft), static_cast<float>(gSettings.WindowTop),
                            static_cast<float>(gSettings.WindowWidth), static_cast<float>(gSettings.WindowHeight));

    // Serial-number defaults.
    gSerialIncrement = kDefaultSerialIncrement;
    gSerialPrintText = true;
    gSerialNumber = kDefaultSerialNumber;
    gSerialBarcodeType = kDefaultSerialBarcodeType;
    gSerialBarcodeWidth = kDefaultSerialBarcodeWidth;
    gSerialBarcodeHeight = kDefaultSerialBarcodeHeight;

    // Title and caption (the help file is HelpFilePath()).
    gAppTitle = QStringLiteral("Pelmora");
    setWindowTitle(gAppTitle + QStringLiteral(" [untitled]"));

    // Label layouts.
    LoadLabelLayouts();

    // The popup menus are never on the menu bar (they are not added to it).

    // Commands that need a selection or an undo snapshot.
    for (QAction* a : {mnuUndo, mnuEditCopy, mnuEditCut, mnuAHoriz, mnuArrangeBTF, mnuArrangeSTB}) a->setEnabled(false);
    mnuArrAlign->setEnabled(false);
    mnuArrSize->setEnabled(false);

    // Cross hairs, collapsed onto the board's corner.
    CrossHairsChecked = gSettings.ShowCrossHairs;
    if (!CrossHairsChecked) {
        Board->HairX->hide();
        Board->HairY->hide();
    }
    Board->HairX->setLine(0, 0, 0, 0);
    Board->HairY->setLine(0, 0, 0, 0);

    SkipDrawIndex = -1;

    // Units.
    if (gSettings.UnitsMM) {
        gRulerStep = 1.0;
        UnitDivisor = 1.0;
    } else {
        gRulerStep = 2.54;
        UnitDivisor = 25.4;
    }
    mnuUnitMM->setChecked(gSettings.UnitsMM);
    mnuUnitIn->setChecked(!gSettings.UnitsMM);

    // View option checks.
    mnuFileRulers->setChecked(gSettings.ShowRulers);
    mnuOptXHair->setChecked(gSettings.ShowCrossHairs);

    GroupUpper = -1;

    // Zoom list, nothing chosen yet.
    {
        const bool was = Board->cboZoom->blockSignals(true);
        Board->cboZoom->clear();
        Board->cboZoom->addItems(ZoomSteps());
        Board->cboZoom->setCurrentIndex(-1);
        Board->cboZoom->blockSignals(was);
    }

    // The cross-hair box is ticked, which shows both lines.
    chkXHair->setChecked(true);

    // The zoom and the barcode type list.
    Zoom = 1.0;
    ClearList(PanelBarcode->cboBCode);
    FillBarcodeList(PanelBarcode->cboBCode);

    // The two hit labels that exist from the start are transparent.
    Board->lblHold(0);
    Board->lblHold(1);

    // The empty design.
    Objects.clear();
    SelectedIndex = -1;
    MagLineX = -1.0;
    MagLineY = -1.0;

    // Grey palettes.
    for (int i = 0; i <= 5; ++i) {
        const uint32_t c = 255 - 51 * i;
        const uint32_t grey = c | (c << 8) | (c << 16);
        panelkit::SetSwatchColor(PanelDrawing->lblFCol[i], grey);
        panelkit::SetSwatchColor(PanelDrawing->lblBCol[i], grey);
    }

    // Line weights "0" to "10"; "1" chosen.
    {
        QStringList w;
        for (int i = 0; i <= 10; ++i) w << QString::number(i);
        FillSilently(PanelDrawing->cboWeight, w);
        PanelDrawing->cboWeight->setCurrentIndex(1);
    }

    // Current line and fill colours.
    panelkit::SetSwatchColor(PanelDrawing->lblFCol[6], 0x000000);
    panelkit::SetSwatchColor(PanelDrawing->lblBCol[6], 0xFFFFFF);

    // Printers; the print panel's handlers take the list as filled.
    FillPrinterList();
    PanelPrint->ConnectPrintPanel();

    // Font sizes; "12" chosen.
    FillSilently(cboSize, FontSizes());
    cboSize->setCurrentIndex(6);

    // Fonts and the default font.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    FillFontList();
    QApplication::restoreOverrideCursor();
    ApplyDefaultFont();

    // Zoom "100%".
    {
        const int i = Board->cboZoom->findText(QStringLiteral("100%"), Qt::MatchExactly);
        if (i >= 0) Board->cboZoom->setCurrentIndex(i);
    }

    // Layout list and its default layout.
    PanelLayout->FillLabelLayoutList();

    // Import types, none chosen.
    FillSilently(PanelMerge->cboImportType, {QStringLiteral("Microsoft Access 97 Database"), QStringLiteral("Comma Separated Text File"),
                                 QStringLiteral("Tab Delimited Text File")});

    // No merge data.
    gMergeFieldUpper = -1;
}

void frmMain::FillPrinterList()
{
    // The installed printers, the system's default chosen, without raising the list's handler.
    PanelPrint->FillPrinterChoices();
    PanelPrint->cboPrinter->setVisible(true);
}

void frmMain::FillFontList()
{
    const bool was = cboFont->blockSignals(true);
    cboFont->clear();
    FillFontFamilyList(cboFont);
    cboFont->setCurrentIndex(-1);
    cboFont->setEditText(QString());
    cboFont->blockSignals(was);
}

void frmMain::ApplyDefaultFont()
{
    const int i = FontEntryFor(cboFont, gSettings.DefFontName);
    if (i >= 0) cboFont->setCurrentIndex(i);
}

void frmMain::Form_Activate()
{
    if (FormActivated) return;
    FormActivated = true;
    if (PanelLayout) {
        PanelLayout->move(TwipsToPixelsRounded(50), 0);
        PanelLayout->raise();
    }
    Board->RenderLabel(0, 0, false);
}

void frmMain::chkXHair_Click()
{
    CrossHairsChecked = chkXHair->isChecked();
    Board->HairX->setVisible(CrossHairsChecked);
    Board->HairY->setVisible(CrossHairsChecked);
}
