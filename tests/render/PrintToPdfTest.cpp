// One label with text, two barcodes and a data field printed to a PDF printer, rasterised
// with pdftoppm and read back: the barcodes by zbar, the pens and boxes by their pixels.
#include "RenderFixture.h"
#include "ZbarDecode.h"

#include "platform/LocaleServices.h"

#include <QPageSize>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>

using namespace rt;

namespace {

constexpr double kRaster = 300.0;
double Px(double mm) { return mm * kRaster / 25.4; }

QImage Rasterise(const QString& pdf, const QTemporaryDir& dir)
{
    const QString prefix = dir.filePath(QStringLiteral("page"));
    QProcess p;
    p.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(kRaster), QStringLiteral("-png"),
                                         QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                         QStringLiteral("1"), QStringLiteral("-singlefile"), pdf, prefix});
    if (!p.waitForFinished(60000) || p.exitCode() != 0) return QImage();
    return QImage(prefix + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

class PrintToPdf : public RenderFixture {};

TEST_F(PrintToPdf, LabelWithTextBarcodesAndFieldReadsBack)
{
    ScopedLocale locale(QLocale(QLocale::English, QLocale::UnitedStates), QDate(2026, 3, 10));
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString pdf = dir.filePath(QStringLiteral("label.pdf"));

    gMergeFields[0] = QStringLiteral("Part");
    gMergeFields[1] = QStringLiteral("400638133393");
    gMergeFieldUpper = 1;
    gSettings.PrintOffsetX = 2;
    gSettings.PrintOffsetY = -1;
    add(Text(QStringLiteral("Pelmora label"), 5, 3, 80, 6, 0, 12));
    add(Barcode(QStringLiteral("Pelmora-1"), 7, 5, 12, 60, 15));   // Code 128-B
    ObjectRecord fieldBarcode = Field(1, 102, 5, 32, 40, 15);        // EAN-13
    fieldBarcode.Flag2 = true;
    add(fieldBarcode);
    add(Field(0, 0, 70, 3));
    add(Shape(KindRectangle, 70, 20, 25, 20, 2, 0, -1));   // a 2-pixel outline

    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    printer.setPageSize(QPageSize(QPageSize::A4));
    {
        PrinterSurface ps(&printer);
        ps.setScaleMode(vbMillimeters);
        target = &ps;
        paintPass(20, 30, true);
        EXPECT_TRUE(ps.endDoc());
        target = &form->picBoard->surface();
    }
    const QImage page = Rasterise(pdf, dir);
    ASSERT_FALSE(page.isNull());

    EXPECT_EQ(ZbarDecode(page), (QStringList{QStringLiteral("4006381333931"), QStringLiteral("Pelmora-1")}));
    // The check digit went into the symbol, not into the merge value.
    EXPECT_EQ(gMergeFields[1], QStringLiteral("400638133393"));

    // The label sits at its offset on the sheet plus the print offsets: x 22, y 29 mm.
    const QRect textInk = InkBox(page, QRect(QPoint(int(Px(20)), int(Px(28))), QPoint(int(Px(60)), int(Px(38)))));
    ASSERT_FALSE(textInk.isNull());
    EXPECT_NEAR(textInk.left(), Px(27), Px(0.5));
    // The rectangle's outline is 2 pixels of a 96-dpi screen: about 0.53 mm on paper.
    const QRect box = InkBox(page, QRect(QPoint(int(Px(90)), int(Px(47))), QPoint(int(Px(119)), int(Px(71)))));
    // The pen straddles the edge: its outer half lies (width - 1) / 2 printer dots outside.
    const double outside = double((2 * printer.resolution() / 96 - 1) / 2) * kRaster / printer.resolution();
    EXPECT_NEAR(box.left(), Px(92) - outside, 1.5);
    EXPECT_NEAR(box.top(), Px(49) - outside, 1.5);
    int thick = 0;
    for (int x = box.left(); x < box.left() + 20; ++x) thick += IsColor(page, x, int(Px(60)), Qt::black, 100) ? 1 : 0;
    EXPECT_NEAR(thick, 2 * kRaster / 96, 2);
}

}  // namespace
