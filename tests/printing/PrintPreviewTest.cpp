// The print preview: the same labels at the same places as page 1 of the print, the serial
// number given back, the layout's own paper, zoom limits and the move mode.
#include "PrintFixture.h"

#include "printing/frmPreview.h"
#include "printing/PrintPanel.h"
#include "support/ScriptedDialogs.h"

#include <QPageSize>
#include <QPrinter>

using namespace pt;

namespace {

class PrintPreview : public PrintFixture {
protected:
    QImage previewPage()
    {
        form->PanelPrint->cmdPreview_Click();
        EXPECT_TRUE(form->PanelPrint->PreviewWindow);
        if (!form->PanelPrint->PreviewWindow) return QImage();
        return form->PanelPrint->PreviewWindow->picPaper.image().convertToFormat(QImage::Format_RGB32);
    }
};

TEST_F(PrintPreview, ShowsTheLabelsOfPageOneAndGivesTheSerialNumberBack)
{
    chooseLayout(QStringLiteral("A4 21 per sheet"), true);
    gSettings.PrintOffsetX = 3;
    gSettings.PrintOffsetY = -2;
    addMarker();
    addSerialBarcode();
    setRange(1, 2, 3, false);
    const std::vector<Place> at = places();
    QStringList serials;
    for (int i = 0; i < 21; ++i) serials << QString::number(1001 + i);
    QTemporaryDir work;

    gModified = false;
    const int passes = gRenderLabelPasses;
    const QImage preview = previewPage();
    EXPECT_EQ(gSerialNumber, 1001);
    EXPECT_FALSE(gModified);
    EXPECT_FALSE(form->PanelPrint->PreviewMode);
    EXPECT_GT(gRenderLabelPasses, passes);   // the run ended with a board pass
    ASSERT_FALSE(preview.isNull());
    const double previewPerMm = preview.width() / 210.0;
    EXPECT_NEAR(previewPerMm, 3 * 96 / 25.4, 0.01);
    // The page picture's pixel is a tenth of a millimetre: the same 0.2 mm as on paper.
    ExpectLabelsOnPage(preview, previewPerMm, at, serials, 3, -2, 0.2, work.path());

    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString pdf = work.filePath(QStringLiteral("print.pdf"));
    printer.setOutputFileName(pdf);
    ASSERT_TRUE(form->PanelPrint->PrintOnPrinter(printer));
    EXPECT_EQ(PdfPageCount(pdf), 6);   // three copies of sheets 1 and 2
    EXPECT_EQ(gSerialNumber, 1001 + 6 * 21);
    EXPECT_TRUE(gModified);
    ExpectLabelsOnPage(Rasterise(pdf, 1, work.path()), kRaster / 25.4, at, serials, 3, -2, 0.2, work.path());
}

TEST_F(PrintPreview, ShowsTheLayoutsOwnPaper)
{
    chooseLayout(QStringLiteral("US 30 per Sheet"), false);
    addMarker();
    setRange(1, 1, 1, false);
    const QImage page = previewPage();
    const double perMm = 3 * 96 / 25.4;
    EXPECT_NEAR(page.width(), 215.9 * perMm, 2);
    EXPECT_NEAR(page.height(), 279.4 * perMm, 2);
    frmPreview* w = form->PanelPrint->PreviewWindow;
    EXPECT_NEAR(w->ViewWidth(), 7215 * 215.9 / 279.4, 1);
    EXPECT_NEAR(w->ViewLeft(), (frmPreview::kBoardWidth - w->ViewWidth()) / 2, 1e-9);
    // Labels beyond 210 mm from the left edge are on the page, not cut at an A4 edge.
    const std::vector<Place> at = places();
    ExpectLabelsOnPage(page, perMm, at, {}, 0, 0, 0.2, QString());
    ASSERT_GT(at.back().x + kMarkX + kMarkW, 144.0);

    chooseLayout(QStringLiteral("A4 14 per sheet"), false);
    const QImage a4 = previewPage();
    EXPECT_NEAR(a4.height(), 297 * perMm, 2);
}

TEST_F(PrintPreview, RangeWithoutSheetOneShowsAnEmptyPage)
{
    chooseLayout(QStringLiteral("A4 14 per sheet"), false);
    addMarker();
    setRange(2, 5, 1, false);
    const QImage page = previewPage();
    EXPECT_TRUE(DarkBox(page, page.rect()).isNull());
    EXPECT_EQ(QColor(page.pixel(10, 10)), QColor(230, 230, 230));
}

TEST_F(PrintPreview, ZoomLimitsMoveModeAndASecondPreview)
{
    chooseLayout(QStringLiteral("A4 14 per sheet"), false);
    form->PanelPrint->cmdPreview_Click();
    QPointer<frmPreview> first = form->PanelPrint->PreviewWindow;
    ASSERT_TRUE(first);
    frmPreview* w = first;
    const double startHeight = w->ViewHeight();
    EXPECT_EQ(startHeight, 7215);
    int grew = 0;
    for (int i = 0; i < 13; ++i) {
        const double before = w->ViewHeight();
        w->cmdZoomOut_Click();
        if (w->ViewHeight() > before) ++grew;
        if (w->ViewWidth() >= frmPreview::kBoardWidth) { EXPECT_EQ(w->ViewLeft(), 10); }
    }
    EXPECT_EQ(grew, 12);
    EXPECT_EQ(w->ViewTop(), 10);
    EXPECT_EQ(w->picView->pixmap().height(), qRound(w->ViewHeight() / 15));

    // Back down: centred again once it is narrower than its frame.
    while (w->ViewWidth() >= frmPreview::kBoardWidth) w->cmdZoomIn_Click();
    EXPECT_NEAR(w->ViewLeft(), (frmPreview::kBoardWidth - w->ViewWidth()) / 2, 1e-9);

    form->PanelPrint->cmdPreview_Click();   // a fresh window at its starting size
    EXPECT_TRUE(first.isNull());
    w = form->PanelPrint->PreviewWindow;
    w->cmdZoomIn_Click();
    EXPECT_NEAR(w->ViewHeight(), 7215 * 0.8, 1e-9);
    const double width = w->ViewWidth();
    w->cmdZoomIn_Click();
    EXPECT_EQ(w->ViewWidth(), width) << "the second reduction is refused";

    // Move mode: a press and a drag of 600 twips move the page 600 twips.
    w->cmdMove_Click();
    EXPECT_TRUE(w->MoveMode);
    const double left = w->ViewLeft(), top = w->ViewTop();
    w->picView_MouseDown(1000, 1000);
    w->picView_MouseMove(1600, 1000);
    w->picView_MouseUp();
    EXPECT_EQ(w->ViewLeft(), left + 600);
    EXPECT_EQ(w->ViewTop(), top);
    w->picView_MouseMove(2000, 2000);
    EXPECT_EQ(w->ViewLeft(), left + 600) << "the drag ended with the release";
    w->cmdZoomOut_Click();
    EXPECT_FALSE(w->MoveMode);
}

TEST_F(PrintPreview, PrintFailuresAreReported)
{
    // Print is offered only when a printer is installed.
    EXPECT_EQ(form->PanelPrint->cmdPrint->isEnabled(), !InstalledPrinterNames().isEmpty());
    EXPECT_EQ(form->PanelPrint->cboPrinter->count(), InstalledPrinterNames().size());

    ScopedScriptedDialogs dialogs;
    form->PanelPrint->CurrentPrinterName = QStringLiteral("No Such Printer 4711");
    form->PanelPrint->cmdPrint_Click();
    ASSERT_EQ(dialogs->messages().size(), 1);
    EXPECT_EQ(dialogs->messages()[0], NoPrinterMessage());

    // A label whose serial barcode its type refuses is counted, and reported once.
    chooseLayout(QStringLiteral("A4 14 per sheet"), false);
    addSerialBarcode();
    gSerialPrefix = QStringLiteral("AB");
    gSerialBarcodeType = 8;   // Code 128-C takes digits only
    setRange(1, 1, 1, false);
    QTemporaryDir work;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(work.filePath(QStringLiteral("x.pdf")));
    ASSERT_TRUE(form->PanelPrint->PrintOnPrinter(printer));
    EXPECT_EQ(form->PanelPrint->LastPrintRun.labelsLackingTag, 14);
    EXPECT_EQ(LabelsLackingTagMessage(14), QStringLiteral("14 labels were printed without a barcode, because their data "
                                                          "cannot be encoded in the chosen barcode type."));
    EXPECT_EQ(LabelsLackingTagMessage(1), QStringLiteral("1 label was printed without a barcode, because its data "
                                                         "cannot be encoded in the chosen barcode type."));

    // A document that cannot be started fails the run at its first label.
    QPrinter refusing(QPrinter::HighResolution);
    refusing.setOutputFormat(QPrinter::PdfFormat);
    refusing.setOutputFileName(QStringLiteral("/nonexistent-folder/labels.pdf"));
    const int passes = gRenderLabelPasses;
    EXPECT_FALSE(form->PanelPrint->PrintOnPrinter(refusing));
    EXPECT_TRUE(form->PanelPrint->LastPrintRun.failed);
    EXPECT_EQ(form->PanelPrint->LastPrintRun.labelsDrawn, 0);
    EXPECT_GT(gRenderLabelPasses, passes);   // the run ended with a board pass
}

}  // namespace
