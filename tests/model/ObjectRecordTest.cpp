#include "model/ObjectRecord.h"

#include <QtEndian>
#include <cstring>
#include <gtest/gtest.h>

namespace {
QByteArray handBuilt()
{
    QByteArray b(kObjectRecordSize, '\0');
    auto put16 = [&](int off, int16_t v) { qToLittleEndian<int16_t>(v, b.data() + off); };
    auto put32 = [&](int off, uint32_t v) { qToLittleEndian<uint32_t>(v, b.data() + off); };
    auto putF = [&](int off, float v) { uint32_t u; std::memcpy(&u, &v, 4); qToLittleEndian<uint32_t>(u, b.data() + off); };
    auto putD = [&](int off, double v) { uint64_t u; std::memcpy(&u, &v, 8); qToLittleEndian<uint64_t>(u, b.data() + off); };
    putF(0, 12.5f);
    putF(4, -3.25f);
    putD(8, 40.0);
    putD(16, 15.75);
    put16(24, 1);
    QByteArray text = "ABC\xe9\x80";               // é and the euro sign in code page 1252
    text.append(QByteArray(250 - text.size(), ' '));
    std::memcpy(b.data() + 26, text.constData(), 250);
    put16(276, 7);
    QByteArray font = "Liberation Sans";
    font.append(QByteArray(35 - font.size(), ' '));
    std::memcpy(b.data() + 278, font.constData(), 35);
    putD(313, 11.0);
    put16(321, -1);
    put16(323, 0);
    put32(325, 0x00FF8040u);
    put32(329, static_cast<uint32_t>(-1));
    return b;
}

ObjectRecord sample()
{
    ObjectRecord r;
    r.X = 12.5f; r.Y = -3.25f; r.Width = 40.0; r.Height = 15.75; r.Kind = KindBarcode;
    r.setText(QStringLiteral("ABC\u00e9\u20ac"));
    r.Style = 7;
    r.setFontName(QStringLiteral("Liberation Sans"));
    r.FontSize = 11.0; r.Flag1 = true; r.Flag2 = false; r.Color = 0x00FF8040u; r.Extra = -1;
    return r;
}
} // namespace

TEST(ObjectRecordStoredForm, PackedBytesEqualHandBuiltRecordAtEveryOffset)
{
    const QByteArray packed = PackObjectRecord(sample());
    const QByteArray expected = handBuilt();
    ASSERT_EQ(packed.size(), kObjectRecordSize);
    for (int i = 0; i < kObjectRecordSize; ++i)
        ASSERT_EQ(static_cast<unsigned char>(packed[i]), static_cast<unsigned char>(expected[i])) << "offset " << i;
}

TEST(ObjectRecordStoredForm, RoundTripKeepsEveryField)
{
    const QByteArray bytes = handBuilt();
    ObjectRecord r;
    ASSERT_TRUE(UnpackObjectRecord(bytes.constData(), bytes.size(), r));
    EXPECT_EQ(r, sample());
}

TEST(ObjectRecordStoredForm, TextsAreCutPaddedAndTrimmed)
{
    ObjectRecord r;
    r.setText(QString(300, QLatin1Char('x')));
    r.setFontName(QString(40, QLatin1Char('f')));
    EXPECT_EQ(r.Text.size(), 250);
    EXPECT_EQ(r.FontName.size(), 35);

    ObjectRecord blanks;
    blanks.Text = QStringLiteral("  two ends  ");
    const QByteArray b = PackObjectRecord(blanks);
    EXPECT_EQ(b.mid(26, 12), QByteArray("  two ends  "));
    EXPECT_EQ(b.mid(26 + 12, 250 - 12), QByteArray(238, ' '));
    ObjectRecord back;
    ASSERT_TRUE(UnpackObjectRecord(b.constData(), b.size(), back));
    EXPECT_EQ(back.Text, QStringLiteral("two ends"));
    EXPECT_EQ(back.FontName, QString());
}

TEST(ObjectRecordStoredForm, AnyNonZeroBooleanReadsTrueAndIsWrittenAsMinusOne)
{
    QByteArray b = PackObjectRecord(ObjectRecord{});
    qToLittleEndian<int16_t>(1, b.data() + 321);
    qToLittleEndian<int16_t>(0x100, b.data() + 323);
    ObjectRecord r;
    ASSERT_TRUE(UnpackObjectRecord(b.constData(), b.size(), r));
    EXPECT_TRUE(r.Flag1);
    EXPECT_TRUE(r.Flag2);
    const QByteArray again = PackObjectRecord(r);
    EXPECT_EQ(qFromLittleEndian<int16_t>(again.constData() + 321), -1);
    EXPECT_EQ(qFromLittleEndian<int16_t>(again.constData() + 323), -1);
}

TEST(ObjectRecordStoredForm, ShortInputIsRefusedAndLeavesTheTargetAlone)
{
    const QByteArray b = PackObjectRecord(sample());
    ObjectRecord r;
    r.Kind = KindText;
    EXPECT_FALSE(UnpackObjectRecord(b.constData(), kObjectRecordSize - 1, r));
    EXPECT_EQ(r.Kind, KindText);
}
