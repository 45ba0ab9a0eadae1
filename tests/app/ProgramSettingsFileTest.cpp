#include "app/ProgramSettingsFile.h"
#include "model/ProgramSettings.h"
#include "platform/AnsiText.h"
#include "platform/AppFolder.h"
#include "support/TestEnvironment.h"
#include "support/WriteBlocker.h"

#include <QDir>
#include <QFile>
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
