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
