#include "model/LabelLayout.h"
#include "platform/AppFolder.h"
#include "printing/layouts/LabelLayoutFile.h"
#include "printing/layouts/LayoutRecordsByHand.h"
#include "support/TestEnvironment.h"
#include "support/WriteBlocker.h"

#include <QDir>
#include <QFile>
#include <QtEndian>
#include <bit>
#include <cstring>
#include <gtest/gtest.h>

namespace {
QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

QByteArray builtInFileByHand() { return BuiltInFileByHand(); }
const LayoutRow (&kRows)[14] = kBuiltInRows;
} // namespace

class LabelLayoutFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetAppFolder();
        gLabelLayouts.clear();
    }
    QString dta() const { return gAppFolder + QStringLiteral("label.dta"); }
    QString bak() const { return gAppFolder + QStringLiteral("label.dta.bak"); }
};

TEST_F(LabelLayoutFile, MissingFileIsCreatedWithTheBuiltInLayouts)
{
    LoadLabelLayouts();
    const QByteArray bytes = readFile(dta());
    ASSERT_EQ(bytes.size(), 854);
    const QByteArray expected = builtInFileByHand();
    for (int i = 0; i < 854; ++i)
        ASSERT_EQ(static_cast<unsigned char>(bytes[i]), static_cast<unsigned char>(expected[i]))
            << "record " << i / 61 << " offset " << i % 61;
    EXPECT_EQ(bytes.left(25), QByteArray("A4 1 per sheet           "));
    EXPECT_EQ(static_cast<unsigned char>(bytes[27]), 255);
    EXPECT_EQ(static_cast<unsigned char>(bytes[28]), 255);

    ASSERT_EQ(gLabelLayoutUpper(), 13);
    for (int i = 0; i < 14; ++i) EXPECT_EQ(gLabelLayouts[static_cast<size_t>(i)].Title.trimmed(), QString::fromLatin1(kRows[i].title));

    // Read back on the next start, the same layouts.
    const auto first = gLabelLayouts;
    gLabelLayouts.clear();
    LoadLabelLayouts();
    EXPECT_EQ(gLabelLayouts, first);
    EXPECT_EQ(readFile(dta()), expected);
}

TEST_F(LabelLayoutFile, OnlyWholeRecordsAreRead)
{
    const QByteArray full = builtInFileByHand();
    struct Case { int bytes; int layouts; };
    for (const Case c : {Case{61, 1}, Case{61 * 3 + 30, 3}, Case{61 * 3 + 31, 3}, Case{61 * 14 - 1, 13}, Case{854, 14}}) {
        writeFile(dta(), full.left(c.bytes));
        gLabelLayouts.clear();
        LoadLabelLayouts();
        ASSERT_EQ(static_cast<int>(gLabelLayouts.size()), c.layouts) << c.bytes;
        EXPECT_EQ(gLabelLayouts.back().Title.trimmed(), QString::fromLatin1(kRows[c.layouts - 1].title)) << c.bytes;
        EXPECT_EQ(readFile(dta()), full.left(c.bytes)) << "a readable file is not rewritten";
        EXPECT_FALSE(QFile::exists(bak()));
    }
}

TEST_F(LabelLayoutFile, FileWithoutAWholeRecordIsKeptAsideAndReplaced)
{
    for (const QByteArray& content : {QByteArray(), QByteArray("A4 mine"), QByteArray(60, 'x')}) {
        SCOPED_TRACE(content.size());
        QFile::remove(bak());
        writeFile(dta(), content);
        LoadLabelLayouts();
        EXPECT_EQ(gLabelLayoutUpper(), 13);
        EXPECT_EQ(readFile(dta()), builtInFileByHand());
        EXPECT_TRUE(QFile::exists(bak()));
        EXPECT_EQ(readFile(bak()), content);
    }
}

TEST_F(LabelLayoutFile, UnreadableFileIsLeftAloneAndTheBuiltInsAreUsed)
{
    ASSERT_TRUE(QDir().mkpath(dta()));   // a folder where the file should be
    LoadLabelLayouts();
    EXPECT_EQ(gLabelLayoutUpper(), 13);
    EXPECT_TRUE(QFileInfo(dta()).isDir());
    EXPECT_FALSE(QFile::exists(bak()));
}

TEST_F(LabelLayoutFile, FolderThatCannotBeWrittenKeepsTheBuiltInsInMemory)
{
    // The application folder's path runs through a regular file: nothing can be created.
    writeFile(gAppFolder + QStringLiteral("plain"), "x");
    gAppFolder += QStringLiteral("plain/");
    LoadLabelLayouts();
    EXPECT_EQ(gLabelLayoutUpper(), 13);
    EXPECT_EQ(gLabelLayouts, BuiltInLabelLayouts());
}

TEST_F(LabelLayoutFile, FailedRewriteLeavesTheOldFileWhole)
{
    LoadLabelLayouts();
    const QByteArray before = readFile(dta());
    gLabelLayouts[0].LabelWidth = 150;
    gLabelLayouts.push_back(gLabelLayouts[1]);
    {
        WriteBlocker blocked(gAppFolder);
        EXPECT_FALSE(SaveLabelLayouts());
    }
    EXPECT_EQ(readFile(dta()), before);
    EXPECT_EQ(QDir(gAppFolder).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("label.dta")});

    ASSERT_TRUE(SaveLabelLayouts());
    EXPECT_EQ(readFile(dta()).size(), 15 * 61);
}

namespace {
void putFloatBits(QByteArray& file, int record, int offset, uint32_t bits)
{
    qToLittleEndian<uint32_t>(bits, file.data() + 61 * record + offset);
}
void putFloat(QByteArray& file, int record, int offset, float v) { putFloatBits(file, record, offset, std::bit_cast<uint32_t>(v)); }
void putInt16(QByteArray& file, int record, int offset, int16_t v) { qToLittleEndian<int16_t>(v, file.data() + 61 * record + offset); }

// A layout of the user's own after the built-in ones: 70 x 30 mm, margins 6 and 7, 2 x 9,
// gutters 1.5 and 0.5, on Letter.
QByteArray ownRecord()
{
    QByteArray r(61, ' ');
    std::memcpy(r.data(), "Shelf tags", 10);
    auto put16 = [&](int off, int16_t v) { qToLittleEndian<int16_t>(v, r.data() + off); };
    auto putF = [&](int off, float v) { qToLittleEndian<uint32_t>(std::bit_cast<uint32_t>(v), r.data() + off); };
    put16(25, 1);
    put16(27, -1);
    putF(29, 70);
    putF(33, 30);
    putF(37, 6);
    putF(41, 7);
    put16(45, 2);
    put16(47, 9);
    putF(49, 1.5f);
    putF(53, 0.5f);
    put16(57, 0);
    put16(59, 0);
    return r;
}
} // namespace

TEST_F(LabelLayoutFile, DamagedValuesGiveWayToTheirDefaultsAndTheRestIsKept)
{
    constexpr uint32_t kQuietNaN = 0x7FC00000u, kSignalNaN = 0x7F800001u, kPlusInf = 0x7F800000u,
                       kMinusInf = 0xFF800000u, kNegZero = 0x80000000u;
    // Record, offset, what is written there, and what the layout must hold instead.
    struct FloatCase { int record; int offset; uint32_t bits; float expected; };
    const FloatCase floats[] = {
        {3, 29, kQuietNaN, 99.0f},           // "A4 14 per sheet": its own built-in values
        {3, 33, kSignalNaN, 38.0f},
        {3, 37, kPlusInf, 4.5f},
        {3, 41, kMinusInf, 15.0f},
        {3, 49, std::bit_cast<uint32_t>(-2.5f), 2.5f},
        {3, 53, std::bit_cast<uint32_t>(-0.01f), 0.0f},
        {8, 29, std::bit_cast<uint32_t>(0.0f), 101.6f},    // a size must be above 0
        {8, 33, kNegZero, 84.582f},
        {8, 37, std::bit_cast<uint32_t>(-3.0f), 3.9624f},
        {14, 29, kQuietNaN, 199.0f},          // past the built-ins: the first built-in's value
        {14, 33, std::bit_cast<uint32_t>(-30.0f), 289.0f},
        {14, 41, kPlusInf, 4.0f},
        {14, 53, kQuietNaN, 0.0f},
    };
    struct IntCase { int record; int offset; int16_t value; int expected; };
    const IntCase ints[] = {
        {5, 25, 2, 0},            // a paper code other than A4 and Letter
        {9, 25, -1, 1},
        {5, 45, 0, 3},            // fewer than one label across or down
        {5, 47, -7, 7},
        {14, 45, -32768, 1},
        {14, 47, 0, 1},
        {14, 25, 7, 0},
    };

    QByteArray file = builtInFileByHand() + ownRecord();
    for (const FloatCase& c : floats) putFloatBits(file, c.record, c.offset, c.bits);
    for (const IntCase& c : ints) putInt16(file, c.record, c.offset, c.value);
    writeFile(dta(), file);

    LoadLabelLayouts();
    ASSERT_EQ(gLabelLayoutUpper(), 14);
    EXPECT_EQ(readFile(dta()), file) << "loading never rewrites the file";

    // The damaged fields as the record's bytes would be after the repair.
    QByteArray repaired = file;
    for (const FloatCase& c : floats) putFloat(repaired, c.record, c.offset, c.expected);
    for (const IntCase& c : ints) putInt16(repaired, c.record, c.offset, static_cast<int16_t>(c.expected));
    for (int i = 0; i <= 14; ++i) {
        SCOPED_TRACE(i);
        const QByteArray packed = PackLabelLayout(gLabelLayouts[static_cast<size_t>(i)]);
        EXPECT_EQ(packed, repaired.mid(61 * i, 61));
        EXPECT_EQ(DamagedLayoutFields(gLabelLayouts[static_cast<size_t>(i)]), 0u);
    }
    // Sound fields of the damaged layouts are kept, also where they differ from the default.
    EXPECT_EQ(gLabelLayouts[14].Title.trimmed(), QStringLiteral("Shelf tags"));
    EXPECT_EQ(gLabelLayouts[14].LabelWidth, 199.0f);
    EXPECT_EQ(gLabelLayouts[14].LeftMargin, 6.0f);
    EXPECT_EQ(gLabelLayouts[14].HorizGutter, 1.5f);
    EXPECT_EQ(gLabelLayouts[14].PaperSize, PaperA4);
    EXPECT_EQ(gLabelLayouts[3].IsDefault, -1);
}

TEST(LabelLayoutRepair, OnlyValuesTheProgramNeverWritesAreDamaged)
{
    LabelLayout sound = BuiltInLabelLayouts()[7];   // "US 1 per Sheet": no margins, no gutters
    EXPECT_EQ(DamagedLayoutFields(sound), 0u);
    LabelLayout tiny = sound;
    tiny.LabelWidth = 1e-30f;
    tiny.LabelHeight = 1e-30f;
    tiny.NumAcross = 32767;
    tiny.NumDown = 1;
    tiny.IsDefault = 5;   // any non-zero value reads as true
    EXPECT_EQ(DamagedLayoutFields(tiny), 0u);
    LabelLayout copy = tiny;
    EXPECT_EQ(RepairLabelLayout(copy, 7), 0u);
    EXPECT_EQ(copy, tiny);

    LabelLayout bad = sound;
    bad.LabelWidth = -1;
    bad.NumDown = 0;
    EXPECT_EQ(DamagedLayoutFields(bad), unsigned(FieldLabelWidth | FieldNumDown));
    EXPECT_EQ(RepairLabelLayout(bad, 2), unsigned(FieldLabelWidth | FieldNumDown));
    EXPECT_EQ(bad.LabelWidth, 99.0f);   // from "A4 4 per sheet", the built-in of index 2
    EXPECT_EQ(bad.NumDown, 2);
    EXPECT_EQ(bad.LabelHeight, 279.4f);
    EXPECT_EQ(DefaultLabelLayoutFor(-1), BuiltInLabelLayouts()[0]);
    EXPECT_EQ(DefaultLabelLayoutFor(400), BuiltInLabelLayouts()[0]);
}
