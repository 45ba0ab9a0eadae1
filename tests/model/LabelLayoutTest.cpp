#include "model/LabelLayout.h"

#include <QtEndian>
#include <bit>
#include <cstring>
#include <gtest/gtest.h>

TEST(LabelLayoutStoredForm, FieldsSitAtTheirOffsets)
{
    LabelLayout l;
    l.Title = QStringLiteral("Mine \u00e9");
    l.PaperSize = PaperLetter;
    l.Reserved1 = 7;           // whatever is held, -1 is written
    l.LabelWidth = 101.6f;
    l.LabelHeight = 84.582f;
    l.LeftMargin = 3.9624f;
    l.TopMargin = 12.7f;
    l.NumAcross = 2;
    l.NumDown = 3;
    l.HorizGutter = 4.7752f;
    l.VertGutter = 1.25f;
    l.IsDefault = -1;
    l.Reserved2 = 0;

    QByteArray e(kLabelLayoutSize, '\0');
    auto put16 = [&](int off, int16_t v) { qToLittleEndian<int16_t>(v, e.data() + off); };
    auto putF = [&](int off, float v) { qToLittleEndian<uint32_t>(std::bit_cast<uint32_t>(v), e.data() + off); };
    QByteArray title = "Mine \xe9";
    title.append(QByteArray(25 - title.size(), ' '));
    std::memcpy(e.data(), title.constData(), 25);
    put16(25, 1);
    put16(27, -1);
    putF(29, 101.6f);
    putF(33, 84.582f);
    putF(37, 3.9624f);
    putF(41, 12.7f);
    put16(45, 2);
    put16(47, 3);
    putF(49, 4.7752f);
    putF(53, 1.25f);
    put16(57, -1);
    put16(59, 0);

    EXPECT_EQ(PackLabelLayout(l).toHex(' '), e.toHex(' '));

    LabelLayout back;
    ASSERT_TRUE(UnpackLabelLayout(e.constData(), e.size(), back));
    l.Reserved1 = -1;
    l.Title = l.Title.leftJustified(25, QLatin1Char(' '));
    EXPECT_EQ(back, l);
    EXPECT_FALSE(UnpackLabelLayout(e.constData(), 60, back));
}

TEST(LabelLayoutTable, IndexesOutsideTheTableNameNoLayout)
{
    gLabelLayouts = BuiltInLabelLayouts();
    ASSERT_EQ(gLabelLayoutUpper(), 13);
    EXPECT_NE(LabelLayoutAt(0), nullptr);
    EXPECT_NE(LabelLayoutAt(13), nullptr);
    EXPECT_EQ(LabelLayoutAt(14), nullptr);
    EXPECT_EQ(LabelLayoutAt(-1), nullptr);
    EXPECT_EQ(LabelLayoutAt(32767), nullptr);
    gLabelLayouts.clear();
    EXPECT_EQ(gLabelLayoutUpper(), -1);
    EXPECT_EQ(LabelLayoutAt(0), nullptr);
}
