// Text merge files through the import and the reading side, as the merge panel and the print
// loop drive them.
#include "model/MergeGlobals.h"
#include "merge/MergeSource.h"

#include "support/MergeFixtures.h"
#include "support/ScriptedDialogs.h"

#include <QFile>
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

// Reads every record; each record is the entries 0..width-1 of gMergeFields.
std::vector<QStringList> ReadRecords(MergeState& state, int width)
{
    std::vector<QStringList> records;
    EXPECT_TRUE(OpenMergeSource(state));
    while (ReadNextMergeRecord(state)) {
        QStringList r;
        for (int i = 0; i < width; ++i) r << gMergeFields[size_t(i)];
        records.push_back(r);
        if (records.size() > 1000) break;
    }
    CloseMergeSource(state);
    EXPECT_TRUE(state.readError.isEmpty()) << state.readError.toStdString();
    return records;
}

QByteArray NamesLine(int count)
{
    QByteArray line;
    for (int i = 0; i < count; ++i) line += (i ? "," : "") + QByteArray("n") + QByteArray::number(i);
    return line;
}

}   // namespace

TEST(DelimitedMerge, ReaderCases)
{
    const QByteArray n150 = NamesLine(150);
    QStringList names101, values101;
    for (int i = 0; i <= 100; ++i) names101 << QStringLiteral("n%1").arg(i);
    for (int i = 0; i <= 100; ++i) values101 << QStringLiteral("n%1").arg(i);

    struct Case {
        const char* what;
        QByteArray bytes;
        bool comma;
        bool removeQuotes;
        QStringList names;
        std::vector<QStringList> records;   // compared over the names' width (at least 3)
    };
    const std::vector<Case> cases = {
        {"no separator", "Name\nAlice\nBob\n", true, false, {"Name"}, {{"Alice", "", ""}, {"Bob", "", ""}}},
        {"trailing separator", "a,b,\n1,2,\n", true, false, {"a", "b", ""}, {{"1", "2", ""}}},
        {"empty middle field", "a,b,c\n1,,3\n", true, false, {"a", "b", "c"}, {{"1", "", "3"}}},
        {"quotes removed", "Name,Qty\n\"Smith, John\",5\n\"He said \"\"hi\"\"\",7\n", true, true, {"Name", "Qty"},
         {{"Smith, John", "5", ""}, {"He said \"hi\"", "7", ""}}},
        {"quotes kept", "Name,Qty\n\"Smith, John\",5\n\"He said \"\"hi\"\"\",7\n", true, false, {"Name", "Qty"},
         {{"\"Smith, John\"", "5", ""}, {"\"He said \"\"hi\"\"\"", "7", ""}}},
        {"quote inside a field is text", "a,b\n5\" disk,x\n", true, true, {"a", "b"}, {{"5\" disk", "x", ""}}},
        {"names keep their quotes", "\"First\",\"Last, Full\"\n\"Ann\",\"Lee\"\n", true, true,
         {"\"First\"", "\"Last, Full\""}, {{"Ann", "Lee", ""}}},
        {"unclosed quote runs to the line end", "a,b\n\"abc,d\nx,y\n", true, true, {"a", "b"},
         {{"abc,d", "", ""}, {"x", "y", ""}}},
        {"short record after long", "a,b,c\n1,2,3\n4\n", true, false, {"a", "b", "c"}, {{"1", "2", "3"}, {"4", "", ""}}},
        {"blank lines skipped", "\n\na,b\n\n1,2\n   \n\n3,4\n\n", true, false, {"a", "b"},
         {{"1", "2", ""}, {"3", "4", ""}}},
        {"CR LF", "a,b\r\n1,2\r\n\r\n3,4", true, false, {"a", "b"}, {{"1", "2", ""}, {"3", "4", ""}}},
        {"spaces around the line go, inside stay", "a,b\n  x , y  \n", true, false, {"a", "b"}, {{"x ", " y", ""}}},
        {"tab separated", "a\tb\n1,2\t3\n\t\n", false, false, {"a", "b"}, {{"1,2", "3", ""}, {"", "", ""}}},
        {"UTF-8", "Name\nJos\xc3\xa9\n\xe2\x82\xacuro\n", true, false, {"Name"}, {{"Jos\u00e9", "", ""}, {"\u20acuro", "", ""}}},
        {"UTF-8 with byte order mark", "\xef\xbb\xbfName\nA\n", true, false, {"Name"}, {{"A", "", ""}}},
        {"byte order mark, then a byte that is not UTF-8", "\xef\xbb\xbfName,Town\nJos\xe9,K\xc3\xb6ln\n", true, false,
         {"Name", "Town"}, {{"Jos\ufffd", "K\u00f6ln", ""}}},
        {"byte order mark alone on line 1", "\xef\xbb\xbf\r\nName\r\nA\r\nB\r\n", true, false, {"Name"},
         {{"A", "", ""}, {"B", "", ""}}},
        {"byte order mark alone on line 1, a byte that is not UTF-8 later", "\xef\xbb\xbf\nName\nJos\xe9\nB\n", true,
         false, {"Name"}, {{"Jos\ufffd", "", ""}, {"B", "", ""}}},
        {"Windows-1252", "Name\nJos\xe9\n\x80uro\n", true, false, {"Name"}, {{"Jos\u00e9", "", ""}, {"\u20acuro", "", ""}}},
        {"names only", "a,b\n", true, false, {"a", "b"}, {}},
    };

    QTemporaryDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScopedScriptedDialogs dialogs;
        dialogs->defaultAnswerForMessages = false;
        ClearMergeGlobals();
        MergeState state;
        state.firstRow = true;   // line 1 names the fields and is no record
        state.removeQuotes = c.removeQuotes;
        const QString path = WriteTestFile(dir.path(), QStringLiteral("case.csv"), c.bytes);
        ASSERT_TRUE(ImportTextFile(state, path, c.comma));
        EXPECT_EQ(state.fieldList, c.names);
        EXPECT_EQ(gMergeFieldUpper, c.names.size() - 1);
        EXPECT_EQ(state.importRecordCount, int32_t(c.records.size()));
        EXPECT_EQ(state.recordCountText, QStringLiteral("Records: %1").arg(c.records.size()));
        EXPECT_EQ(gImportFile, path);
        EXPECT_TRUE(state.textOptionsVisible);
        EXPECT_FALSE(state.tableListVisible);
        const int width = std::max<int>(3, int(c.names.size()));
        EXPECT_EQ(ReadRecords(state, width), c.records);
        // A second pass reads the same records again.
        EXPECT_EQ(ReadRecords(state, width), c.records);
        EXPECT_TRUE(dialogs->shown.empty());
    }

    // More than 101 names and values: indexes 0 to 100 are used, the rest ignored.
    ClearMergeGlobals();
    MergeState state;
    state.firstRow = true;
    QByteArray bytes = n150 + "\n" + n150 + "\n" + "last\n";
    const QString path = WriteTestFile(dir.path(), QStringLiteral("wide.csv"), bytes);
    ASSERT_TRUE(ImportTextFile(state, path, true));
    EXPECT_EQ(gMergeFieldUpper, 100);
    EXPECT_EQ(state.fieldList, names101);
    EXPECT_EQ(state.importRecordCount, 2);
    ASSERT_TRUE(OpenMergeSource(state));
    ASSERT_TRUE(ReadNextMergeRecord(state));
    QStringList got;
    for (int i = 0; i <= 100; ++i) got << gMergeFields[size_t(i)];
    EXPECT_EQ(got, values101);
    EXPECT_EQ(gMergeFieldUpper, 100);
    ASSERT_TRUE(ReadNextMergeRecord(state));
    EXPECT_EQ(gMergeFields[0], QStringLiteral("last"));
    EXPECT_EQ(gMergeFields[100], QString());   // never the previous record's value
    EXPECT_EQ(gMergeFieldUpper, 0);            // each record sets the index of its last field
    EXPECT_FALSE(ReadNextMergeRecord(state));
    EXPECT_TRUE(state.readError.isEmpty());
    CloseMergeSource(state);
}

TEST(DelimitedMerge, LineOneIsARecordUnlessItOnlyNamesTheFields)
{
    QTemporaryDir dir;
    const QString path = WriteTestFile(dir.path(), QStringLiteral("towns.csv"), "\n  Rye,TN31\n\nHove,BN3\n");
    const struct {
        bool firstRow;
        int32_t count;
        std::vector<QStringList> records;
    } cases[] = {
        {false, 2, {{"Rye", "TN31"}, {"Hove", "BN3"}}},
        {true, 1, {{"Hove", "BN3"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.firstRow ? "ticked" : "unticked");
        ClearMergeGlobals();
        MergeState state;
        state.firstRow = c.firstRow;
        ASSERT_TRUE(ImportTextFile(state, path, true));
        EXPECT_EQ(state.fieldList, (QStringList{"  Rye", "TN31"}));   // the first non-blank line, as written
        EXPECT_EQ(state.importRecordCount, c.count);
        EXPECT_EQ(state.recordCountText, QStringLiteral("Records: %1").arg(c.count));
        EXPECT_EQ(ReadRecords(state, 2), c.records);
        EXPECT_EQ(ReadRecords(state, 2), c.records) << "every copy reads the same records";
    }

    // The box changed after the import: the count and the reading follow it.
    ClearMergeGlobals();
    MergeState state;
    ASSERT_TRUE(ImportTextFile(state, path, true));
    SetFirstRowNames(state, true);
    EXPECT_EQ(state.recordCountText, QStringLiteral("Records: 1"));
    EXPECT_EQ(ReadRecords(state, 2).size(), 1u);
    SetFirstRowNames(state, false);
    EXPECT_EQ(state.importRecordCount, 2);
    EXPECT_EQ(ReadRecords(state, 2).size(), 2u);
    // A source that is no text file keeps the count it has.
    MergeState none;
    SetFirstRowNames(none, true);
    EXPECT_TRUE(none.recordCountText.isEmpty());
    EXPECT_EQ(none.importRecordCount, 0);
}

namespace {

struct Snapshot {
    int importType;
    QString fileName;
    QStringList tableNames;
    int tableIndex;
    bool tableListVisible, textOptionsVisible;
    QStringList fieldList;
    QString recordCountText;
    QString separator;
    int32_t count;
    const void* db;
    std::array<QString, kMergeFieldCount> fields;
    int16_t upper;
    QString file, table, password;
    bool operator==(const Snapshot&) const = default;
};

Snapshot Take(const MergeState& s)
{
    return {s.importType, s.fileName, s.tableNames, s.tableIndex, s.tableListVisible, s.textOptionsVisible,
            s.fieldList, s.recordCountText, s.importSeparator, s.importRecordCount, s.importDatabase.get(),
            gMergeFields, gMergeFieldUpper, gImportFile, gImportTable, gImportPassword};
}

}   // namespace

TEST(DelimitedMerge, BadFilesShowOneMessageAndChangeNothing)
{
    QTemporaryDir dir;
    ClearMergeGlobals();
    MergeState state;
    const QString good = WriteTestFile(dir.path(), QStringLiteral("good.csv"), "First,Last\nAnn,Lee\n");
    ASSERT_TRUE(ImportTextFile(state, good, true));

    QByteArray huge = "a,b\n1,";
    huge += QByteArray(3 * 1024 * 1024, 'x');
    huge += "\n2,3\n";
    const struct { const char* name; QByteArray bytes; const char* says; } cases[] = {
        {"empty.csv", QByteArray(), "no field names"},
        {"blank.csv", QByteArray("\n  \r\n\n"), "no field names"},
        {"nul.csv", QByteArray("a,b\n1,\0\0,2\n", 12), "NUL"},
        {"huge.csv", huge, "longer than 1 MB"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = WriteTestFile(dir.path(), QString::fromLatin1(c.name), c.bytes);
        const Snapshot before = Take(state);
        ScopedScriptedDialogs dialogs;
        EXPECT_FALSE(ImportTextFile(state, path, true));
        EXPECT_TRUE(Take(state) == before);
        ASSERT_EQ(dialogs->messages().size(), 1);
        EXPECT_TRUE(dialogs->messages().at(0).contains(QLatin1String(c.says))) << dialogs->messages().at(0).toStdString();
        EXPECT_TRUE(dialogs->messages().at(0).contains(QString::fromLatin1(c.name)));
    }
    {
        const Snapshot before = Take(state);
        ScopedScriptedDialogs dialogs;
        EXPECT_FALSE(ImportTextFile(state, dir.path() + QStringLiteral("/missing.csv"), true));
        EXPECT_TRUE(Take(state) == before);
        ASSERT_EQ(dialogs->messages().size(), 1);
        EXPECT_TRUE(dialogs->messages().at(0).startsWith(QStringLiteral("Could not find file")));
    }
    // A cancelled file dialog changes nothing either.
    {
        const Snapshot before = Take(state);
        ScopedScriptedDialogs dialogs;
        dialogs->fileAnswers.push_back(std::nullopt);
        EXPECT_FALSE(LoadMergeFile(state, mitComma));
        EXPECT_TRUE(Take(state) == before);
        ASSERT_EQ(dialogs->shown.size(), 1u);
        EXPECT_EQ(dialogs->shown[0].filter, QStringLiteral("Comma Separated Text *.csv;*.txt|*.csv;*.txt"));
    }
}

TEST(DelimitedMerge, ReadFailuresAreReportedNotTakenForTheEnd)
{
    QTemporaryDir dir;
    ClearMergeGlobals();
    MergeState state;
    state.firstRow = true;
    QByteArray bytes = "id,text\n";
    for (int i = 0; i < 20000; ++i) bytes += QByteArray::number(i) + ",some text for the record\n";
    const QString path = WriteTestFile(dir.path(), QStringLiteral("big.csv"), bytes);
    ASSERT_TRUE(ImportTextFile(state, path, true));
    EXPECT_EQ(state.importRecordCount, 20000);

    // The file is shortened while a print run reads it.
    ScopedScriptedDialogs dialogs;
    ASSERT_TRUE(OpenMergeSource(state));
    ASSERT_TRUE(ReadNextMergeRecord(state));
    EXPECT_EQ(gMergeFields[0], QStringLiteral("0"));
    ASSERT_TRUE(QFile::resize(path, bytes.size() / 2));
    int read = 1;
    while (ReadNextMergeRecord(state)) ++read;
    EXPECT_LT(read, 20000);
    EXPECT_TRUE(state.readError.contains(QStringLiteral("ended early"))) << state.readError.toStdString();
    ASSERT_EQ(dialogs->messages().size(), 1);
    EXPECT_FALSE(ReadNextMergeRecord(state));   // stays failed, no second message
    EXPECT_EQ(dialogs->messages().size(), 1);
    CloseMergeSource(state);

    // A source that has gone missing is reported at open, and the first read gives false.
    ASSERT_TRUE(QFile::remove(path));
    EXPECT_FALSE(OpenMergeSource(state));
    EXPECT_FALSE(ReadNextMergeRecord(state));
    EXPECT_FALSE(state.readError.isEmpty());
    CloseMergeSource(state);

    // No import type: nothing to read, nothing reported.
    MergeState none;
    ScopedScriptedDialogs quiet;
    EXPECT_FALSE(OpenMergeSource(none));
    EXPECT_FALSE(ReadNextMergeRecord(none));
    EXPECT_TRUE(none.readError.isEmpty());
    EXPECT_TRUE(quiet->shown.empty());
}

TEST(DelimitedMerge, AFileRewrittenBetweenCopiesIsReadInItsNewEncoding)
{
    QTemporaryDir dir;
    ClearMergeGlobals();
    MergeState state;
    state.firstRow = true;
    const QString path = WriteTestFile(dir.path(), QStringLiteral("town.csv"), "Town\nK\xc3\xb6ln\n");
    ASSERT_TRUE(ImportTextFile(state, path, true));
    ASSERT_TRUE(OpenMergeSource(state));
    ASSERT_TRUE(ReadNextMergeRecord(state));
    EXPECT_EQ(gMergeFields[0], QStringLiteral("K\u00f6ln"));
    CloseMergeSource(state);

    // Saved again in Windows-1252 before the next copy.
    WriteTestFile(dir.path(), QStringLiteral("town.csv"), "Town\nK\xf6ln, Dom\n");
    ASSERT_TRUE(OpenMergeSource(state));
    ASSERT_TRUE(ReadNextMergeRecord(state));
    EXPECT_EQ(gMergeFields[0], QStringLiteral("K\u00f6ln"));
    EXPECT_EQ(gMergeFields[1], QStringLiteral(" Dom"));
    EXPECT_FALSE(ReadNextMergeRecord(state));
    CloseMergeSource(state);
}
