#include "model/SerialGlobals.h"

#include <gtest/gtest.h>

TEST(SerialGlobals, ResetGivesTheStartDefaults)
{
    gSerialPrefix = QStringLiteral("A-");
    gSerialNumber = 2000000;
    gSerialIncrement = 7;
    gSerialBarcodeType = -1;
    gSerialBarcodeWidth = 1.5;
    gSerialBarcodeHeight = 2.5;
    gSerialPrintText = false;
    ResetSerialSettings();
    EXPECT_TRUE(gSerialPrefix.isEmpty());
    EXPECT_EQ(gSerialNumber, 1001);
    EXPECT_EQ(gSerialIncrement, 1);
    EXPECT_EQ(gSerialBarcodeType, 6);
    EXPECT_EQ(gSerialBarcodeWidth, 35.0);
    EXPECT_EQ(gSerialBarcodeHeight, 15.0);
    EXPECT_TRUE(gSerialPrintText);
}

TEST(SerialGlobals, SettingsApplyAndReadBackAsOneValue)
{
    SerialSettings s;
    s.Prefix = QStringLiteral("SN");
    s.Number = -5;
    s.Increment = 10;
    s.BarcodeType = 12;
    s.BarcodeWidth = 50.25;
    s.BarcodeHeight = 3;
    s.PrintText = false;
    ApplySerialSettings(s);
    EXPECT_EQ(CurrentSerialSettings(), s);
    EXPECT_EQ(gSerialNumber, -5);
    EXPECT_EQ(gSerialBarcodeType, 12);
    ResetSerialSettings();
    EXPECT_EQ(CurrentSerialSettings(), SerialSettings{});
}
