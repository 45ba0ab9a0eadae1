#include "model/ProgramSettings.h"

#include <QtEndian>
#include <bit>
#include <cstring>
#include <gtest/gtest.h>

namespace {
// Byte tables built by hand from the field table of the stored form.
struct HandRecord {
    QByteArray b = QByteArray(kProgramSettingsSize, '\0');
    void i16(int off, int16_t v) { qToLittleEndian<int16_t>(v, b.data() + off); }
    void f64(int off, double v) { qToLittleEndian<uint64_t>(std::bit_cast<uint64_t>(v), b.data() + off); }
    void bits(int off, uint64_t v) { qToLittleEndian<uint64_t>(v, b.data() + off); }
    void text(int off, int width, const QByteArray& t)
    {
        QByteArray padded = t;
        padded.append(QByteArray(width - t.size(), ' '));
        std::memcpy(b.data() + off, padded.constData(), static_cast<size_t>(width));
    }
    void fill(int off, int width, char c) { std::memset(b.data() + off, c, static_cast<size_t>(width)); }
};

HandRecord defaultsByHand()
{
    HandRecord h;
    h.text(0, 50, "Arial");
    h.f64(50, 11.0);
    h.i16(58, 9);
    h.i16(60, 7);
    h.f64(62, 6.0);
    h.i16(70, 0);
    h.i16(72, 0);
    h.i16(74, -1);
    h.i16(76, -1);
    h.i16(78, -1);
    for (int k = 0; k < 6; ++k) h.text(80 + 150 * k, 150, "");
    // 980..1079 reserved: zero bytes
    h.bits(1080, 0xC08F404395810625ull);
    h.bits(1088, 0x40AE780000000000ull);
    h.f64(1096, 0.0);
    h.f64(1104, 0.0);
    h.f64(1112, 2.0);
    // 1120 SpareInteger1 0, 1122 SpareValue zero bytes
    h.text(1130, 50, "");
    // 1180 SpareInteger2 0, 1182 ReservedArea3 zero bytes
    return h;
}

void expectSameBytes(const QByteArray& actual, const QByteArray& expected)
{
    ASSERT_EQ(actual.size(), expected.size());
    for (int i = 0; i < expected.size(); ++i)
        ASSERT_EQ(static_cast<unsigned char>(actual[i]), static_cast<unsigned char>(expected[i])) << "offset " << i;
}
} // namespace

TEST(ProgramSettingsStoredForm, DefaultsEqualHandBuiltRecordAtEveryOffset)
{
    expectSameBytes(PackProgramSettings(DefaultProgramSettings()), defaultsByHand().b);
    // "Arial" followed by 45 blanks
    EXPECT_EQ(PackProgramSettings(DefaultProgramSettings()).left(50), QByteArray("Arial") + QByteArray(45, ' '));
}

TEST(ProgramSettingsStoredForm, RecordBeforeLoadingIsAllZeroBytes)
{
    expectSameBytes(PackProgramSettings(ProgramSettings{}), QByteArray(kProgramSettingsSize, '\0'));
}

TEST(ProgramSettingsStoredForm, EveryFieldIsReadFromItsOffset)
{
    HandRecord h;
    h.text(0, 50, "Liberation Sans");
    h.f64(50, 12.5);
    h.i16(58, 3);
    h.i16(60, 11);
    h.f64(62, 8.25);
    h.i16(70, -5);
    h.i16(72, 4);
    h.i16(74, 0);
    h.i16(76, 1);      // any non-zero value reads as true
    h.i16(78, -1);
    for (int k = 0; k < 6; ++k) h.text(80 + 150 * k, 150, "/home/u/label" + QByteArray::number(k + 1) + ".pmp");
    h.f64(1080, 1200.0);
    h.f64(1088, 900.0);
    h.f64(1096, 12000.0);
    h.f64(1104, 9000.0);
    h.f64(1112, 1.5);

    ProgramSettings s;
    ASSERT_TRUE(UnpackProgramSettings(h.b, s));
    EXPECT_EQ(s.DefFontName.trimmed(), QStringLiteral("Liberation Sans"));
    EXPECT_EQ(s.DefFontSize, 12.5);
    EXPECT_EQ(s.DefNumericBarcode, 3);
    EXPECT_EQ(s.DefAlphaBarcode, 11);
    EXPECT_EQ(s.DefBarcodeFontSize, 8.25);
    EXPECT_EQ(s.PrintOffsetX, -5);
    EXPECT_EQ(s.PrintOffsetY, 4);
    EXPECT_FALSE(s.ShowRulers);
    EXPECT_TRUE(s.UnitsMM);
    EXPECT_TRUE(s.ShowCrossHairs);
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(s.RecentFile[static_cast<size_t>(k)].trimmed(), QStringLiteral("/home/u/label%1.pmp").arg(k + 1));
    EXPECT_EQ(s.WindowLeft, 1200.0);
    EXPECT_EQ(s.WindowTop, 900.0);
    EXPECT_EQ(s.WindowWidth, 12000.0);
    EXPECT_EQ(s.WindowHeight, 9000.0);
    EXPECT_EQ(s.MagneticZone, 1.5);
    EXPECT_TRUE(s.HasStoredPlacement());
}

TEST(ProgramSettingsStoredForm, ReservedAndSpareBytesSurviveReadAndWrite)
{
    HandRecord h = defaultsByHand();
    for (int i = 0; i < 100; ++i) h.b[980 + i] = static_cast<char>(i * 7 + 1);   // ReservedArea1, 2
    h.i16(1120, 0x1234);
    for (int i = 0; i < 8; ++i) h.b[1122 + i] = static_cast<char>(0xF0 + i);     // SpareValue
    for (int i = 0; i < 50; ++i) h.b[1130 + i] = static_cast<char>(0x80 + i);    // SpareText, high bytes
    h.i16(1180, -2);
    for (int i = 0; i < 8; ++i) h.b[1182 + i] = static_cast<char>(0xA5 ^ i);     // ReservedArea3
    h.fill(1, 49, '\0');                                                          // "A" then NULs
    h.b[150] = '\0';                                                              // a NUL in RecentFile1

    ProgramSettings s;
    ASSERT_TRUE(UnpackProgramSettings(h.b, s));
    expectSameBytes(PackProgramSettings(s), h.b);
}

TEST(ProgramSettingsStoredForm, OnlyWholeRecordsAreRead)
{
    ProgramSettings s = DefaultProgramSettings();
    s.DefFontSize = 99;
    const ProgramSettings before = s;
    const QByteArray record = PackProgramSettings(DefaultProgramSettings());
    for (const QByteArray& bytes : {QByteArray(), record.left(1189), record + QByteArray(1, '\0')}) {
        EXPECT_FALSE(UnpackProgramSettings(bytes, s)) << bytes.size();
        EXPECT_EQ(s, before);
    }
}

TEST(ProgramSettingsPlacement, NoPlacementValuesAreComparedExactly)
{
    struct Case { double left; double top; bool stored; };
    const double sentinelLeft = std::bit_cast<double>(0xC08F404395810625ull);
    const double nextToLeft = std::bit_cast<double>(0xC08F404395810626ull);
    const Case cases[] = {
        {sentinelLeft, 3900.0, false},
        {sentinelLeft, 100.0, false},
        {100.0, 3900.0, false},           // the top value alone suffices
        {-1000.033, 120.0, false},        // the same literal is the same double
        {nextToLeft, 120.0, true},        // one unit off is a real position
        {100.0, 3900.0000000000005, true},
        {100.0, 120.0, true},
        {0.0, 0.0, true},
    };
    for (const Case& c : cases) {
        ProgramSettings s;
        s.WindowLeft = c.left;
        s.WindowTop = c.top;
        EXPECT_EQ(s.HasStoredPlacement(), c.stored) << c.left << " " << c.top;
    }
    EXPECT_FALSE(DefaultProgramSettings().HasStoredPlacement());
}
