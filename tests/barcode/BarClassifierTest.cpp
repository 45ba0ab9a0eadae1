// Code 2 of 5, PostNet and Royal Mail CBC, which the decoders do not read: the bars found in
// the drawn image equal zint's bars for the same data.
#include "BarcodeImageSupport.h"
#include "barcode/BarcodeEncoding.h"
#include "barcode/BarcodeType.h"
#include <QImage>
#include <gtest/gtest.h>

namespace {

constexpr double kDpi = 600;
constexpr double kMargin = 10;   // millimetres, the tool's margin

int Px(double mm) { return int(mm * kDpi / 25.4); }

// "W"/"N" per bar from runs of dark modules or pixels.
std::string WideNarrow(const std::vector<int>& runs)
{
    int narrow = *std::min_element(runs.begin(), runs.end());
    std::string s;
    for (int r : runs)
        s += r > narrow * 1.5 ? 'W' : 'N';
    return s;
}

std::vector<int> Runs(const std::string& bits)
{
    std::vector<int> runs;
    int run = 0;
    for (char b : bits) {
        if (b == '1')
            ++run;
        else if (run) {
            runs.push_back(run);
            run = 0;
        }
    }
    if (run)
        runs.push_back(run);
    return runs;
}

}  // namespace

TEST(BarClassifier, Code2of5BarsMatchZint)
{
    for (const char* data : {"0", "12", "1234567890", "987654321", "55555"}) {
        SCOPED_TRACE(data);
        const auto symbol = BuildLinearBarcode(BarcodeCode2of5, QString::fromLatin1(data));
        ASSERT_TRUE(symbol);
        const RenderResult r = RenderWithTool(BarcodeCode2of5, QString::fromLatin1(data),
                                              {"--width", QString::number(symbol->moduleCount() * 0.33),
                                               "--height", "12"});
        ASSERT_EQ(r.exitCode, 0);
        EXPECT_EQ(r.printed, QString::fromLatin1(data));
        const QImage image(r.path);
        const std::vector<int> drawn = DarkRunsOnRow(image, Px(kMargin + 6));
        const auto zint = ZintDump(7, QString::fromLatin1(data));   // Industrial 2 of 5
        ASSERT_EQ(zint.size(), 1u);
        EXPECT_EQ(WideNarrow(drawn), WideNarrow(Runs(zint[0])));
        EXPECT_EQ(drawn.size(), 3 + 5 * strlen(data) + 3);
    }
}

TEST(BarClassifier, PostNetBarsMatchZint)
{
    for (const char* data : {"12345", "55", "123456789", "00000000000", "9"}) {
        SCOPED_TRACE(data);
        const RenderResult r = RenderWithTool(BarcodePostNet, QString::fromLatin1(data));
        ASSERT_EQ(r.exitCode, 0);
        const std::vector<FoundBar> bars = FindBars(QImage(r.path));
        std::string drawn;
        for (const FoundBar& b : bars)
            drawn += (b.bottom - b.top + 1) > Px(2.5) ? 'T' : 'S';

        const auto zint = ZintDump(40, QString::fromLatin1(data));
        ASSERT_EQ(zint.size(), 2u);
        std::string expected;
        for (size_t i = 0; i < zint[1].size(); ++i)
            if (zint[1][i] == '1')
                expected += zint[0][i] == '1' ? 'T' : 'S';
        EXPECT_EQ(drawn, expected);
        // Every short bar's bottom lies just above the tall bars' bottom.
        for (const FoundBar& b : bars)
            EXPECT_NEAR(b.bottom, bars.front().bottom, Px(0.1));
    }
}

TEST(BarClassifier, RoyalMailBarsMatchZint)
{
    const struct { const char* drawn; const char* zintData; } cases[] = {
        {"SN34RD1A", "SN34RD1A"},
        {"(SN34RD1A)", "SN34RD1A"},
        {"5", "5"},
        {"0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ", "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.drawn);
        const RenderResult r = RenderWithTool(BarcodeRoyalMail, QString::fromLatin1(c.drawn));
        ASSERT_EQ(r.exitCode, 0);
        const int y0 = Px(kMargin);
        std::string drawn;
        for (const FoundBar& b : FindBars(QImage(r.path))) {
            const bool up = std::abs(b.top - y0) <= Px(0.3);
            const bool down = std::abs(b.bottom - (y0 + Px(5.0))) <= Px(0.3);
            drawn += up && down ? 'F' : down ? 'D' : up ? 'A' : 'T';
        }
        const auto zint = ZintDump(70, QString::fromLatin1(c.zintData));
        ASSERT_EQ(zint.size(), 3u);
        std::string expected;
        for (size_t i = 0; i < zint[1].size(); ++i) {
            if (zint[1][i] != '1')
                continue;
            const bool up = zint[0][i] == '1', down = zint[2][i] == '1';
            expected += up && down ? 'F' : down ? 'D' : up ? 'A' : 'T';
        }
        EXPECT_EQ(drawn, expected);
    }
}
