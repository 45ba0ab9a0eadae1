#include "platform/Rounding.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

TEST(Rounding, HalvesGoToTheEvenNeighbour)
{
    const struct { double in, out; } cases[] = {
        {2.5, 2}, {3.5, 4}, {-2.5, -2}, {-3.5, -4}, {0.5, 0}, {1.5, 2}, {2.4999, 2}, {2.5001, 3},
        {-0.5, 0}, {1e15 + 0.5, 1e15}, {7.0, 7.0},
    };
    for (const auto& c : cases) EXPECT_EQ(RoundHalfEven(c.in), c.out) << c.in;
}

TEST(Rounding, WholePartsThatDoNotFitGiveTheFallback)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const struct { double in; int32_t out; } cases[] = {
        {10.5, 10}, {10.99, 10}, {-10.99, -10}, {-0.5, 0}, {0.0, 0}, {1e6, 1000000},
        {2147483647.9, 2147483647}, {-2147483648.9, std::numeric_limits<int32_t>::min()},
        {2147483648.0, -7}, {-2147483649.0, -7}, {1e308, -7}, {-1e308, -7}, {nan, -7}, {inf, -7}, {-inf, -7},
    };
    for (const auto& c : cases) EXPECT_EQ(WholePartOr(c.in, -7), c.out) << c.in;
}

TEST(Rounding, CheckedConversionsFailAndLeaveTheTargetUnchanged)
{
    const struct { double in; bool ok16; int16_t v16; bool ok32; int32_t v32; } cases[] = {
        {32767.0, true, 32767, true, 32767},
        {32767.5, false, 0, true, 32768},       // rounds to 32768: too big for 16 bits
        {32766.5, true, 32766, true, 32766},    // half to even
        {-32768.0, true, -32768, true, -32768},
        {-32768.5, true, -32768, true, -32768}, // -32768.5 rounds to -32768 (even)
        {-32769.0, false, 0, true, -32769},
        {2147483647.0, false, 0, true, 2147483647},
        {2147483647.5, false, 0, false, 0},
        {-2147483648.0, false, 0, true, std::numeric_limits<int32_t>::min()},
        {std::nan(""), false, 0, false, 0},
        {INFINITY, false, 0, false, 0},
    };
    for (const auto& c : cases) {
        int16_t t16 = 123;
        int32_t t32 = 456;
        EXPECT_EQ(TryCInt(c.in, t16), c.ok16) << c.in;
        EXPECT_EQ(t16, c.ok16 ? c.v16 : 123) << c.in;
        EXPECT_EQ(TryCLng(c.in, t32), c.ok32) << c.in;
        EXPECT_EQ(t32, c.ok32 ? c.v32 : 456) << c.in;
    }
}
