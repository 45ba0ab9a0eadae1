#include "app/ProgramSettingsFile.h"
#include "model/ObjectRecord.h"
#include "model/ProgramSettings.h"
#include "platform/AnsiText.h"
#include "platform/AppFolder.h"
#include "support/TestEnvironment.h"
#include "support/WriteBlocker.h"

#include <QDir>
#include <QFile>
#include <bit>
#include <functional>
#include <limits>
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
} // namespace

class ProgramSettingsFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetAppFolder();
        gSettings = ProgramSettings{};
    }
};

TEST_F(ProgramSettingsFile, FirstStartAppliesDefaultsAndExitWritesOneRecord)
{
    EXPECT_FALSE(LoadProgramSettings());
    EXPECT_EQ(gSettings, DefaultProgramSettings());
    EXPECT_FALSE(QFile::exists(ProgramSettingsPath())) << "the defaults are not written at start-up";

    ASSERT_TRUE(SaveProgramSettings());
    const QByteArray bytes = readFile(gAppFolder + QStringLiteral("progsettings.bpd"));
    EXPECT_EQ(bytes.size(), 1190);
    EXPECT_EQ(bytes, PackProgramSettings(DefaultProgramSettings()));
}

TEST_F(ProgramSettingsFile, StoredRecordIsReadAndWrittenBackUnchanged)
{
    QByteArray record = PackProgramSettings(DefaultProgramSettings());
    for (int i = 980; i < 1080; ++i) record[i] = static_cast<char>(i & 0xFF);       // reserved areas 1 and 2
    for (int i = 1120; i < 1190; ++i) record[i] = static_cast<char>(0xFF - (i & 0x7F));  // spare and reserved 3
    record.replace(80, 12, "/tmp/One.pmp");
    writeFile(ProgramSettingsPath(), record);

    ASSERT_TRUE(LoadProgramSettings());
    EXPECT_EQ(TrimBlanks(gSettings.RecentFile[0]), QStringLiteral("/tmp/One.pmp"));
    ASSERT_TRUE(SaveProgramSettings());
    EXPECT_EQ(readFile(ProgramSettingsPath()).toHex(), record.toHex());
}

TEST_F(ProgramSettingsFile, FileOfAnyOtherLengthGivesTheDefaults)
{
    ProgramSettings other = DefaultProgramSettings();
    other.DefFontSize = 20;
    other.UnitsMM = false;
    const QByteArray record = PackProgramSettings(other);
    for (const QByteArray& bytes : {QByteArray(), record.left(1000), record.left(1189), record + "x", record + record}) {
        writeFile(ProgramSettingsPath(), bytes);
        gSettings = other;
        EXPECT_FALSE(LoadProgramSettings()) << bytes.size();
        EXPECT_EQ(gSettings, DefaultProgramSettings()) << bytes.size();
    }
}

TEST_F(ProgramSettingsFile, FolderInPlaceOfTheFileGivesTheDefaults)
{
    ASSERT_TRUE(QDir().mkpath(ProgramSettingsPath()));
    EXPECT_FALSE(LoadProgramSettings());
    EXPECT_EQ(gSettings, DefaultProgramSettings());
}

TEST_F(ProgramSettingsFile, FailedWriteLeavesTheOldFileWhole)
{
    ProgramSettings old = DefaultProgramSettings();
    old.DefFontSize = 14;
    gSettings = old;
    ASSERT_TRUE(SaveProgramSettings());
    const QByteArray before = readFile(ProgramSettingsPath());

    gSettings.DefFontSize = 30;
    gSettings.PrintOffsetX = 3;
    {
        WriteBlocker blocked(gAppFolder);
        EXPECT_FALSE(SaveProgramSettings());
    }
    EXPECT_EQ(readFile(ProgramSettingsPath()), before);
    EXPECT_EQ(QDir(gAppFolder).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("progsettings.bpd")})
        << "no temporary file is left behind";

    ASSERT_TRUE(SaveProgramSettings());
    EXPECT_EQ(readFile(ProgramSettingsPath()), PackProgramSettings(gSettings));
}

TEST_F(ProgramSettingsFile, WriteIntoAMissingFolderFailsQuietly)
{
    // A path whose parent is a regular file cannot be written by anyone.
    writeFile(gAppFolder + QStringLiteral("notafolder"), "x");
    gAppFolder += QStringLiteral("notafolder/");
    EXPECT_FALSE(SaveProgramSettings());
    EXPECT_FALSE(LoadProgramSettings());
}

namespace {
// A stored record with every field away from its default, so that a field that gives way to
// its default shows in the bytes.
QByteArray OwnRecord()
{
    ProgramSettings s = DefaultProgramSettings();
    s.DefFontName = QStringLiteral("DejaVu Sans").leftJustified(kSettingsFontNameLength, QLatin1Char(' '));
    s.DefFontSize = 15;
    s.DefNumericBarcode = 4;
    s.DefAlphaBarcode = 13;
    s.DefBarcodeFontSize = 8.5;
    s.PrintOffsetX = -5;
    s.PrintOffsetY = 3;
    s.UnitsMM = false;
    s.RecentFile[0] = QStringLiteral("/tmp/One.pmp").leftJustified(kRecentFileFieldLength, QLatin1Char(' '));
    s.WindowLeft = 1200;
    s.WindowTop = 900;
    s.WindowWidth = 14400;
    s.WindowHeight = 9000;
    s.MagneticZone = 3.5;
    QByteArray record = PackProgramSettings(s);
    for (int i = 980; i < 1080; ++i) record[i] = static_cast<char>(i & 0xFF);
    for (int i = 1120; i < 1190; ++i) record[i] = static_cast<char>(0xFF - (i & 0x7F));
    return record;
}

void PutF64(QByteArray& b, int offset, double v)
{
    const uint64_t bits = std::bit_cast<uint64_t>(v);
    for (int i = 0; i < 8; ++i) b[offset + i] = static_cast<char>((bits >> (8 * i)) & 0xFF);
}
void PutI16(QByteArray& b, int offset, int16_t v)
{
    b[offset] = static_cast<char>(v & 0xFF);
    b[offset + 1] = static_cast<char>((v >> 8) & 0xFF);
}
}  // namespace

TEST_F(ProgramSettingsFile, DamagedValuesGiveWayToTheirDefaultsAndTheRestIsKept)
{
    const QByteArray own = OwnRecord();
    const QByteArray defaults = PackProgramSettings(DefaultProgramSettings());
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* name;
        std::function<void(QByteArray&)> damage;
        int offset;   // the bytes that take the default's bytes (none when length is 0)
        int length;
    };
    const Case cases[] = {
        {"font size NaN", [&](QByteArray& b) { PutF64(b, 50, nan); }, 50, 8},
        {"font size infinite", [&](QByteArray& b) { PutF64(b, 50, -inf); }, 50, 8},
        {"font size 0", [](QByteArray& b) { PutF64(b, 50, 0.0); }, 50, 8},
        {"font size negative", [](QByteArray& b) { PutF64(b, 50, -11.0); }, 50, 8},
        {"font size 1e308", [](QByteArray& b) { PutF64(b, 50, 1e308); }, 50, 8},
        {"font size above the largest size", [](QByteArray& b) { PutF64(b, 50, kMaxFontSize + 1); }, 50, 8},
        {"barcode font size 1e308", [](QByteArray& b) { PutF64(b, 62, 1e308); }, 62, 8},
        {"numeric barcode -1", [](QByteArray& b) { PutI16(b, 58, -1); }, 58, 2},
        {"numeric barcode 14", [](QByteArray& b) { PutI16(b, 58, 14); }, 58, 2},
        {"alphanumeric barcode 15", [](QByteArray& b) { PutI16(b, 60, 15); }, 60, 2},
        {"alphanumeric barcode 32767", [](QByteArray& b) { PutI16(b, 60, 32767); }, 60, 2},
        {"barcode font size NaN", [&](QByteArray& b) { PutF64(b, 62, nan); }, 62, 8},
        {"barcode font size 0", [](QByteArray& b) { PutF64(b, 62, 0.0); }, 62, 8},
        {"offset X beyond the paper", [](QByteArray& b) { PutI16(b, 70, 216); }, 70, 2},
        {"offset X far beyond", [](QByteArray& b) { PutI16(b, 70, -32768); }, 70, 2},
        {"offset Y beyond the paper", [](QByteArray& b) { PutI16(b, 72, -298); }, 72, 2},
        {"font name of NUL bytes", [](QByteArray& b) { b.replace(0, 50, QByteArray(50, '\0')); }, 0, 50},
        {"font name blank", [](QByteArray& b) { b.replace(0, 50, QByteArray(50, ' ')); }, 0, 50},
        {"font name with a control character", [](QByteArray& b) { b[3] = '\x07'; }, 0, 50},
        // The placement's four values are one: a window that is no number keeps its layout.
        {"window width NaN", [&](QByteArray& b) { PutF64(b, 1096, nan); }, 1080, 32},
        {"window left infinite", [&](QByteArray& b) { PutF64(b, 1080, inf); }, 1080, 32},
        {"window top beyond a 32-bit value", [](QByteArray& b) { PutF64(b, 1088, 1e300); }, 1080, 32},
        {"magnetic zone NaN", [&](QByteArray& b) { PutF64(b, 1112, nan); }, 1112, 8},
        {"magnetic zone 0", [](QByteArray& b) { PutF64(b, 1112, 0.0); }, 1112, 8},
        {"magnetic zone negative", [](QByteArray& b) { PutF64(b, 1112, -2.0); }, 1112, 8},
        // Values the program may have written stay.
        {"font size 200", [](QByteArray& b) { PutF64(b, 50, 200.0); }, 0, 0},
        {"font size 0.5", [](QByteArray& b) { PutF64(b, 50, 0.5); }, 0, 0},
        {"font size the largest size", [](QByteArray& b) { PutF64(b, 50, kMaxFontSize); }, 0, 0},
        {"barcode font size the largest size", [](QByteArray& b) { PutF64(b, 62, kMaxFontSize); }, 0, 0},
        {"offset X 215", [](QByteArray& b) { PutI16(b, 70, 215); }, 0, 0},
        {"offset X -6", [](QByteArray& b) { PutI16(b, 70, -6); }, 0, 0},
        {"offset Y -297", [](QByteArray& b) { PutI16(b, 72, -297); }, 0, 0},
        {"magnetic zone 0.5", [](QByteArray& b) { PutF64(b, 1112, 0.5); }, 0, 0},
        {"magnetic zone 4.0, outside the menu", [](QByteArray& b) { PutF64(b, 1112, 4.0); }, 0, 0},
        {"booleans stored as 1", [](QByteArray& b) { PutI16(b, 74, 1); PutI16(b, 78, 0x0100); }, 0, 0},
        {"no window placement", [](QByteArray& b) { b.replace(1080, 32, PackProgramSettings(DefaultProgramSettings()).mid(1080, 32)); }, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QByteArray damaged = own;
        c.damage(damaged);
        writeFile(ProgramSettingsPath(), damaged);
        gSettings = ProgramSettings{};
        ASSERT_TRUE(LoadProgramSettings()) << "the file is read, not replaced by the defaults";
        ASSERT_TRUE(SaveProgramSettings());
        QByteArray expected = damaged;
        if (c.length > 0) expected.replace(c.offset, c.length, defaults.mid(c.offset, c.length));
        EXPECT_EQ(readFile(ProgramSettingsPath()).toHex(), expected.toHex());
        EXPECT_EQ(DamagedSettingsFields(gSettings), 0u);
    }
}

TEST_F(ProgramSettingsFile, RecordDamagedEverywhereKeepsOnlyWhatCanBeUsed)
{
    QByteArray damaged = OwnRecord();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    damaged.replace(0, 50, QByteArray(50, '\0'));
    for (int offset : {50, 62, 1080, 1088, 1096, 1104, 1112}) PutF64(damaged, offset, nan);
    for (int offset : {58, 60}) PutI16(damaged, offset, -7);
    PutI16(damaged, 70, 1000);
    PutI16(damaged, 72, -1000);
    writeFile(ProgramSettingsPath(), damaged);
    ASSERT_TRUE(LoadProgramSettings());

    ProgramSettings expected = DefaultProgramSettings();
    ProgramSettings own;
    ASSERT_TRUE(UnpackProgramSettings(OwnRecord(), own));
    expected.UnitsMM = own.UnitsMM;
    expected.RecentFile = own.RecentFile;
    expected.ReservedArea1 = own.ReservedArea1;
    expected.ReservedArea2 = own.ReservedArea2;
    expected.SpareInteger1 = own.SpareInteger1;
    expected.SpareValue = own.SpareValue;
    expected.SpareText = own.SpareText;
    expected.SpareInteger2 = own.SpareInteger2;
    expected.ReservedArea3 = own.ReservedArea3;
    EXPECT_EQ(gSettings, expected);
    EXPECT_EQ(TrimBlanks(gSettings.RecentFile[0]), QStringLiteral("/tmp/One.pmp"));
}

TEST_F(ProgramSettingsFile, ABooleanStoredAsOneKeepsItsBytesUntilItChanges)
{
    QByteArray record = PackProgramSettings(DefaultProgramSettings());
    PutI16(record, 74, 1);   // ShowRulers: true, though not as the program writes it
    PutI16(record, 76, 1);   // UnitsMM
    writeFile(ProgramSettingsPath(), record);
    ASSERT_TRUE(LoadProgramSettings());
    EXPECT_TRUE(gSettings.ShowRulers);
    EXPECT_TRUE(gSettings.UnitsMM);
    gSettings.UnitsMM = false;   // Options > Units of Measure > inches
    ASSERT_TRUE(SaveProgramSettings());
    const QByteArray saved = readFile(ProgramSettingsPath());
    EXPECT_EQ(saved.mid(74, 2).toHex(), QByteArray("0100"));
    EXPECT_EQ(saved.mid(76, 2).toHex(), QByteArray("0000"));
    gSettings.UnitsMM = true;
    ASSERT_TRUE(SaveProgramSettings());
    EXPECT_EQ(readFile(ProgramSettingsPath()).mid(76, 2).toHex(), QByteArray("ffff"));
}
