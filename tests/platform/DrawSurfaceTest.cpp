// Drawing-surface calls on an image surface, checked pixel by pixel.
#include "platform/DrawSurface.h"
#include "platform/Rounding.h"
#include "platform/SurfaceProbe.h"

#include <QFontMetricsF>
#include <QPainter>
#include <gtest/gtest.h>
#include <limits>

using probe::InkRect;
using probe::IsWhite;

namespace {

// 400 x 200 pixels with 4 pixels to the unit: unit edges land on whole, half and quarter pixels.
struct QuarterSurface {
    ImageSurface s;
    QuarterSurface()
    {
        s.resizePixels(400, 200, 300.0);
        s.setScale(0, 0, 100, 50);
    }
    const QImage& image()
    {
        s.flush();
        return s.image();
    }
};

QRgb At(QuarterSurface& q, int x, int y) { return q.image().pixel(x, y); }

} // namespace

TEST(DrawSurfaceBoxes, FilledBoxEdgesRoundHalfToEvenAndExcludeRightAndBottom)
{
    struct Case { double x1, y1, x2, y2; QRect pixels; };
    const Case cases[] = {
        {2.5, 1.0, 5.0, 3.0, QRect(QPoint(10, 4), QPoint(19, 11))},
        {2.625, 1.0, 5.125, 3.0, QRect(QPoint(10, 4), QPoint(19, 11))},   // 10.5 -> 10, 20.5 -> 20
        {2.875, 1.125, 5.375, 3.375, QRect(QPoint(12, 4), QPoint(21, 13))}, // 11.5 -> 12, 21.5 -> 22
        {5.0, 3.0, 2.5, 1.0, QRect(QPoint(10, 4), QPoint(19, 11))},       // corners swapped
    };
    for (const Case& c : cases) {
        QuarterSurface q;
        q.s.setDrawStyle(vbInvisible);
        q.s.box(c.x1, c.y1, c.x2, c.y2, kBlack, true);
        EXPECT_EQ(InkRect(q.image()), c.pixels) << c.x1 << "," << c.y1 << " - " << c.x2 << "," << c.y2;
        EXPECT_EQ(probe::CountInk(q.image(), q.image().rect()), c.pixels.width() * c.pixels.height());
    }
}

TEST(DrawSurfaceBoxes, AdjacentBarsTileWithoutGapOrOverlap)
{
    // Mask pen: where two boxes overlapped, red AND green would give black.
    QuarterSurface q;
    q.s.setDrawStyle(vbInvisible);
    q.s.setDrawMode(vbMaskPen);
    double x = 1.0;
    const double widths[] = {0.33, 0.66, 0.33, 0.99, 0.33, 0.66};
    uint32_t colour = 0x0000FF;   // red
    for (double w : widths) {
        q.s.box(x, 1, x + w, 10, colour, true);
        x += w;
        colour = colour == 0x0000FF ? 0x00FF00 : 0x0000FF;
    }
    const QImage& img = q.image();
    const int left = int(RoundHalfEven(1.0 * 4)), right = int(RoundHalfEven(x * 4));
    for (int px = left; px < right; ++px) {
        const QRgb p = img.pixel(px, 20);
        EXPECT_FALSE(IsWhite(p)) << "gap at " << px;
        EXPECT_FALSE(qRed(p) == 0 && qGreen(p) == 0) << "overlap at " << px;
    }
    EXPECT_TRUE(IsWhite(img.pixel(right, 20)));
    EXPECT_TRUE(IsWhite(img.pixel(left - 1, 20)));
}

TEST(DrawSurfaceBoxes, OutlinesFollowWidthAndStyle)
{
    {   // one-pixel outline on the outermost pixels, inside untouched
        QuarterSurface q;
        q.s.box(5, 5, 10, 8, kBlack, false);
        const QImage& img = q.image();
        EXPECT_EQ(InkRect(img), QRect(QPoint(20, 20), QPoint(39, 31)));
        EXPECT_FALSE(IsWhite(img.pixel(20, 25)));
        EXPECT_FALSE(IsWhite(img.pixel(39, 25)));
        EXPECT_FALSE(IsWhite(img.pixel(30, 31)));
        EXPECT_TRUE(IsWhite(img.pixel(21, 25)));
        EXPECT_TRUE(IsWhite(img.pixel(38, 30)));
    }
    {   // three pixels wide: centred on those pixels
        QuarterSurface q;
        q.s.setDrawWidth(3);
        q.s.box(5, 5, 10, 8, kBlack, false);
        const QImage& img = q.image();
        EXPECT_EQ(InkRect(img), QRect(QPoint(19, 19), QPoint(40, 32)));
        EXPECT_TRUE(IsWhite(img.pixel(22, 25)));
        EXPECT_FALSE(IsWhite(img.pixel(21, 25)));
    }
    {   // invisible style: an unfilled box draws nothing
        QuarterSurface q;
        q.s.setDrawStyle(vbInvisible);
        q.s.box(5, 5, 10, 8, kBlack, false);
        EXPECT_TRUE(InkRect(q.image()).isNull());
    }
    {   // dashed: the outline has gaps
        QuarterSurface q;
        q.s.setDrawStyle(vbDash);
        q.s.box(5, 5, 80, 40, kBlack, false);
        const QImage& img = q.image();
        int inked = 0;
        for (int x = 20; x < 320; ++x)
            inked += IsWhite(img.pixel(x, 20)) ? 0 : 1;
        EXPECT_GT(inked, 150);
        EXPECT_LT(inked, 290);
    }
}

TEST(DrawSurfaceLines, LastPixelIsLeftOutInEveryDirection)
{
    struct Case { double x1, y1, x2, y2; QRect ink; };
    const Case cases[] = {
        {5, 5, 10, 5, QRect(QPoint(20, 20), QPoint(39, 20))},   // to the right
        {10, 5, 5, 5, QRect(QPoint(21, 20), QPoint(40, 20))},   // to the left
        {5, 5, 5, 10, QRect(QPoint(20, 20), QPoint(20, 39))},   // down
        {5, 10, 5, 5, QRect(QPoint(20, 21), QPoint(20, 40))},   // up
    };
    for (const Case& c : cases) {
        QuarterSurface q;
        q.s.line(c.x1, c.y1, c.x2, c.y2, kBlack);
        EXPECT_EQ(InkRect(q.image()), c.ink) << c.x1 << "," << c.y1 << " - " << c.x2 << "," << c.y2;
        EXPECT_DOUBLE_EQ(q.s.currentX(), c.x2);
        EXPECT_DOUBLE_EQ(q.s.currentY(), c.y2);
    }
    QuarterSurface wide;
    wide.s.setDrawWidth(3);
    wide.s.line(5, 5, 10, 5, kBlack);
    EXPECT_EQ(InkRect(wide.image()), QRect(QPoint(20, 19), QPoint(39, 21)));

    QuarterSurface invisible;
    invisible.s.setDrawStyle(vbInvisible);
    invisible.s.line(5, 5, 10, 5, kBlack);
    EXPECT_TRUE(InkRect(invisible.image()).isNull());

    QuarterSurface diagonal;
    diagonal.s.line(5, 5, 15, 10, kBlack);
    const QRect d = InkRect(diagonal.image());
    EXPECT_NEAR(d.left(), 20, 1);
    EXPECT_NEAR(d.top(), 20, 1);
    EXPECT_LE(d.right(), 60);
    EXPECT_LE(d.bottom(), 40);
}

TEST(DrawSurfaceModes, MaskPenAndsWithTheImageWhileCopyPenReplaces)
{
    QuarterSurface q;
    q.s.setDrawStyle(vbInvisible);
    q.s.box(0, 0, 50, 50, 0x00FFFF, true);              // yellow (red + green)
    q.s.setDrawMode(vbMaskPen);
    q.s.box(10, 10, 20, 20, 0xFFFF00, true);            // cyan AND yellow = green
    q.s.setDrawMode(vbCopyPen);
    q.s.box(30, 10, 40, 20, 0xFFFF00, true);            // cyan
    EXPECT_EQ(QColor(At(q, 60, 60)), QColor(0, 255, 0));
    EXPECT_EQ(QColor(At(q, 140, 60)), QColor(0, 255, 255));
    EXPECT_EQ(QColor(At(q, 100, 60)), QColor(255, 255, 0));
    // Black bars with the mask pen stay black over anything.
    q.s.setDrawMode(vbMaskPen);
    q.s.box(22, 10, 24, 20, kBlack, true);
    EXPECT_EQ(QColor(At(q, 90, 60)), QColor(0, 0, 0));
}

TEST(DrawSurfaceText, PrintPlacesTheTopLeftCornerAndMovesToTheNextLine)
{
    ImageSurface s;
    s.resizePixels(1200, 600, 300.0);
    s.setScaleMode(vbMillimeters);
    s.setFontName(QStringLiteral("Arial"));
    s.setFontSize(12);
    s.setCurrentX(10);
    s.setCurrentY(8);
    s.print(QStringLiteral("H"));
    s.flush();

    const QFontMetricsF fm(s.font(), &s.image());
    const double left = 10 * 300 / 25.4, top = 8 * 300 / 25.4;
    const QRect ink = InkRect(s.image());
    ASSERT_FALSE(ink.isNull());
    const double baseline = std::nearbyint(top) + fm.ascent();
    EXPECT_NEAR(ink.bottom() + 1, baseline, 1.5);
    EXPECT_NEAR(ink.top(), baseline - fm.capHeight(), 2.0);
    EXPECT_NEAR(ink.left(), left + fm.leftBearing(QLatin1Char('H')), 2.0);
    EXPECT_GE(ink.top(), int(top));

    // The position is now at the start of the next line.
    EXPECT_DOUBLE_EQ(s.currentX(), 0.0);
    EXPECT_NEAR(s.currentY(), 8 + s.textHeight(QStringLiteral("H")), 1e-9);
    // Two lines are twice as high; the width is that of the widest line.
    EXPECT_NEAR(s.textHeight(QStringLiteral("A\r\nB")), 2 * s.textHeight(QStringLiteral("A")), 1e-9);
    EXPECT_NEAR(s.textWidth(QStringLiteral("ii\r\nWWW")), s.textWidth(QStringLiteral("WWW")), 1e-9);
}

TEST(DrawSurfaceText, InkOfATextLiesInsideItsMeasuredBox)
{
    ImageSurface s;
    s.resizePixels(1200, 600, 300.0);
    s.setScaleMode(vbMillimeters);
    s.setFontSize(10.5);
    s.setCurrentX(5);
    s.setCurrentY(5);
    const QString text = QStringLiteral("Agypj|");
    const double w = s.textWidth(text), h = s.textHeight(text);
    s.print(text);
    s.flush();
    const QRect ink = InkRect(s.image());
    const double px = 300 / 25.4;
    EXPECT_GE(ink.top(), int(5 * px) - 1);
    EXPECT_LE(ink.bottom(), (5 + h) * px + 1);
    EXPECT_GE(ink.left(), int(5 * px) - 1);
    EXPECT_LE(ink.right(), (5 + w) * px + 1);
    // The ink fills most of the measured height: the text is not drawn from its baseline.
    EXPECT_GT(ink.height(), 0.7 * h * px);
}

TEST(DrawSurfaceText, FontSizeIsInPointsWhateverTheScale)
{
    // Same dpi, different user scales: the text has the same size in pixels.
    ImageSurface a, b;
    a.resizePixels(800, 400, 96.0);
    b.resizePixels(800, 400, 96.0);
    a.setScale(0, 0, 200, 100);     // as the board at 100 %
    b.setScale(0, 0, 50, 25);       // and zoomed in
    a.setFontSize(10);
    b.setFontSize(10);
    const QString t = QStringLiteral("Label 123");
    EXPECT_NEAR(a.ScaleX(a.textWidth(t), vbUser, vbPixels), b.ScaleX(b.textWidth(t), vbUser, vbPixels), 1e-6);
    EXPECT_NEAR(a.ScaleY(a.textHeight(t), vbUser, vbPixels), b.ScaleY(b.textHeight(t), vbUser, vbPixels), 1e-6);

    // Different dpi, millimetre scales: the text has the same size in millimetres.
    ImageSurface lo, hi;
    lo.resizePixels(400, 400, 96.0);
    hi.resizePixels(1200, 1200, 300.0);
    lo.setScaleMode(vbMillimeters);
    hi.setScaleMode(vbMillimeters);
    lo.setFontSize(10);
    hi.setFontSize(10);
    EXPECT_NEAR(lo.textHeight(t), hi.textHeight(t), 0.1 * hi.textHeight(t));
    EXPECT_NEAR(lo.textWidth(t), hi.textWidth(t), 0.1 * hi.textWidth(t));
    // 10 points are about 3.53 mm; a line is a little higher than that.
    EXPECT_GT(hi.textHeight(t), 3.5);
    EXPECT_LT(hi.textHeight(t), 5.0);

    // Sizes of 0 or less keep the last size; fractional sizes are kept.
    hi.setFontSize(0);
    EXPECT_DOUBLE_EQ(hi.fontSize(), 10.0);
    hi.setFontSize(-3);
    EXPECT_DOUBLE_EQ(hi.fontSize(), 10.0);
    hi.setFontSize(7.5);
    EXPECT_DOUBLE_EQ(hi.fontSize(), 7.5);
    EXPECT_DOUBLE_EQ(hi.font().pointSizeF(), 7.5);
}

TEST(DrawSurfaceText, OpaqueTextFillsItsBackgroundAndTransparentTextDoesNot)
{
    for (bool transparent : {true, false}) {
        ImageSurface s;
        s.resizePixels(600, 300, 300.0);
        s.setScaleMode(vbMillimeters);
        s.setDrawStyle(vbInvisible);
        s.box(0, 0, 50, 25, 0x00FFFF, true);   // yellow ground
        s.setBackColor(0xFF0000);              // blue
        s.setFontTransparent(transparent);
        s.setForeColor(kBlack);
        s.setCurrentX(5);
        s.setCurrentY(5);
        s.print(QStringLiteral("T"));
        s.flush();
        // Just right of the T's bar, inside its cell: yellow when transparent, blue when not.
        const int y = int((5 + 0.3) * 300 / 25.4) + 2;
        const int x = int(5 * 300 / 25.4) + 1;
        const QColor c(s.image().pixel(x, y));
        if (transparent)
            EXPECT_EQ(c, QColor(255, 255, 0));
        else
            EXPECT_EQ(c, QColor(0, 0, 255));
    }
}

TEST(DrawSurfaceText, ForeColourIsTheTextColour)
{
    ImageSurface s;
    s.resizePixels(600, 300, 300.0);
    s.setScaleMode(vbMillimeters);
    s.setFontSize(20);
    s.setFontBold(true);
    s.setForeColor(0x0000FF);   // red
    s.setCurrentX(2);
    s.setCurrentY(2);
    s.print(QStringLiteral("I"));
    s.flush();
    const QRect ink = InkRect(s.image());
    ASSERT_FALSE(ink.isNull());
    EXPECT_EQ(QColor(s.image().pixel(ink.center())), QColor(255, 0, 0));
}

TEST(DrawSurfaceScale, ConversionsBetweenUnits)
{
    ImageSurface s;
    s.resizePixels(600, 300, 300.0);
    EXPECT_EQ(s.scaleMode(), vbTwips);
    EXPECT_DOUBLE_EQ(s.scaleWidth(), 600 / 300.0 * 1440);
    s.setScaleMode(vbMillimeters);
    EXPECT_DOUBLE_EQ(s.scaleWidth(), 600 / 300.0 * 25.4);
    EXPECT_DOUBLE_EQ(s.scaleHeight(), 300 / 300.0 * 25.4);

    EXPECT_DOUBLE_EQ(s.ScaleX(1, vbInches, vbMillimeters), 25.4);
    EXPECT_DOUBLE_EQ(s.ScaleY(2, vbInches, vbMillimeters), 50.8);
    EXPECT_DOUBLE_EQ(s.ScaleX(1440, vbTwips, vbPixels), 300.0);
    EXPECT_DOUBLE_EQ(s.ScaleY(300, vbPixels, vbInches), 1.0);
    EXPECT_DOUBLE_EQ(s.ScaleX(72, vbPoints, vbTwips), 1440.0);
    EXPECT_DOUBLE_EQ(s.ScaleX(1, vbCentimeters, vbMillimeters), 10.0);
    EXPECT_DOUBLE_EQ(s.ScaleX(25.4, vbMillimeters, vbUser), 25.4);

    // A user scale (the board zoomed to 200 %): one unit is two millimetres of screen.
    s.setScale(10, 20, 600 / 300.0 * 25.4 / 2, 300 / 300.0 * 25.4 / 2);
    EXPECT_EQ(s.scaleMode(), vbUser);
    EXPECT_NEAR(s.ScaleX(1, vbUser, vbMillimeters), 2.0, 1e-12);
    EXPECT_NEAR(s.ScaleY(1, vbMillimeters, vbUser), 0.5, 1e-12);
    EXPECT_NEAR(s.toPixelX(10), 0.0, 1e-9);
    EXPECT_NEAR(s.toPixelY(21), 2 * 300 / 25.4, 1e-9);
    EXPECT_NEAR(s.fromPixelX(s.toPixelX(13.7)), 13.7, 1e-9);
    EXPECT_NEAR(s.fromPixelY(s.toPixelY(-4.25)), -4.25, 1e-9);

    // A zero-sized scale is refused and keeps the old one.
    s.setScale(0, 0, 0, 10);
    EXPECT_DOUBLE_EQ(s.scaleLeft(), 10);
}

TEST(DrawSurfaceScale, ResizingKeepsTheUserScaleAndClsClearsToTheBackColour)
{
    ImageSurface s;
    s.resizePixels(200, 100, 96.0);
    s.setScale(0, 0, 50, 25);
    s.box(1, 1, 20, 20, kBlack, true);
    s.setBackColor(0x0000FF);
    s.setCurrentX(7);
    s.cls();
    s.flush();
    EXPECT_EQ(QColor(s.image().pixel(10, 10)), QColor(255, 0, 0));
    EXPECT_EQ(QColor(s.image().pixel(199, 99)), QColor(255, 0, 0));
    EXPECT_DOUBLE_EQ(s.currentX(), 0.0);

    s.resizePixels(400, 200, 96.0);
    EXPECT_EQ(s.image().size(), QSize(400, 200));
    EXPECT_DOUBLE_EQ(s.scaleWidth(), 50.0);
    EXPECT_NEAR(s.toPixelX(50), 400.0, 1e-9);
    EXPECT_EQ(QColor(s.image().pixel(10, 10)), QColor(255, 0, 0));   // cleared to the back colour
}

TEST(DrawSurfaceScale, AnEmptySurfaceIgnoresDrawing)
{
    ImageSurface s;
    s.setScale(0, 0, 10, 10);
    s.box(0, 0, 5, 5, kBlack, true);
    s.line(0, 0, 5, 5, kBlack);
    s.print(QStringLiteral("x"));
    s.cls();
    EXPECT_EQ(s.painter(), nullptr);
    EXPECT_TRUE(s.image().isNull());
}

TEST(DrawSurfaceScale, ColourHelpersUseRedInTheLowByte)
{
    EXPECT_EQ(ColorFromBgr(0x0000FF), QColor(255, 0, 0));
    EXPECT_EQ(ColorFromBgr(0xFF0000), QColor(0, 0, 255));
    EXPECT_EQ(ColorFromBgr(0x123456), QColor(0x56, 0x34, 0x12));
    EXPECT_EQ(BgrFromColor(QColor(0x56, 0x34, 0x12)), 0x123456u);
}

TEST(DrawSurfaceScale, ACopyOfTheImageKeepsItsPixels)
{
    ImageSurface s;
    s.resizePixels(50, 50, 96.0);
    s.setScale(0, 0, 50, 50);
    s.setDrawStyle(vbInvisible);
    s.box(0, 0, 10, 10, kBlack, true);
    s.flush();
    const QImage shown = s.image();          // what a widget shows
    s.box(20, 20, 30, 30, kBlack, true);
    s.cls();
    s.flush();
    EXPECT_EQ(QColor(shown.pixel(5, 5)), QColor(0, 0, 0));
    EXPECT_EQ(QColor(shown.pixel(25, 25)), QColor(255, 255, 255));
    EXPECT_EQ(QColor(s.image().pixel(5, 5)), QColor(255, 255, 255));
}

TEST(DrawSurfaceScale, PositionsThatAreNoNumberDrawNothing)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    QuarterSurface q;
    q.s.box(nan, 1, 5, 5, kBlack, true);
    q.s.box(1, 1, inf, 5, kBlack, true);
    q.s.line(1, nan, 5, 5, kBlack);
    q.s.setCurrentX(nan);
    q.s.print(QStringLiteral("X"));
    EXPECT_TRUE(InkRect(q.image()).isNull());
    // Far outside the surface: clipped, nothing breaks.
    q.s.box(-1e300, -1e300, 1e300, 2, kBlack, true);
    EXPECT_EQ(InkRect(q.image()), QRect(0, 0, 400, 8));
}

TEST(DrawSurfaceBoxes, PixelEdgesRoundLikeRoundHalfEven)
{
    // One unit per pixel: the box's left edge is the rounded coordinate itself.
    for (double v : {0.5, 1.5, 2.5, 3.49999, 3.5, 3.50001, 4.5, 7.25, 7.75, 99.5, 100.5}) {
        ImageSurface s;
        s.resizePixels(200, 4, 96.0);
        s.setScale(0, 0, 200, 4);
        s.setDrawStyle(vbInvisible);
        s.box(v, 0, 150, 4, kBlack, true);
        s.flush();
        EXPECT_EQ(InkRect(s.image()).left(), int(RoundHalfEven(v))) << v;
    }
}

TEST(DrawSurfaceBoxes, GatheredBarsAreWrittenBeforeLaterDrawingAndReading)
{
    // Bars of one row band, then text over them and a bar of other rows: the order of the
    // drawing is kept, and the image read in between already holds the bars.
    ImageSurface s;
    s.resizePixels(400, 200, 300.0);
    s.setScale(0, 0, 100, 50);
    s.setDrawStyle(vbInvisible);
    s.setDrawMode(vbMaskPen);
    for (int i = 0; i < 20; ++i)
        s.box(10 + i, 5, 10.5 + i, 20, kBlack, true);
    EXPECT_EQ(QColor(s.image().pixel(41, 40)), QColor(0, 0, 0));
    EXPECT_EQ(QColor(s.image().pixel(43, 40)), QColor(255, 255, 255));
    for (int i = 0; i < 20; ++i)
        s.box(10 + i, 5, 10.5 + i, 20, 0x00FF00, true);   // green AND black stays black
    s.setDrawMode(vbCopyPen);
    s.box(12, 6, 14, 7, 0x0000FF, true);                  // copy red over two bars and a gap
    s.flush();
    const QImage& img = s.image();
    EXPECT_EQ(QColor(img.pixel(49, 25)), QColor(255, 0, 0));
    EXPECT_EQ(QColor(img.pixel(51, 25)), QColor(255, 0, 0));
    EXPECT_EQ(QColor(img.pixel(41, 60)), QColor(0, 0, 0));
    EXPECT_EQ(QColor(img.pixel(43, 60)), QColor(255, 255, 255));
    EXPECT_EQ(QRect(QPoint(40, 20), QPoint(117, 79)), InkRect(img));
}
