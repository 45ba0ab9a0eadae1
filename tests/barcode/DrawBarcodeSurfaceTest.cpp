// DrawBarcode on an image surface: what it leaves on the surface, and where the bars go.
#include "barcode/BarcodeType.h"
#include "barcode/modBarCode.h"
#include "platform/DrawSurface.h"
#include <QImage>
#include <cmath>
#include <limits>
#include <gtest/gtest.h>

namespace {

constexpr double kDpi = 600;

struct Board {
    ImageSurface surface;
    Board()
    {
        surface.resizePixels(int(120 * kDpi / 25.4), int(40 * kDpi / 25.4), kDpi);
        surface.setScaleMode(vbMillimeters);
        surface.setBackColor(kWhite);
        surface.cls();
    }

    const QImage& image()
    {
        surface.flush();
        return surface.image();
    }

    // The bounding box of the dark pixels, in pixels; empty when there are none.
    QRect inkBox()
    {
        const QImage g = image().convertToFormat(QImage::Format_Grayscale8);
        int l = g.width(), t = g.height(), r = -1, b = -1;
        for (int y = 0; y < g.height(); ++y) {
            const uchar* row = g.constScanLine(y);
            for (int x = 0; x < g.width(); ++x)
                if (row[x] < 128) {
                    l = std::min(l, x); r = std::max(r, x);
                    t = std::min(t, y); b = std::max(b, y);
                }
        }
        return r < 0 ? QRect() : QRect(QPoint(l, t), QPoint(r, b));
    }
};

double Mm(int px) { return px * 25.4 / kDpi; }

}  // namespace

TEST(DrawBarcodeSurface, RefusedDataDrawNothingAndRestoreTheSurface)
{
    const struct { int type; const char* data; } refused[] = {
        {BarcodeCode39, "abc"}, {BarcodeCode39, "A*B"}, {BarcodeCodabar, "A123"}, {BarcodeCodabar, "1a2"},
        {BarcodeCode128A, "a,b"}, {BarcodeUpcA, "1234567890123"}, {BarcodeUpcA, "12345"},
        {BarcodeUpcE, "2123456"}, {BarcodeEan8, "123456789"}, {BarcodeRoyalMail, "A(B"},
        {BarcodePostNet, "12a"}, {14, "1234567"}, {15, "12345"}, {-1, "1"},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(std::string(c.data) + " type " + std::to_string(c.type));
        Board board;
        board.surface.setDrawMode(vbCopyPen);
        board.surface.setDrawStyle(vbDot);
        QString data = QString::fromLatin1(c.data);
        EXPECT_FALSE(DrawBarcode(board.surface, data, int16_t(c.type), 10, 10, 15, 60, true, 8, QStringLiteral("Liberation Sans")));
        EXPECT_TRUE(board.inkBox().isNull());
        EXPECT_EQ(board.surface.drawMode(), vbCopyPen);
        EXPECT_EQ(board.surface.drawStyle(), vbSolid);
        EXPECT_EQ(data, QString::fromLatin1(c.data));
    }
}

TEST(DrawBarcodeSurface, BlankDataLeaveTheSurfaceUntouched)
{
    Board board;
    board.surface.setFontName(QStringLiteral("Liberation Serif"));
    board.surface.setFontBold(true);
    board.surface.setDrawStyle(vbDot);
    board.surface.setDrawMode(7);
    QString data = QStringLiteral("   ");
    EXPECT_FALSE(DrawBarcode(board.surface, data, BarcodeCode39, 10, 10, 15, 60, true, 8, QStringLiteral("Liberation Sans")));
    EXPECT_EQ(board.surface.fontName(), QStringLiteral("Liberation Serif"));
    EXPECT_TRUE(board.surface.fontBold());
    EXPECT_EQ(board.surface.drawStyle(), vbDot);
    EXPECT_EQ(board.surface.drawMode(), 7);
    EXPECT_TRUE(board.inkBox().isNull());
}

TEST(DrawBarcodeSurface, DrawnSymbolLeavesFontAndModes)
{
    Board board;
    board.surface.setDrawMode(7);
    board.surface.setFontBold(true);
    board.surface.setFontItalic(true);
    board.surface.setForeColor(0x0000FF);
    QString data = QStringLiteral("CODE39");
    DrawBarcode(board.surface, data, BarcodeCode39, 10, 10, 15, 60, false, 9, QStringLiteral("Liberation Serif"));
    EXPECT_EQ(board.surface.fontName(), QStringLiteral("Liberation Serif"));
    EXPECT_DOUBLE_EQ(board.surface.fontSize(), 9);
    EXPECT_FALSE(board.surface.fontBold());
    EXPECT_FALSE(board.surface.fontItalic());
    EXPECT_EQ(board.surface.foreColor(), kBlack);
    EXPECT_EQ(board.surface.drawMode(), 7);
    EXPECT_EQ(board.surface.drawStyle(), vbSolid);

    // An empty font name keeps the surface's family.
    DrawBarcode(board.surface, data, BarcodeCode39, 10, 10, 15, 60, false, 9, QString());
    EXPECT_EQ(board.surface.fontName(), QStringLiteral("Liberation Serif"));
}

TEST(DrawBarcodeSurface, BarsFillTheBoxOrLeaveRoomForText)
{
    {
        Board board;
        QString data = QStringLiteral("ABC");
        DrawBarcode(board.surface, data, BarcodeCode39, 10, 10, 15, 60, false, 8, QStringLiteral("Liberation Sans"));
        const QRect ink = board.inkBox();
        EXPECT_NEAR(Mm(ink.left()), 10, 0.05);
        EXPECT_NEAR(Mm(ink.right() + 1), 70, 0.05);
        EXPECT_NEAR(Mm(ink.top()), 10, 0.05);
        EXPECT_NEAR(Mm(ink.bottom() + 1), 25, 0.05);
    }
    {
        Board board;
        board.surface.setFontName(QStringLiteral("Liberation Sans"));
        board.surface.setFontSize(8);
        const double textHeight = board.surface.textHeight(QStringLiteral("1"));
        QString data = QStringLiteral("ABC");
        DrawBarcode(board.surface, data, BarcodeCode39, 10, 10, 15, 60, true, 8, QStringLiteral("Liberation Sans"));
        // The bars end 0.85 x the text height above the box's bottom; the text is below them.
        const QImage g = board.image().convertToFormat(QImage::Format_Grayscale8);
        const int x = int(10.1 * kDpi / 25.4);   // inside the first bar
        int bottom = -1;
        for (int y = 0; y < g.height(); ++y)
            if (g.constScanLine(y)[x] < 128)
                bottom = y;
        EXPECT_NEAR(Mm(bottom + 1), 25 - 0.85 * textHeight, 0.05);
        const QRect ink = board.inkBox();
        EXPECT_GT(Mm(ink.bottom()), 25 - 0.85 * textHeight + 0.2);   // the centred line
    }
}

TEST(DrawBarcodeSurface, DataComeBackAsTheSymbolCarriesThem)
{
    const struct { int type; const char* in; const char* out; } cases[] = {
        {BarcodeUpcA, "03600029145", "036000291452"},
        {BarcodeEan13, "400638133393", "4006381333931"},
        {BarcodeEan8, "5512345", "55123457"},
        {BarcodeUpcE, "123456", "01234565"},
        {BarcodeInterleaved2of5, "12345", "012345"},
        {BarcodeCode128C, "12345", "12345"},
        {BarcodeCodabar, "a12b", "a12b"},
    };
    for (const auto& c : cases) {
        Board board;
        QString data = QString::fromLatin1(c.in);
        DrawBarcode(board.surface, data, int16_t(c.type), 10, 10, 15, 60, true, 8, QString());
        EXPECT_EQ(data, QString::fromLatin1(c.out)) << c.in;
        EXPECT_FALSE(board.inkBox().isNull()) << c.in;
    }
}

TEST(DrawBarcodeSurface, UpcEanModuleOfThreeUnits)
{
    Board board;
    board.surface.resizePixels(int(400 * 100 / 25.4), int(60 * 100 / 25.4), 100);
    board.surface.setScaleMode(vbMillimeters);
    board.surface.cls();
    QString data = QStringLiteral("55123457");
    DrawBarcode(board.surface, data, BarcodeEan8, 10, 10, 40, -1, false, 8, QString());
    const QRect ink = board.inkBox();
    EXPECT_NEAR((ink.right() + 1 - ink.left()) * 25.4 / 100, 67 * 3.0, 0.5);
}

TEST(DrawBarcodeSurface, PostalSymbolsHaveTheirOwnSize)
{
    for (double boxWidth : {20.0, 80.0}) {
        Board board;
        QString data = QStringLiteral("12345");
        DrawBarcode(board.surface, data, BarcodePostNet, 10, 10, 3, boxWidth, true, 8, QString());
        const QRect ink = board.inkBox();
        EXPECT_NEAR(Mm(ink.left()), 10, 0.05);
        EXPECT_NEAR(Mm(ink.right() + 1), 10 + 31 * 1.1684 + 0.508, 0.05);
        EXPECT_NEAR(Mm(ink.bottom() + 1) - Mm(ink.top()), 3.175, 0.05);
    }
    Board board;
    QString data = QStringLiteral("5");
    DrawBarcode(board.surface, data, BarcodeRoyalMail, 10, 10, 3, 80, true, 8, QString());
    const QRect ink = board.inkBox();
    EXPECT_NEAR(Mm(ink.left()), 10, 0.05);
    EXPECT_NEAR(Mm(ink.right() + 1), 10 + 10.45, 0.05);
    EXPECT_NEAR(Mm(ink.bottom() + 1) - Mm(ink.top()), 5.0, 0.05);
}

TEST(DrawBarcodeSurface, SymbolsPartlyOrWhollyOffTheImage)
{
    {
        // Sizes that are no number draw nothing and leave the surface's font size.
        Board board;
        board.surface.setFontSize(10);
        QString data = QStringLiteral("NAN");
        DrawBarcode(board.surface, data, BarcodeCode39, 10, 10, std::nan(""), 60, true, std::nan(""), QString());
        DrawBarcode(board.surface, data, BarcodeCode39, 10, 10, 15, std::numeric_limits<double>::infinity(), true, 8, QString());
        EXPECT_TRUE(board.inkBox().isNull());
        EXPECT_DOUBLE_EQ(board.surface.fontSize(), 8);
        EXPECT_EQ(board.surface.drawStyle(), vbSolid);
    }
    for (float x : {-30.0f, 100.0f, 500.0f, -500.0f}) {
        Board board;
        QString data = QStringLiteral("OFF IMAGE");
        DrawBarcode(board.surface, data, BarcodeCode39, x, 10, 15, 60, true, 8, QString());
        const QRect ink = board.inkBox();
        if (x == 500.0f || x == -500.0f)
            EXPECT_TRUE(ink.isNull()) << x;
        else
            EXPECT_FALSE(ink.isNull()) << x;
    }
}
