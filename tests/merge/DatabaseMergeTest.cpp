// Access databases through the merge import (file dialog, password prompt, table choice) and
// the reading side.
#include "model/Globals.h"
#include "model/MergeGlobals.h"
#include "merge/MergeSource.h"

#include "support/MergeFixtures.h"
#include "support/ScriptedDialogs.h"
#include "support/TestEnvironment.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

void ClearMergeGlobals()
{
    for (auto& f : gMergeFields) f.clear();
    gMergeFieldUpper = -1;
    gImportFile.clear();
    gImportTable.clear();
    gImportPassword.clear();
}

const QStringList kTables = {"FPdev", "MSysACEs", "MSysModules", "MSysModules2", "MSysObjects", "MSysQueries",
                             "MSysRelationships"};

const QStringList kFpdevNames = {
    "Michael Van Canneyt", "Florian Klaempfl", "Carl-Eric Codere", "Daniel Mantione",
    "Pierre Muller", "Peter Vreman", "Gerry Dubois", "Jonas Maebe",
};

// Reads the whole source: "id|UserName|InstEmail" per record.
QStringList ReadAll(MergeState& state)
{
    QStringList rows;
    EXPECT_TRUE(OpenMergeSource(state)) << state.readError.toStdString();
    while (ReadNextMergeRecord(state) && rows.size() < 100)
        rows << gMergeFields[0] + QLatin1Char('|') + gMergeFields[1] + QLatin1Char('|') + gMergeFields[2];
    CloseMergeSource(state);
    EXPECT_TRUE(state.readError.isEmpty()) << state.readError.toStdString();
    return rows;
}

struct Snapshot {
    int importType;
    QString fileName;
    QStringList tableNames;
    int tableIndex;
    bool tableListVisible, textOptionsVisible;
    QStringList fieldList;
    QString recordCountText;
    int32_t count;
    const void* db;
    const void* rs;
    std::array<QString, kMergeFieldCount> fields;
    int16_t upper;
    QString file, table, password;
    bool operator==(const Snapshot&) const = default;
};

Snapshot Take(const MergeState& s)
{
    return {s.importType, s.fileName, s.tableNames, s.tableIndex, s.tableListVisible, s.textOptionsVisible,
            s.fieldList, s.recordCountText, s.importRecordCount, s.importDatabase.get(), s.importRecordset.get(),
            gMergeFields, gMergeFieldUpper, gImportFile, gImportTable, gImportPassword};
}

}   // namespace

TEST(DatabaseMerge, FixtureTablesFieldsAndRecords)
{
    ClearMergeGlobals();
    ScopedScriptedDialogs dialogs;
    dialogs->defaultAnswerForMessages = false;
    const QString path = FixturePath(QStringLiteral("access/testodbc.mdb"));
    MergeState state;
    state.fieldList = {"old"};
    state.recordCountText = QStringLiteral("Records: 3");
    dialogs->fileAnswers.push_back(path);
    ChooseImportType(state, mitAccess);
    ASSERT_EQ(dialogs->shown.size(), 1u);
    EXPECT_EQ(dialogs->shown[0].kind, QStringLiteral("open"));
    EXPECT_EQ(dialogs->shown[0].filter, QStringLiteral("Microsoft Access 97 Database *.mdb|*.mdb"));

    EXPECT_EQ(state.importType, mitAccess);
    EXPECT_EQ(state.fileName, path);
    EXPECT_EQ(state.tableNames, kTables);
    EXPECT_EQ(state.tableIndex, -1);
    EXPECT_TRUE(state.tableListVisible);
    EXPECT_FALSE(state.textOptionsVisible);
    EXPECT_EQ(gMergeFieldUpper, -1);
    // Until a table is chosen the panel keeps the previous list and count.
    EXPECT_EQ(state.fieldList, QStringList{"old"});
    EXPECT_EQ(state.recordCountText, QStringLiteral("Records: 3"));

    ASSERT_TRUE(ChooseMergeTable(state, 0));
    EXPECT_EQ(state.fieldList, (QStringList{"id", "UserName", "InstEmail"}));
    EXPECT_EQ(gMergeFieldUpper, 2);
    EXPECT_EQ(gImportTable, QStringLiteral("FPdev"));
    EXPECT_EQ(state.importRecordCount, 8);
    EXPECT_EQ(state.recordCountText, QStringLiteral("Records: 8"));

    const QStringList rows = ReadAll(state);
    ASSERT_EQ(rows.size(), 8);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(rows[i].section(QLatin1Char('|'), 1, 1), kFpdevNames[i]) << i;
    EXPECT_EQ(rows[0], QStringLiteral("1|Michael Van Canneyt|Michael@tfdec1.fys.kuleuven.ac.be"));
    // The upper index stays the table's; a second pass starts from the first record again.
    EXPECT_EQ(gMergeFieldUpper, 2);
    EXPECT_EQ(ReadAll(state), rows);

    // A table without records gives false on the first read.
    ASSERT_TRUE(ChooseMergeTable(state, kTables.indexOf("MSysQueries")));
    EXPECT_EQ(state.recordCountText, QStringLiteral("Records: 0"));
    EXPECT_TRUE(ReadAll(state).isEmpty());
    EXPECT_TRUE(dialogs->messages().isEmpty());
}

TEST(DatabaseMerge, ProjectLoadingChoosesTheTypeWithoutADialog)
{
    ClearMergeGlobals();
    ScopedScriptedDialogs dialogs;
    MergeState state;
    gLoadingProject = true;
    ChooseImportType(state, mitAccess);
    gLoadingProject = false;
    EXPECT_EQ(state.importType, mitAccess);
    EXPECT_TRUE(dialogs->shown.empty());
    ChooseImportType(state, -1);
    EXPECT_TRUE(dialogs->shown.empty());
}

TEST(DatabaseMerge, PasswordPromptRightWrongAndCancel)
{
    QTemporaryDir dir;
    const QString locked = WriteTestFile(dir.path(), QStringLiteral("locked.mdb"),
                                         WithDatabasePassword(FixtureDatabaseBytes(), "Kl4ve"));
    const QString csv = WriteTestFile(dir.path(), QStringLiteral("prev.csv"), "Name,Town\nAnn,Rye\n");

    // The right password on the prompt opens it, and print runs reopen it with it.
    {
        ClearMergeGlobals();
        ScopedScriptedDialogs dialogs;
        dialogs->defaultAnswerForMessages = false;
        MergeState state;
        dialogs->inputAnswers.push_back(QStringLiteral("Kl4ve"));
        ASSERT_TRUE(ImportAccessDatabase(state, locked));
        ASSERT_EQ(dialogs->shown.size(), 1u);
        EXPECT_EQ(dialogs->shown[0].kind, QStringLiteral("inputbox"));
        EXPECT_EQ(dialogs->shown[0].text, QStringLiteral("Please enter Password"));
        EXPECT_EQ(dialogs->shown[0].style, 1);   // masked
        EXPECT_EQ(gImportPassword, QStringLiteral("Kl4ve"));
        EXPECT_EQ(state.tableNames, kTables);
        ASSERT_TRUE(ChooseMergeTable(state, 0));
        EXPECT_EQ(ReadAll(state).size(), 8);
        EXPECT_EQ(dialogs->shown.size(), 1u);
    }

    // A wrong password, the Cancel button and an empty answer leave the previous source.
    const struct { const char* what; std::optional<QString> answer; QStringList messages; } cases[] = {
        {"wrong", QStringLiteral("kl4ve"), {"Not a Valid Password"}},
        {"cancel", std::nullopt, {}},
        {"empty", QString(), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ClearMergeGlobals();
        MergeState state;
        state.firstRow = true;
        {
            ScopedScriptedDialogs setup;
            ASSERT_TRUE(ImportTextFile(state, csv, true));
        }
        gImportPassword = QStringLiteral("kept");
        const Snapshot before = Take(state);
        ScopedScriptedDialogs dialogs;
        dialogs->fileAnswers.push_back(locked);
        dialogs->inputAnswers.push_back(c.answer);
        EXPECT_FALSE(LoadMergeFile(state, mitAccess));
        EXPECT_TRUE(Take(state) == before);
        EXPECT_EQ(dialogs->messages(), c.messages);
        int prompts = 0;
        for (const auto& d : dialogs->shown) prompts += d.kind == QStringLiteral("inputbox");
        EXPECT_EQ(prompts, 1);
        EXPECT_EQ(state.fileName, csv);
        EXPECT_EQ(state.importType, mitComma);
        EXPECT_EQ(ReadAll(state), QStringList{"Ann|Rye|"});
    }
}

TEST(DatabaseMerge, ProjectReopenAsksOnceAndSaysNotAValidPassword)
{
    QTemporaryDir dir;
    const QString locked = WriteTestFile(dir.path(), QStringLiteral("locked.mdb"),
                                         WithDatabasePassword(FixtureDatabaseBytes(), "Kl4ve"));
    {
        ScopedScriptedDialogs dialogs;
        dialogs->defaultAnswerForMessages = false;
        QString password = QStringLiteral("Kl4ve");
        EXPECT_TRUE(OpenMergeDatabaseAsking(locked, password));
        EXPECT_TRUE(dialogs->shown.empty());
    }
    {
        ScopedScriptedDialogs dialogs;
        QString password;
        dialogs->inputAnswers.push_back(QStringLiteral("Kl4ve"));
        EXPECT_TRUE(OpenMergeDatabaseAsking(locked, password));
        EXPECT_EQ(password, QStringLiteral("Kl4ve"));
    }
    {
        ScopedScriptedDialogs dialogs;
        QString password;
        dialogs->inputAnswers.push_back(QStringLiteral("nope"));
        EXPECT_FALSE(OpenMergeDatabaseAsking(locked, password));
        EXPECT_TRUE(password.isEmpty());
        EXPECT_EQ(dialogs->messages(), QStringList{"Not a valid Password"});
    }
}

TEST(DatabaseMerge, BadDatabasesShowOneMessageAndChangeNothing)
{
    QTemporaryDir dir;
    const QByteArray good = FixtureDatabaseBytes();
    ClearMergeGlobals();
    MergeState state;
    {
        ScopedScriptedDialogs setup;
        ASSERT_TRUE(ImportAccessDatabase(state, FixturePath(QStringLiteral("access/testodbc.mdb"))));
        ASSERT_TRUE(ChooseMergeTable(state, 0));
    }
    const struct { const char* name; QByteArray bytes; const char* says; } cases[] = {
        {"renamed.mdb", QByteArray("Name,Street\nSmith,High Street\n"), "3343 - Unrecognized database format"},
        {"truncated.mdb", good.left(10000), "3049 - Cannot open database"},
        {"empty.mdb", QByteArray(), "3343 - "},
        {"zeros.mdb", QByteArray(40960, '\0'), "3343 - "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = WriteTestFile(dir.path(), QString::fromLatin1(c.name), c.bytes);
        const Snapshot before = Take(state);
        ScopedScriptedDialogs dialogs;
        dialogs->fileAnswers.push_back(path);
        EXPECT_FALSE(LoadMergeFile(state, mitAccess));
        EXPECT_TRUE(Take(state) == before);
        ASSERT_EQ(dialogs->messages().size(), 1);
        EXPECT_TRUE(dialogs->messages().at(0).startsWith(QLatin1String(c.says))) << dialogs->messages().at(0).toStdString();
    }
    // A table whose pages are cut off is refused when chosen, and the chosen table stays.
    {
        ScopedScriptedDialogs dialogs;
        const QString cut = WriteTestFile(dir.path(), QStringLiteral("cut.mdb"), good.left(61440));
        MergeState other;
        ASSERT_TRUE(ImportAccessDatabase(other, cut));
        const Snapshot before = Take(other);
        EXPECT_FALSE(ChooseMergeTable(other, 0));
        EXPECT_TRUE(Take(other) == before);
        ASSERT_EQ(dialogs->messages().size(), 1);
        EXPECT_TRUE(dialogs->messages().at(0).startsWith(QStringLiteral("3049 - ")));
    }
    // The source file goes away before a print run: reported, and no record is read.
    {
        const QString gone = WriteTestFile(dir.path(), QStringLiteral("gone.mdb"), good);
        MergeState other;
        ScopedScriptedDialogs dialogs;
        ASSERT_TRUE(ImportAccessDatabase(other, gone));
        ASSERT_TRUE(ChooseMergeTable(other, 0));
        ASSERT_TRUE(QFile::remove(gone));
        EXPECT_FALSE(OpenMergeSource(other));
        EXPECT_FALSE(ReadNextMergeRecord(other));
        EXPECT_TRUE(other.readError.startsWith(QStringLiteral("3024 - ")));
        EXPECT_EQ(dialogs->messages().size(), 1);
    }
}

TEST(DatabaseMerge, ProjectRestoresAProtectedSource)
{
    QTemporaryDir dir;
    const QString locked = WriteTestFile(dir.path(), QStringLiteral("locked.mdb"),
                                         WithDatabasePassword(FixtureDatabaseBytes(), "Kl4ve"));
    // A project that holds the password opens without asking and reads its table.
    {
        ClearMergeGlobals();
        ScopedScriptedDialogs dialogs;
        dialogs->defaultAnswerForMessages = false;
        MergeState state;
        RestoreMergeSource(state, mitAccess, locked, QStringLiteral("Kl4ve   "), 0);
        EXPECT_TRUE(dialogs->shown.empty());
        EXPECT_EQ(state.importType, mitAccess);
        EXPECT_EQ(state.tableIndex, 0);
        EXPECT_EQ(gImportTable, QStringLiteral("FPdev"));
        EXPECT_EQ(state.recordCountText, QStringLiteral("Records: 8"));
        EXPECT_EQ(ReadAll(state).size(), 8);
        EXPECT_FALSE(gLoadingProject);
    }
    // A project saved without it asks once; a refused answer leaves no database and no tables.
    {
        ClearMergeGlobals();
        ScopedScriptedDialogs dialogs;
        MergeState state;
        dialogs->inputAnswers.push_back(QStringLiteral("wrong"));
        RestoreMergeSource(state, mitAccess, locked, QString(), 0);
        EXPECT_EQ(dialogs->messages(), QStringList{"Not a valid Password"});
        EXPECT_FALSE(state.importDatabase);
        EXPECT_TRUE(state.tableNames.isEmpty());
        EXPECT_TRUE(state.tableListVisible);
        EXPECT_TRUE(gImportPassword.isEmpty());
        EXPECT_FALSE(ReadNextMergeRecord(state));
    }
}
