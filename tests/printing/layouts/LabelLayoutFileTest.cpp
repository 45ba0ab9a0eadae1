#include "model/LabelLayout.h"
#include "platform/AppFolder.h"
#include "printing/layouts/LabelLayoutFile.h"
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

// The built-in sheet layouts, as decimals: title, paper, width, height, left, top, across,
// down, horizontal gutter.
struct Row { const char* title; int16_t paper; double w, h, left, top; int16_t across, down; double gutter; };
const Row kRows[14] = {
    {"A4 1 per sheet", 0, 199, 289, 5.5, 4, 1, 1, 0},
    {"A4 2 per sheet", 0, 199, 143, 5.5, 5.5, 1, 2, 0},
    {"A4 4 per sheet", 0, 99, 139, 5.5, 9.5, 2, 2, 2.5},
    {"A4 14 per sheet", 0, 99, 38, 4.5, 15, 2, 7, 2.5},
    {"A4 16 per sheet", 0, 99, 34, 4.5, 12.5, 2, 8, 2.5},
    {"A4 21 per sheet", 0, 63, 38, 8, 15.5, 3, 7, 2.5},
    {"A4 24 per sheet", 0, 63, 35, 8, 8.5, 3, 8, 2.5},
    {"US 1 per Sheet", 1, 215.9, 279.4, 0, 0, 1, 1, 0},
    {"US 6 per Sheet", 1, 101.6, 84.582, 3.9624, 12.7, 2, 3, 4.7752},
    {"US 10 per Sheet", 1, 101.6, 50.8, 3.9624, 12.7, 2, 5, 4.7752},
    {"US 14 per Sheet", 1, 101.6, 34.036, 3.9624, 21.1582, 2, 7, 4.7752},
    {"US 20 per Sheet", 1, 101.6, 25.4, 3.9624, 12.7, 2, 10, 4.7752},
    {"US 30 per Sheet", 1, 66.675, 25.4, 4.7752, 12.7, 3, 10, 3.175},
    {"US 80 per Sheet", 1, 44.45, 12.7, 7.112, 12.7, 4, 20, 7.9502},
};

// The file as it must be, packed by hand at the record's offsets.
QByteArray builtInFileByHand()
{
    QByteArray file(14 * 61, '\0');
    for (int i = 0; i < 14; ++i) {
        char* r = file.data() + 61 * i;
        const Row& row = kRows[i];
        auto put16 = [&](int off, int16_t v) { qToLittleEndian<int16_t>(v, r + off); };
        auto putF = [&](int off, double v) {
            qToLittleEndian<uint32_t>(std::bit_cast<uint32_t>(static_cast<float>(v)), r + off);
        };
        std::memset(r, ' ', 25);
        std::memcpy(r, row.title, std::strlen(row.title));
        put16(25, row.paper);
        put16(27, -1);
        putF(29, row.w);
        putF(33, row.h);
        putF(37, row.left);
        putF(41, row.top);
        put16(45, row.across);
        put16(47, row.down);
        putF(49, row.gutter);
        putF(53, 0);
        put16(57, i == 3 ? -1 : 0);
        put16(59, 0);
    }
    return file;
}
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
