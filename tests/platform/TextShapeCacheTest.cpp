// Lines put together from their characters' glyphs match the lines the text layout shapes:
// the same glyphs at the same places and the same width, in several fonts and on image and
// printer devices; lines the font would shape otherwise (kerned pairs, other scripts,
// trailing spaces) are shaped whole.
#include "platform/TextShapeCache.h"

#include <QImage>
#include <QPrinter>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

std::string Describe(const QFont& font, const QString& line)
{
    return (font.family() + QStringLiteral(" ") + QString::number(font.pointSizeF()) + (font.bold() ? " bold" : "")
            + (font.italic() ? " italic" : "") + QStringLiteral(": \"") + line + QStringLiteral("\""))
        .toStdString();
}

void ExpectSameShape(const ShapedLine& got, const ShapedLine& want, const std::string& what)
{
    EXPECT_DOUBLE_EQ(got.advance, want.advance) << what;
    ASSERT_EQ(got.runs.size(), want.runs.size()) << what;
    for (qsizetype r = 0; r < got.runs.size(); ++r) {
        EXPECT_EQ(got.runs[r].glyphIndexes(), want.runs[r].glyphIndexes()) << what;
        EXPECT_EQ(got.runs[r].positions(), want.runs[r].positions()) << what;
        EXPECT_TRUE(got.runs[r].rawFont() == want.runs[r].rawFont()) << what;
        const QRectF a = got.runs[r].boundingRect(), b = want.runs[r].boundingRect();
        EXPECT_NEAR(a.left(), b.left(), 1e-9) << what;
        EXPECT_NEAR(a.top(), b.top(), 1e-9) << what;
        EXPECT_NEAR(a.width(), b.width(), 1e-9) << what;
        EXPECT_NEAR(a.height(), b.height(), 1e-9) << what;
    }
}

QStringList Lines()
{
    QStringList lines{QStringLiteral("C100001"), QStringLiteral("400638133393"), QStringLiteral("Customer 4711"),
                      QStringLiteral("Town 42"), QStringLiteral("AVATAR To Yo"), QStringLiteral("  leading"),
                      QStringLiteral("trailing "), QStringLiteral("x"), QStringLiteral("fi fl ffi"), QStringLiteral("office 12"), QStringLiteral("Tf1"),
                      QStringLiteral("Caf\u00e9 \u20ac 5"), QStringLiteral("\u05e9\u05dc\u05d5\u05dd 12"),
                      QStringLiteral("*ABC-123*"), QStringLiteral("a\tb"), QString()};
    QRandomGenerator random(7);
    for (int i = 0; i < 300; ++i) {
        QString s;
        const int n = 1 + int(random.bounded(20));
        for (int j = 0; j < n; ++j) s += QChar(char16_t(0x20 + random.bounded(95)));
        lines << s;
    }
    return lines;
}

void CheckDevice(QPaintDevice* device, const char* what)
{
    const QStringList lines = Lines();
    // DejaVu's ligatures ("fi", "fl") make its characters learnt one by one.
    for (const QString& family : {QStringLiteral("Arial"), QStringLiteral("Courier New"), QStringLiteral("Times New Roman"),
                                  QStringLiteral("DejaVu Sans"), QStringLiteral("DejaVu Serif")}) {
        for (double points : {6.0, 10.0, 23.5}) {
            for (int style = 0; style < 4; ++style) {
                QFont font(family);
                font.setPointSizeF(points);
                font.setBold(style & 1);
                font.setItalic(style & 2);
                TextShapeCache cache;
                const QString key = font.key() + QString::number(device->logicalDpiX());
                for (const QString& line : lines) {
                    const ShapedLine want = TextShapeCache::shapeWhole(font, device, line);
                    ExpectSameShape(cache.shape(key, font, device, line), want, what + (" " + Describe(font, line)));
                    ExpectSameShape(cache.shape(key, font, device, line), want, what + (" again " + Describe(font, line)));
                }
            }
        }
    }
}

} // namespace

TEST(TextShapeCache, LinesPutTogetherMatchTheTextLayoutOnImages)
{
    for (double dpi : {96.0, 300.0}) {
        QImage img(10, 10, QImage::Format_RGB32);
        img.setDotsPerMeterX(int(dpi / 0.0254 + 0.5));
        img.setDotsPerMeterY(int(dpi / 0.0254 + 0.5));
        CheckDevice(&img, dpi == 96.0 ? "96 dpi" : "300 dpi");
    }
}

TEST(TextShapeCache, LinesPutTogetherMatchTheTextLayoutOnAPrinter)
{
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("p.pdf")));
    CheckDevice(&printer, "printer");
}

TEST(TextShapeCache, ALineHandedOutOutlivesClearing)
{
    QImage img(10, 10, QImage::Format_RGB32);
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(12);
    TextShapeCache cache;
    const ShapedLine kept = cache.shape(QStringLiteral("k"), font, &img, QStringLiteral("Pelmora 1"));
    const ShapedLine want = TextShapeCache::shapeWhole(font, &img, QStringLiteral("Pelmora 1"));
    cache.clear();
    for (int i = 0; i < 9000; ++i) cache.shape(QStringLiteral("k"), font, &img, QString::number(i));   // fills and clears
    ExpectSameShape(kept, want, "after clearing");
}

TEST(TextShapeCache, AFontWithLigaturesPutsTogetherWhatHasNone)
{
    // DejaVu Sans joins "fi" and "fl": lines with an "f" are shaped whole, while digits and
    // the other letters are still put together, on the board and on a printer.
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("p.pdf")));
    QImage img(10, 10, QImage::Format_RGB32);
    const struct {
        const char* line;
        bool together;
    } cases[] = {{"400638133393", true}, {"Customer 4711", true}, {"fine", false},
                 {"flat", false}, {"Jeff", false}, {"x", true}};
    for (QPaintDevice* device : {static_cast<QPaintDevice*>(&img), static_cast<QPaintDevice*>(&printer)}) {
        for (bool bold : {false, true}) {
            QFont font(QStringLiteral("DejaVu Sans"));
            font.setPointSizeF(11);
            font.setBold(bold);
            TextShapeCache cache;
            for (const auto& c : cases) {
                const QString line = QString::fromLatin1(c.line);
                EXPECT_EQ(cache.putTogether(QStringLiteral("k"), font, device, line), c.together) << Describe(font, line);
                ExpectSameShape(cache.shape(QStringLiteral("k"), font, device, line),
                                TextShapeCache::shapeWhole(font, device, line), Describe(font, line));
            }
        }
    }
}

TEST(TextShapeCache, WhatIsLearntIsKeptForTheNextCache)
{
    // A print run's printer is a new surface with a new cache: the characters learnt by the
    // run before put its first new line together at once, in the same glyphs.
    QImage img(10, 10, QImage::Format_RGB32);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(9.5);
    {
        TextShapeCache first;
        first.shape(QStringLiteral("a"), font, &img, QStringLiteral("1"));
        first.shape(QStringLiteral("a"), font, &img, QStringLiteral("22"));
    }
    TextShapeCache next;
    EXPECT_TRUE(next.putTogether(QStringLiteral("b"), font, &img, QStringLiteral("2121")));
    ExpectSameShape(next.shape(QStringLiteral("b"), font, &img, QStringLiteral("2121")),
                    TextShapeCache::shapeWhole(font, &img, QStringLiteral("2121")), "the next cache");
}
