// The rulers in millimetres and inches at several zooms: ticks, numbers, the strips.
#include "RenderFixture.h"

#include <cmath>

using namespace rt;

namespace {

const QColor kStrip(255, 255, 220);
const QColor kTick(150, 150, 150);

class Rulers : public RenderFixture {
protected:
    double zoom = 1.0;

    // Puts the board in its user scale at the zoom and, where the scroll bars reach, the
    // label's corner at board (40, 30).
    void View(double z, double rulerStep = 1.0, int w = 800, int h = 600, bool at40 = true)
    {
        zoom = z;
        gRulerStep = rulerStep;
        form->Zoom = z;
        form->picBoard->setBoardSize(w, h);
        form->picBoard->applyZoomScale(z);
        rulersItem(true);
        boardPass();
        if (!at40) return;
        form->hS1->setValue(form->hS1->value() + int(form->OriginX) - 40);
        form->vS1->setValue(form->vS1->value() + int(form->OriginY) - 30);
        boardPass();
        ASSERT_EQ(form->OriginX, 40);
        ASSERT_EQ(form->OriginY, 30);
    }
    void TearDown() override
    {
        gRulerStep = 1.0;
        RenderFixture::TearDown();
    }
    int px(double units) const { return int(std::nearbyint(units * 96 / 25.4 * zoom)); }
    static int row(double screenMm) { return int(std::floor(screenMm * 96 / 25.4)); }
    // Whether the top ruler has a tick at board x reaching up to `screenMm` from the top.
    bool TickAt(double x, double screenMm) { return IsColor(boardImage(), px(x), row(screenMm), kTick, 12); }
    // Whether there are number pixels (dark) around board x in the top strip.
    bool NumberAt(double x)
    {
        const QImage& img = boardImage();
        for (int y = row(0.4); y <= row(3.0); ++y)
            for (int dx = -4; dx <= 7; ++dx) {
                const QColor c = img.pixelColor(px(x) + dx, y);
                if (c.red() < 140 && c.green() < 140) return true;
            }
        return false;
    }
    // The long ticks (label-relative multiples of 10) nearest to each number of the top
    // strip: numbers are runs of dark columns, each centred on its tick.
    std::vector<double> NumberedTicks()
    {
        const QImage& img = boardImage();
        std::vector<int> dark(img.width(), 0);
        for (int x = row(5.5); x < img.width(); ++x)
            for (int y = row(0.4); y <= row(3.0); ++y) {
                const QColor c = img.pixelColor(x, y);
                if (c.red() < 140 && c.green() < 140) dark[x] = 1;
            }
        std::vector<double> ticks;
        for (int x = 0; x < img.width();) {
            if (!dark[x]) { ++x; continue; }
            int end = x;
            // Glyphs of one number lie at most a few pixels apart.
            auto darkSoon = [&](int from) {
                for (int k = from; k < std::min<int>(img.width(), from + 5); ++k)
                    if (dark[k]) return k;
                return -1;
            };
            for (int next; (next = darkSoon(end + 1)) >= 0;) end = next;
            const double centre = (x + end) / 2.0 / (96 / 25.4 * zoom);   // board units
            ticks.push_back(form->OriginX + 10 * std::nearbyint((centre - form->OriginX) / 10));
            x = end + 1;
        }
        return ticks;
    }
};

TEST_F(Rulers, MillimetreTicksAndNumbers)
{
    View(1.0);
    EXPECT_TRUE(TickAt(40, 3.5));   // long tick at the label's left edge
    EXPECT_TRUE(NumberAt(40));      // numbered 0
    EXPECT_TRUE(TickAt(30, 3.5));
    EXPECT_TRUE(NumberAt(30));      // -10
    EXPECT_TRUE(TickAt(45, 3.5));   // medium
    EXPECT_FALSE(NumberAt(45));
    EXPECT_TRUE(TickAt(41, 4.5));   // minor: only the lower part
    EXPECT_FALSE(TickAt(41, 3.5));
    EXPECT_TRUE(IsColor(boardImage(), px(41), row(3.5), kStrip, 4));
    // The left ruler counts from the label's top edge.
    EXPECT_TRUE(IsColor(boardImage(), row(3.5), px(30), kTick, 12));
    EXPECT_TRUE(IsColor(boardImage(), row(4.5), px(31), kTick, 12));
    EXPECT_FALSE(IsColor(boardImage(), row(3.5), px(31), kTick, 12));
    // The corner square is plain strip colour.
    EXPECT_TRUE(IsColor(boardImage(), row(4.5), row(4.5), kStrip, 4));
}

TEST_F(Rulers, LowZoomsDropMinorThenMediumTicks)
{
    View(0.5);
    EXPECT_TRUE(TickAt(50, 3.5));
    EXPECT_TRUE(TickAt(45, 3.5));
    EXPECT_FALSE(TickAt(42, 4.5));
    View(0.2, 1.0, 800, 600, false);
    const double o = form->OriginX;
    EXPECT_TRUE(TickAt(o + 50, 3.5));
    EXPECT_FALSE(TickAt(o + 45, 3.5));
    EXPECT_FALSE(TickAt(o + 42, 4.5));
}

TEST_F(Rulers, InchTicksStandATenthOfAnInchApart)
{
    View(1.0, 2.54);
    EXPECT_TRUE(TickAt(40, 3.5));              // 0
    EXPECT_TRUE(NumberAt(40));
    EXPECT_TRUE(TickAt(40 + 2.54, 4.5));       // a tenth of an inch
    EXPECT_FALSE(TickAt(40 + 1.27, 4.5));
    EXPECT_TRUE(TickAt(40 + 12.7, 3.5));       // half an inch: medium
    EXPECT_TRUE(TickAt(40 + 25.4, 3.5));       // 1
    EXPECT_TRUE(NumberAt(40 + 25.4));
    EXPECT_TRUE(TickAt(40 + 50.8, 3.5));       // 2
    EXPECT_FALSE(NumberAt(40 + 38.1));
}

TEST_F(Rulers, AtFortyPercentEveryThirdLongTickIsNumbered)
{
    View(0.4, 1.0, 800, 600, false);
    // Long ticks stand where the label-relative position is a multiple of 10; the ticks run
    // from board x = 1.
    const double first = form->OriginX - 10 * std::floor((form->OriginX - 1) / 10);
    for (double x = first; x < form->picBoard->surface().scaleWidth() - 10; x += 10)
        if (px(x) > row(5.5)) { EXPECT_TRUE(TickAt(x, 3.5)) << x; }   // past the corner square
    const std::vector<double> numbered = NumberedTicks();
    ASSERT_GE(numbered.size(), 3u);
    EXPECT_GT(numbered.front(), 21);   // none among the first 21 ticks
    for (size_t i = 1; i < numbered.size(); ++i) EXPECT_EQ(numbered[i] - numbered[i - 1], 30);
    // At 100 % every long tick is numbered.
    View(1.0);
    const std::vector<double> all = NumberedTicks();
    ASSERT_GE(all.size(), 15u);
    for (size_t i = 1; i < all.size(); ++i) EXPECT_EQ(all[i] - all[i - 1], 10);
}

TEST_F(Rulers, LeftRulerReachesTheBottomOfATallBoard)
{
    View(1.0, 1.0, 300, 900);
    const QImage& img = boardImage();
    bool tickNearBottom = false;
    for (int y = img.height() - 12; y < img.height(); ++y) tickNearBottom |= IsColor(img, row(4.5), y, kTick, 12);
    EXPECT_TRUE(tickNearBottom);
}

TEST_F(Rulers, UncheckedDrawsNothingAndKeepsTheFont)
{
    ObjectRecord t = Text("x", 10, 10, 20, 10);
    t.setFontName("Liberation Serif");
    add(t);
    View(1.0);
    EXPECT_EQ(form->picBoard->surface().fontName(), QStringLiteral("Arial"));
    rulersItem(false);
    boardPass();
    EXPECT_FALSE(IsColor(boardImage(), 2, 2, kStrip, 4));
    EXPECT_FALSE(IsColor(boardImage(), px(40), row(3.5), kTick, 12));
    EXPECT_EQ(form->picBoard->surface().fontName(), QStringLiteral("Liberation Serif"));
}

}  // namespace
