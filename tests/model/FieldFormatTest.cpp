// The data-field formats, and how their barcode formats follow the barcode table.
#include "model/FieldFormat.h"

#include <climits>
#include <gtest/gtest.h>

TEST(FieldFormat, BarcodeFormatsFollowTheBarcodeTable)
{
    const struct { int32_t format; bool known; bool barcode; int type; int menuEntry; } cases[] = {
        {0, true, false, -1, -1},     {1, true, false, -1, -1},     {2, true, false, -1, -1},
        {3, false, false, -1, -1},    {99, false, false, -1, -1},   {100, true, true, 0, 0},
        {107, true, true, 7, 7},      {113, true, true, 13, 13},    {114, true, true, 14, -1},
        {115, true, true, 15, -1},    {116, false, false, -1, -1},  {150, false, false, -1, -1},
        {-1, false, false, -1, -1},   {INT32_MIN, false, false, -1, -1}, {INT32_MAX, false, false, -1, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.format);
        EXPECT_EQ(IsKnownFieldFormat(c.format), c.known);
        EXPECT_EQ(IsFieldBarcodeFormat(c.format), c.barcode);
        EXPECT_EQ(FieldBarcodeType(c.format), c.type);
        EXPECT_EQ(FieldBarcodeListIndex(c.format), c.menuEntry);
    }
}
