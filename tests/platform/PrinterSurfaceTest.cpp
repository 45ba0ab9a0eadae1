// The printer surface on a PDF printer, rasterised with pdftoppm at 300 dpi: everything must
// land within a pixel of where it was placed, and pages begin and end as printing expects.
#include "platform/DrawSurface.h"
#include "platform/Gdi.h"
#include "platform/StdPicture.h"
#include "platform/SurfaceProbe.h"

#include <QFile>
#include <QFontMetricsF>
#include <QPageSize>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using probe::InkRect;

namespace {

constexpr double kRaster = 300.0;
double Px(double mm) { return mm * kRaster / 25.4; }

void SetUpPdf(QPrinter& printer, const QString& path)
{
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setPageSize(QPageSize(QPageSize::A4));
}

QImage Rasterise(const QString& pdf, int page, const QTemporaryDir& dir)
{
    const QString prefix = dir.filePath(QStringLiteral("page%1").arg(page));
    QProcess p;
    p.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("300"), QStringLiteral("-png"),
                                         QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                                         QString::number(page), QStringLiteral("-singlefile"), pdf, prefix});
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return QImage();
    return QImage(prefix + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

int PageCount(const QString& pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {pdf});
    if (!p.waitForFinished(30000))
        return -1;
    for (const QByteArray& line : p.readAllStandardOutput().split('\n'))
        if (line.startsWith("Pages:"))
            return line.mid(6).trimmed().toInt();
    return -1;
}

// The ink of the area (mm) around a drawn item.
QRect InkNear(const QImage& img, double l, double t, double r, double b)
{
    return InkRect(img, QRect(QPoint(int(Px(l)), int(Px(t))), QPoint(int(Px(r)), int(Px(b)))));
}

} // namespace

TEST(PrinterSurfacePdf, DrawingLandsWhereItIsPlacedOnThePaper)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString pdf = dir.filePath(QStringLiteral("out.pdf"));
    QImage photo(40, 20, QImage::Format_RGB32);
    photo.fill(Qt::black);
    const QString jpg = dir.filePath(QStringLiteral("photo.jpg"));
    ASSERT_TRUE(photo.save(jpg));
    StdPicture picture;
    ASSERT_EQ(picture.load(jpg), StdPicture::LoadResult::Ok);

    QPrinter printer(QPrinter::HighResolution);
    SetUpPdf(printer, pdf);
    QFontMetricsF fm{QFont()};
    double textHeight = 0;
    {
        PrinterSurface ps(&printer);
        EXPECT_TRUE(ps.isPrinter());
        EXPECT_NEAR(ps.pageWidthTwips(), 210 / 25.4 * 1440, 2);
        EXPECT_NEAR(ps.pageHeightTwips(), 297 / 25.4 * 1440, 2);
        ps.setScaleMode(vbMillimeters);
        EXPECT_NEAR(ps.scaleWidth(), 210, 0.2);
        EXPECT_FALSE(ps.hasDrawn());

        ps.setDrawStyle(vbInvisible);
        ps.setDrawMode(vbMaskPen);                    // plain copy on paper
        ps.box(20, 30, 50, 40, kBlack, true);
        ps.setDrawMode(vbCopyPen);
        ps.setDrawStyle(vbSolid);
        ps.setDrawWidth(8);                           // 8 printer dots = 2 raster pixels
        ps.line(20, 60, 80, 60, kBlack);

        // GDI, in printer dots: a 4-dot outline with the hollow brush.
        HDC dc = ps.hDC();
        HPEN pen = CreatePen(PS_SOLID, 4, kBlack);
        HGDIOBJ oldPen = SelectObject(dc, pen);
        HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(HOLLOW_BRUSH));
        Rectangle(dc, int(ps.toPixelX(100)), int(ps.toPixelY(30)), int(ps.toPixelX(140)), int(ps.toPixelY(50)));
        HBRUSH black = CreateSolidBrush(kBlack);
        SelectObject(dc, black);
        RoundRect(dc, int(ps.toPixelX(150)), int(ps.toPixelY(30)), int(ps.toPixelX(190)), int(ps.toPixelY(50)), 200, 200);
        Ellipse(dc, int(ps.toPixelX(150)), int(ps.toPixelY(60)), int(ps.toPixelX(190)), int(ps.toPixelY(80)));
        MoveToEx(dc, int(ps.toPixelX(100)), int(ps.toPixelY(70)), nullptr);
        LineTo(dc, int(ps.toPixelX(140)), int(ps.toPixelY(70)));
        LineTo(dc, int(ps.toPixelX(140)), int(ps.toPixelY(90)));
        SelectObject(dc, oldPen);
        SelectObject(dc, oldBrush);
        EXPECT_TRUE(DeleteObject(pen));
        EXPECT_TRUE(DeleteObject(black));

        ps.setFontName(QStringLiteral("Arial"));
        ps.setFontSize(12);
        ps.setCurrentX(20);
        ps.setCurrentY(100);
        ps.print(QStringLiteral("H"));
        EXPECT_NEAR(ps.currentY(), 100 + ps.textHeight(QStringLiteral("H")), 1e-9);
        ps.setCurrentX(20);
        ps.setCurrentY(120);
        ps.print(QStringLiteral("Agj|"));
        textHeight = ps.textHeight(QStringLiteral("Agj|"));
        fm = QFontMetricsF(ps.font(), &printer);

        ps.paintPicture(picture, 100, 100, 30, 10);
        EXPECT_TRUE(ps.hasDrawn());
        EXPECT_TRUE(ps.endDoc());
    }
    const QImage img = Rasterise(pdf, 1, dir);
    ASSERT_FALSE(img.isNull());
    EXPECT_NEAR(img.width(), 2480, 1);
    EXPECT_NEAR(img.height(), 3508, 1);

    const QRect box = InkNear(img, 15, 25, 55, 45);
    EXPECT_NEAR(box.left(), Px(20), 1);
    EXPECT_NEAR(box.right() + 1, Px(50), 1);
    EXPECT_NEAR(box.top(), Px(30), 1);
    EXPECT_NEAR(box.bottom() + 1, Px(40), 1);
    EXPECT_EQ(QColor(img.pixel(box.center())), QColor(0, 0, 0));

    const QRect line = InkNear(img, 15, 55, 85, 65);
    EXPECT_NEAR(line.left(), Px(20), 1);
    EXPECT_NEAR(line.right() + 1, Px(80), 1);
    EXPECT_NEAR(line.top(), Px(60) - 1, 1);
    EXPECT_LE(line.height(), 3);

    const QRect frame = InkNear(img, 95, 25, 145, 55);
    // The 4-dot pen straddles the edges as GDI splits it: one dot outside on the left and
    // top, two on the right and bottom; a partly covered pixel counts as ink.
    const double dot = kRaster / printer.resolution();
    EXPECT_NEAR(frame.left(), Px(100) - dot, 1);
    EXPECT_NEAR(frame.right() + 1, Px(140) + 2 * dot, 1);
    EXPECT_NEAR(frame.top(), Px(30) - dot, 1);
    EXPECT_NEAR(frame.bottom() + 1, Px(50) + 2 * dot, 1);
    EXPECT_TRUE(probe::IsWhite(img.pixel(frame.center())));   // hollow

    const QRect text = InkNear(img, 15, 95, 40, 110);
    const double top = Px(100), dotsToRaster = kRaster / printer.resolution();
    EXPECT_NEAR(text.top(), top + (fm.ascent() - fm.capHeight()) * dotsToRaster, 1.5);
    EXPECT_NEAR(text.bottom() + 1, top + fm.ascent() * dotsToRaster, 1.5);
    EXPECT_NEAR(text.left(), Px(20) + fm.leftBearing(QLatin1Char('H')) * dotsToRaster, 1.5);

    const QRect measured = InkNear(img, 15, 117, 45, 130);
    EXPECT_GE(measured.top(), Px(120) - 1);
    EXPECT_LE(measured.bottom() + 1, Px(120 + textHeight) + 1);
    EXPECT_GT(measured.height(), 0.7 * Px(textHeight));

    // The round rectangle and the ellipse; their 4-dot outline runs a raster pixel wide
    // along the edges, so pdftoppm's smoothing reaches a little further than for the boxes.
    for (double top : {30.0, 60.0}) {
        const QRect shape = InkNear(img, 145, top - 5, 195, top + 25);
        EXPECT_NEAR(shape.left(), Px(150), 1.5) << top;
        EXPECT_NEAR(shape.right() + 1, Px(190), 1.5) << top;
        EXPECT_NEAR(shape.top(), Px(top), 1.5) << top;
        EXPECT_NEAR(shape.bottom() + 1, Px(top + 20), 1.5) << top;
        EXPECT_TRUE(probe::IsWhite(img.pixel(int(Px(150)) + 2, int(Px(top)) + 2))) << top;   // cut corner
    }
    const QRect lines = InkNear(img, 95, 65, 145, 95);   // LineTo across, then down
    EXPECT_NEAR(lines.left(), Px(100), 1);
    EXPECT_NEAR(lines.right() + 1, Px(140) + 1, 1);
    EXPECT_NEAR(lines.top(), Px(70), 1);
    EXPECT_NEAR(lines.bottom() + 1, Px(90), 1);

    const QRect pic = InkNear(img, 95, 95, 135, 115);
    EXPECT_NEAR(pic.left(), Px(100), 1);
    EXPECT_NEAR(pic.right() + 1, Px(130), 1);
    EXPECT_NEAR(pic.top(), Px(100), 1);
    EXPECT_NEAR(pic.bottom() + 1, Px(110), 1);
}

TEST(PrinterSurfacePdf, NothingDrawnPrintsNothing)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("empty.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    SetUpPdf(printer, pdf);
    {
        PrinterSurface ps(&printer);
        ps.setScaleMode(vbMillimeters);
        ps.print(QString());          // an empty line only moves the position
        EXPECT_GT(ps.currentY(), 0);
        ps.cls();
        ps.textWidth(QStringLiteral("measure"));
        EXPECT_TRUE(ps.newPage());
        EXPECT_FALSE(ps.hasDrawn());
        EXPECT_TRUE(ps.endDoc());
    }
    EXPECT_FALSE(QFile::exists(pdf));
}

TEST(PrinterSurfacePdf, NewPageOnlyAfterSomethingWasDrawn)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("pages.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    SetUpPdf(printer, pdf);
    {
        PrinterSurface ps(&printer);
        ps.setScaleMode(vbMillimeters);
        ps.setDrawStyle(vbInvisible);
        ps.box(10, 10, 20, 20, kBlack, true);
        EXPECT_TRUE(ps.newPage());
        EXPECT_TRUE(ps.newPage());    // nothing on the new page yet: no empty page
        ps.box(30, 30, 40, 40, kBlack, true);
        ps.flush();                   // the painter stays begun across pages
        ps.box(50, 50, 60, 60, kBlack, true);
        EXPECT_TRUE(ps.endDoc());
    }
    EXPECT_EQ(PageCount(pdf), 2);
    const QImage second = Rasterise(pdf, 2, dir);
    ASSERT_FALSE(second.isNull());
    const QRect ink = InkRect(second);
    EXPECT_NEAR(ink.left(), Px(30), 1);
    EXPECT_NEAR(ink.right() + 1, Px(60), 1);
}

namespace {

// The page contents of a PDF written by Qt, uncompressed, in page order.
QList<QByteArray> PageContents(const QString& pdf)
{
    QFile f(pdf);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray all = f.readAll();
    QList<QByteArray> out;
    qsizetype from = 0;
    while ((from = all.indexOf("stream\n", from)) >= 0) {
        const qsizetype start = from + 7;
        const qsizetype end = all.indexOf("endstream", start);
        if (end < 0)
            break;
        QByteArray packed = all.mid(start, end - start);
        // qUncompress wants the length first; the content is far smaller than this.
        packed.prepend(QByteArray("\x00\x10\x00\x00", 4));
        const QByteArray plain = qUncompress(packed);
        if (plain.contains(" Tf ") || plain.contains(" re\n"))
            out.append(plain);
        from = end + 9;   // past "endstream"
    }
    return out;
}

} // namespace

// Lines of text are gathered into one run and boxes into one shape: what is drawn later
// still covers what was drawn before, and each page keeps what was drawn on it.
TEST(PrinterSurfacePdf, GatheredTextAndBoxesKeepTheirOrderAndTheirPage)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("order.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    SetUpPdf(printer, pdf);
    double width = 0;
    {
        PrinterSurface ps(&printer);
        ps.setScaleMode(vbMillimeters);
        ps.setDrawStyle(vbInvisible);
        ps.setFontName(QStringLiteral("Arial"));
        ps.setFontSize(24);
        for (double y : {20.0, 30.0, 40.0}) {   // three lines of one font and colour
            ps.setCurrentX(20);
            ps.setCurrentY(y);
            ps.printInline(QStringLiteral("HHHH"));
        }
        width = ps.textWidth(QStringLiteral("HHHH"));
        ps.box(20, 15, 20 + width / 2, 50, kWhite, true);   // over the left halves
        ps.setCurrentX(20);
        ps.setCurrentY(60);
        ps.print(QStringLiteral("HHHH"));        // after the box: not covered
        ps.setForeColor(0x0000FF);               // red
        ps.setCurrentX(20);
        ps.setCurrentY(80);
        ps.print(QStringLiteral("HHHH"));
        EXPECT_TRUE(ps.newPage());
        ps.setForeColor(kBlack);
        ps.setCurrentX(100);
        ps.setCurrentY(150);
        ps.print(QStringLiteral("HHHH"));        // the last drawing of the document
        EXPECT_TRUE(ps.endDoc());
    }
    ASSERT_EQ(PageCount(pdf), 2);
    const QImage first = Rasterise(pdf, 1, dir);
    const QImage second = Rasterise(pdf, 2, dir);
    ASSERT_FALSE(first.isNull());
    ASSERT_FALSE(second.isNull());
    for (double y : {20.0, 30.0, 40.0}) {
        EXPECT_TRUE(InkNear(first, 20, y, 20 + width / 2 - 0.5, y + 8).isEmpty()) << y;
        EXPECT_FALSE(InkNear(first, 20 + width / 2 + 0.5, y, 20 + width, y + 8).isEmpty()) << y;
    }
    const QRect after = InkNear(first, 15, 58, 20 + width + 5, 70);
    EXPECT_NEAR(after.left(), Px(20), 0.1 * Px(width));
    const QRect red = InkNear(first, 15, 78, 20 + width + 5, 90);
    ASSERT_FALSE(red.isEmpty());
    const QColor c(first.pixel(red.left() + 2, red.center().y()));
    EXPECT_GT(c.red(), 200);
    EXPECT_LT(c.green(), 80);
    EXPECT_TRUE(InkNear(first, 95, 145, 150, 160).isEmpty());
    EXPECT_FALSE(InkNear(second, 95, 145, 150, 160).isEmpty());
    EXPECT_TRUE(InkNear(second, 15, 15, 60, 90).isEmpty());

    // The three lines in a row are one text object on the page; the line after the box and
    // the red line are one each.
    const QList<QByteArray> pages = PageContents(pdf);
    ASSERT_EQ(pages.size(), 2);
    EXPECT_EQ(pages[0].count("BT\n"), 3);
    EXPECT_EQ(pages[1].count("BT\n"), 1);
}
