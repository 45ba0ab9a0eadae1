// Pictures in a print run to PDF: each picture file is held in the PDF once, however many
// labels show it.
#include "RenderFixture.h"
#include "support/MetafileWriter.h"
#include "platform/Rounding.h"

#include <QFileInfo>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <set>
#include <QRandomGenerator>
#include <QTemporaryDir>

using namespace rt;

namespace {

// An 800 x 400 photograph-like JPEG: blocks of many colours, which compress poorly.
QString WriteBusyJpeg(const QTemporaryDir& dir)
{
    QImage img(800, 400, QImage::Format_RGB32);
    QRandomGenerator random(13);
    QPainter p(&img);
    for (int y = 0; y < 400; y += 4)
        for (int x = 0; x < 800; x += 4) p.fillRect(x, y, 4, 4, QColor::fromRgb(random.generate() | 0xFF000000u));
    p.end();
    const QString path = dir.filePath(QStringLiteral("photo.jpg"));
    EXPECT_TRUE(img.save(path, "JPG", 90));
    return path;
}

// A plain metafile, 200 x 100 units: a red box and a blue one.
QString WriteWmf(const QTemporaryDir& dir)
{
    metafile::Writer w;
    w.record(0x020B, {0, 0});
    w.record(0x020C, {100, 200});
    w.record(0x02FA, {5, 0, 0, 0, 0});
    w.record(0x012D, {0});
    w.record(0x02FC, {0, 0x00FF, 0, 0});
    w.record(0x012D, {1});
    w.record(0x041B, {100, 100, 0, 0});
    w.record(0x02FC, {0, 0, 0x00FF, 0});
    w.record(0x012D, {2});
    w.record(0x041B, {100, 200, 0, 100});
    w.record(0x0000, {});
    const QString path = dir.filePath(QStringLiteral("drawing.wmf"));
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(w.plain(3));
    return path;
}

class PicturesInPrint : public RenderFixture {
protected:
    int problems = 0;   // pictures the passes could not draw

    // Prints `labels` labels, eight to an A4 page, each with a text and the pictures, and
    // returns the PDF's size in bytes.
    qint64 PrintLabels(const QTemporaryDir& dir, int labels, const QStringList& pictures)
    {
        form->Objects.clear();
        add(Text(QStringLiteral("Pelmora"), 5, 3, 40, 6, 0, 10));
        float y = 10;
        for (const QString& picture : pictures) {
            ObjectRecord o;
            o.Kind = KindPicture;
            o.setText(picture);
            o.X = 5;
            o.Y = y;
            o.Width = 60;
            o.Height = 20;
            add(o);
            y += 22;
        }
        const QString pdf = dir.filePath(QStringLiteral("labels%1-%2.pdf").arg(labels).arg(pictures.size()));
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        {
            PrinterSurface ps(&printer);
            ps.setScaleMode(vbMillimeters);
            target = &ps;
            for (int i = 0; i < labels; ++i) {
                if (i > 0 && i % 8 == 0) {
                    EXPECT_TRUE(ps.newPage());
                }
                paintPass((i % 2) * 105.0, ((i / 2) % 4) * 70.0, true);
                problems += int(report.Pictures.size());
            }
            EXPECT_TRUE(ps.endDoc());
            target = &form->picBoard->surface();
        }
        return QFileInfo(pdf).size();
    }
};

}  // namespace

TEST_F(PicturesInPrint, APdfHoldsEachPictureOnceHoweverManyLabelsShowIt)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QStringList pictures{WriteBusyJpeg(dir), WriteWmf(dir)};
    const qint64 copy = PrintLabels(dir, 1, pictures) - PrintLabels(dir, 1, {});
    ASSERT_GT(copy, 50 * 1024) << "one copy of the pictures";
    const qint64 growth = PrintLabels(dir, 200, pictures) - PrintLabels(dir, 200, {});
    EXPECT_GT(growth, copy * 3 / 4);
    EXPECT_LT(growth, copy * 5 / 4) << "200 labels hold " << double(growth) / double(copy) << " copies";
    EXPECT_EQ(problems, 0);
}

TEST_F(PicturesInPrint, AMetafileOnLabelsWhoseEdgesRoundDifferentlyIsHeldOnce)
{
    // Labels at places whose edges fall on different fractions of a device pixel: the box is
    // a pixel wider or taller at some of them, and the metafile is still played once and the
    // PDF holds one image of it.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    form->Objects.clear();
    ObjectRecord o;
    o.Kind = KindPicture;
    o.setText(WriteWmf(dir));
    o.X = 2.3f;
    o.Y = 1.7f;
    o.Width = 19.7;
    o.Height = 9.85;
    add(o);
    const QString pdf = dir.filePath(QStringLiteral("metafile.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    std::set<std::pair<int, int>> boxes;   // the boxes' sizes in device pixels
    {
        PrinterSurface ps(&printer);
        ps.setScaleMode(vbMillimeters);
        target = &ps;
        for (int i = 0; i < 21; ++i) {
            if (i == 12) {
                EXPECT_TRUE(ps.newPage());
            }
            const double x = 8.0 + (i % 3) * 65.5, y = 15.5 + (i / 3) * 38.0 + (i % 5) * 0.013;
            const double left = x + o.X, top = y + o.Y;
            boxes.insert({RoundToDevicePixel(ps.toPixelX(left + o.Width)) - RoundToDevicePixel(ps.toPixelX(left)),
                          RoundToDevicePixel(ps.toPixelY(top + o.Height)) - RoundToDevicePixel(ps.toPixelY(top))});
            paintPass(x, y, true);
            problems += int(report.Pictures.size());
        }
        EXPECT_TRUE(ps.endDoc());
        target = &form->picBoard->surface();
    }
    EXPECT_EQ(problems, 0);
    ASSERT_GT(boxes.size(), 1u) << "the places round alike: the case is not made";
    QProcess list;
    list.start(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf});
    ASSERT_TRUE(list.waitForFinished(30000));
    ASSERT_EQ(list.exitCode(), 0);
    // page num type width height color comp bpc enc interp object ID ...
    std::set<QString> objects;
    int shown = 0;
    static const QRegularExpression row(QStringLiteral("^\\s*(\\d+)\\s+\\d+\\s+image\\s+(?:\\S+\\s+){7}(\\d+)\\s+(\\d+)"));
    for (const QString& line : QString::fromLatin1(list.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        const auto m = row.match(line);
        if (!m.hasMatch()) continue;
        ++shown;
        objects.insert(m.captured(2) + QLatin1Char(' ') + m.captured(3));
    }
    EXPECT_EQ(shown, 21) << "every label shows the picture";
    EXPECT_EQ(objects.size(), 1u) << "images held: " << objects.size();
}
