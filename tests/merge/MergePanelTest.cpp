// The merge data panel of the real main window: the import type list, Load File, the table
// list, the text-file boxes, the field list and the record count, driven as a user drives
// them, with every dialog answered by the scripted dialog service.
#include "app/MainWindowFixture.h"

#include "model/Globals.h"
#include "model/MergeGlobals.h"
#include "printing/PrintTargets.h"

#include "support/MergeFixtures.h"
#include "support/ScriptedDialogs.h"
#include "merge/MergePanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>

namespace {

const QStringList kTables = {"FPdev", "MSysACEs", "MSysModules", "MSysModules2", "MSysObjects", "MSysQueries",
                             "MSysRelationships"};
const QStringList kFpdevFields = {"id", "UserName", "InstEmail"};

QStringList Texts(const QComboBox* c)
{
    QStringList t;
    for (int i = 0; i < c->count(); ++i) t << c->itemText(i);
    return t;
}

QStringList Texts(const QListWidget* l)
{
    QStringList t;
    for (int i = 0; i < l->count(); ++i) t << l->item(i)->text();
    return t;
}

// Everything the panel shows, and the source behind it.
struct PanelView {
    int importType;
    QString fileName;
    QStringList tables;
    int table;
    bool tablesShown, captionShown, firstRowShown, quoteShown;
    QStringList fields;
    int fieldRow;
    QString records;
    int32_t count;
    const void* db;
    const void* rs;
    std::array<QString, kMergeFieldCount> mergeFields;
    int16_t upper;
    QString file, tableName, password;
    bool operator==(const PanelView&) const = default;
};

std::ostream& operator<<(std::ostream& os, const PanelView& v)
{
    return os << "type " << v.importType << ", file '" << v.fileName.toStdString() << "', tables ["
              << v.tables.join(QLatin1Char(',')).toStdString() << "] #" << v.table << ", shown " << v.tablesShown
              << v.captionShown << v.firstRowShown << v.quoteShown << ", fields ["
              << v.fields.join(QLatin1Char(',')).toStdString() << "], '" << v.records.toStdString() << "'";
}

class MergePanelTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        for (auto& f : gMergeFields) f.clear();
        gImportFile.clear();
        gImportTable.clear();
        gImportPassword.clear();
        gLoadingProject = false;
        MainWindowTest::SetUp();
        ShowAndActivate();
        form->ShowPanel(form->PanelMerge);
        gModified = false;
    }

    PanelView View() const
    {
        const frmMain& f = *form;
        return {f.PanelMerge->cboImportType->currentIndex(), f.PanelMerge->lblFileName->text(), Texts(f.PanelMerge->cboRSet), f.PanelMerge->cboRSet->currentIndex(),
                f.PanelMerge->cboRSet->isVisibleTo(f.PanelMerge), f.PanelMerge->lblFName[1]->isVisibleTo(f.PanelMerge),
                f.PanelMerge->chkFirstRow->isVisibleTo(f.PanelMerge), f.PanelMerge->chkQuote->isVisibleTo(f.PanelMerge), Texts(f.PanelMerge->lstFields),
                f.PanelMerge->lstFields->currentRow(), f.PanelMerge->lblRCount->text(), f.PanelMerge->ImportRecordCount(),
                f.PanelMerge->MergeSource.importDatabase.get(), f.PanelMerge->MergeSource.importRecordset.get(), gMergeFields,
                gMergeFieldUpper, gImportFile, gImportTable, gImportPassword};
    }

    // The user picks an import type in the list (which presses Load File).
    void ChooseType(int type) { form->PanelMerge->cboImportType->setCurrentIndex(type); }
    void PressLoadFile() { QTest::mouseClick(form->PanelMerge->cmdBrowse, Qt::LeftButton); }
    void ChooseTable(const QString& name) { form->PanelMerge->cboRSet->setCurrentIndex(form->PanelMerge->cboRSet->findText(name)); }

    // The source as a print run reads it: "a|b|c" of entries 0 to width-1 per record.
    QStringList ReadAll(int width)
    {
        QStringList rows;
        DesignPrintTarget run(form->Document, form->View, nullptr, PaintOptions{}, &form->PanelMerge->MergeSource);
        run.openMergeSource();
        while (run.readNextMergeRecord() && rows.size() < 100) {
            QStringList r;
            for (int i = 0; i < width; ++i) r << gMergeFields[size_t(i)];
            rows << r.join(QLatin1Char('|'));
        }
        run.closeMergeSource();
        EXPECT_TRUE(form->PanelMerge->MergeSource.readError.isEmpty()) << form->PanelMerge->MergeSource.readError.toStdString();
        return rows;
    }

    // Imports the fixture through the panel and opens its table FPdev.
    void LoadFixtureTable()
    {
        ScopedScriptedDialogs dialogs;
        dialogs->defaultAnswerForMessages = false;
        dialogs->fileAnswers.push_back(FixturePath(QStringLiteral("access/testodbc.mdb")));
        ChooseType(0);
        ChooseTable(QStringLiteral("FPdev"));
        ASSERT_EQ(form->PanelMerge->lblRCount->text(), QStringLiteral("Records: 8"));
    }

    QTemporaryDir dir;
};

int Prompts(const ScriptedDialogs& d, const char* kind)
{
    int n = 0;
    for (const auto& s : d.shown) n += s.kind == QLatin1String(kind);
    return n;
}

}   // namespace

TEST_F(MergePanelTest, FixtureDatabaseListsTablesThenFieldsAndCount)
{
    // At start only the type list, Load File, the file caption and the empty field list show.
    const PanelView start = View();
    EXPECT_EQ(start.importType, -1);
    EXPECT_EQ(Texts(form->PanelMerge->cboImportType), (QStringList{"Microsoft Access 97 Database", "Comma Separated Text File",
                                                        "Tab Delimited Text File"}));
    EXPECT_FALSE(start.tablesShown || start.captionShown || start.firstRowShown || start.quoteShown);
    EXPECT_TRUE(start.fields.isEmpty());
    EXPECT_TRUE(start.records.isEmpty());

    const QString path = FixturePath(QStringLiteral("access/testodbc.mdb"));
    ScopedScriptedDialogs dialogs;
    dialogs->defaultAnswerForMessages = false;
    dialogs->fileAnswers.push_back(path);
    ChooseType(0);
    ASSERT_EQ(dialogs->shown.size(), 1u);
    EXPECT_EQ(dialogs->shown[0].kind, QStringLiteral("open"));
    EXPECT_EQ(dialogs->shown[0].filter, QStringLiteral("Microsoft Access 97 Database *.mdb|*.mdb"));

    PanelView v = View();
    EXPECT_EQ(v.importType, 0);
    EXPECT_EQ(v.fileName, path);
    EXPECT_EQ(v.tables, kTables);   // the engine's order, system tables included
    EXPECT_EQ(v.table, -1);         // none chosen yet
    EXPECT_TRUE(v.tablesShown && v.captionShown);
    EXPECT_FALSE(v.firstRowShown || v.quoteShown);
    EXPECT_TRUE(v.fields.isEmpty());
    EXPECT_TRUE(v.records.isEmpty());
    EXPECT_EQ(v.upper, -1);

    ChooseTable(QStringLiteral("FPdev"));
    v = View();
    EXPECT_EQ(v.table, 0);
    EXPECT_EQ(v.fields, kFpdevFields);
    EXPECT_EQ(v.fieldRow, -1);   // the list is filled with nothing chosen
    EXPECT_EQ(v.records, QStringLiteral("Records: 8"));
    EXPECT_EQ(v.count, 8);
    EXPECT_EQ(v.tableName, QStringLiteral("FPdev"));

    const QStringList rows = ReadAll(3);
    ASSERT_EQ(rows.size(), 8);
    EXPECT_EQ(rows.front(), QStringLiteral("1|Michael Van Canneyt|Michael@tfdec1.fys.kuleuven.ac.be"));
    // Reading does not refill the field list.
    EXPECT_EQ(Texts(form->PanelMerge->lstFields), kFpdevFields);

    // A table without records shows 0 and keeps the table's field names.
    ChooseTable(QStringLiteral("MSysQueries"));
    EXPECT_EQ(form->PanelMerge->lblRCount->text(), QStringLiteral("Records: 0"));
    EXPECT_FALSE(Texts(form->PanelMerge->lstFields).isEmpty());
    EXPECT_TRUE(ReadAll(1).isEmpty());
    ChooseTable(QStringLiteral("FPdev"));

    // Typing into either list changes nothing and opens nothing; neither does the wheel.
    const PanelView before = View();
    form->PanelMerge->cboRSet->setFocus();
    QTest::keyClicks(form->PanelMerge->cboRSet, QStringLiteral("MSysO"));
    form->PanelMerge->cboImportType->setFocus();
    QTest::keyClicks(form->PanelMerge->cboImportType, QStringLiteral("Tab"));
    for (QComboBox* list : {form->PanelMerge->cboImportType, form->PanelMerge->cboRSet}) {
        const QPointF at(list->width() / 2.0, list->height() / 2.0);
        QWheelEvent wheel(at, list->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(list, &wheel);
    }
    EXPECT_EQ(View(), before);
    EXPECT_EQ(dialogs->shown.size(), 1u);
    EXPECT_FALSE(gModified);
}

TEST_F(MergePanelTest, ChoosingATypeWhileAProjectLoadsOpensNoDialog)
{
    ScopedScriptedDialogs dialogs;
    gLoadingProject = true;
    ChooseType(2);
    gLoadingProject = false;
    EXPECT_TRUE(dialogs->shown.empty());
    EXPECT_EQ(form->PanelMerge->MergeSource.importType, 2);

    // Load File with the type chosen opens the dialog with that type's filter; Cancel changes
    // nothing.
    const PanelView before = View();
    dialogs->fileAnswers.push_back(std::nullopt);
    PressLoadFile();
    ASSERT_EQ(dialogs->shown.size(), 1u);
    EXPECT_EQ(dialogs->shown[0].filter, QStringLiteral("Tab delimited Text *.txt|*.txt"));
    EXPECT_EQ(View(), before);
}

TEST_F(MergePanelTest, ProtectedDatabaseAsksForThePassword)
{
    const QString locked = WriteTestFile(dir.path(), QStringLiteral("locked.mdb"),
                                         WithDatabasePassword(FixtureDatabaseBytes(), "Kl4ve"));
    const QString csv = WriteTestFile(dir.path(), QStringLiteral("prev.csv"), "Name,Town\r\nAnn,Rye\r\n");

    // Refused answers: the previous source (a text file) stays in place, panel and all.
    const struct { const char* what; std::optional<QString> answer; QStringList messages; } refused[] = {
        {"wrong twice", QStringLiteral("kl4ve"), {"Not a Valid Password"}},
        {"cancel", std::nullopt, {}},
        {"empty", QString(), {}},
    };
    {
        ScopedScriptedDialogs setup;
        setup->fileAnswers.push_back(csv);
        QTest::mouseClick(form->PanelMerge->chkFirstRow, Qt::LeftButton);   // line 1 only names the fields
        ChooseType(1);
        ASSERT_EQ(Texts(form->PanelMerge->lstFields), (QStringList{"Name", "Town"}));
    }
    for (const auto& c : refused) {
        SCOPED_TRACE(c.what);
        const PanelView before = View();
        ScopedScriptedDialogs dialogs;
        dialogs->defaultAnswerForMessages = false;
        if (!c.messages.isEmpty()) dialogs->msgBoxAnswers.push_back(vbOK);
        dialogs->fileAnswers.push_back(locked);
        dialogs->inputAnswers.push_back(c.answer);
        ChooseType(0);
        ASSERT_EQ(Prompts(*dialogs, "inputbox"), 1);
        const ShownDialog& prompt = dialogs->shown.at(1);
        EXPECT_EQ(prompt.text, QStringLiteral("Please enter Password"));
        EXPECT_EQ(prompt.style, 1);   // masked
        EXPECT_EQ(dialogs->messages(), c.messages);
        EXPECT_EQ(View(), before);
        EXPECT_EQ(form->PanelMerge->cboImportType->currentIndex(), 1);
        EXPECT_EQ(ReadAll(2), QStringList{"Ann|Rye"});
    }

    // The right password opens it; the table lists and reads as the plain copy does.
    ScopedScriptedDialogs dialogs;
    dialogs->defaultAnswerForMessages = false;
    dialogs->fileAnswers.push_back(locked);
    dialogs->inputAnswers.push_back(QStringLiteral("Kl4ve"));
    ChooseType(0);
    EXPECT_EQ(Prompts(*dialogs, "inputbox"), 1);
    EXPECT_EQ(form->PanelMerge->lblFileName->text(), locked);
    EXPECT_EQ(Texts(form->PanelMerge->cboRSet), kTables);
    EXPECT_FALSE(form->PanelMerge->chkQuote->isVisibleTo(form->PanelMerge));
    // Until a table is chosen the field list still shows the text file's names.
    EXPECT_EQ(Texts(form->PanelMerge->lstFields), (QStringList{"Name", "Town"}));
    ChooseTable(QStringLiteral("FPdev"));
    EXPECT_EQ(Texts(form->PanelMerge->lstFields), kFpdevFields);
    EXPECT_EQ(form->PanelMerge->lblRCount->text(), QStringLiteral("Records: 8"));
    EXPECT_EQ(ReadAll(3).size(), 8);
    EXPECT_EQ(dialogs->shown.size(), 2u);   // a print run reopens it without asking again

    // A project that restores it with the password shows the same panel without a dialog.
    const PanelView opened = View();
    form->PanelMerge->RestoreMergeSource(0, locked, QStringLiteral("Kl4ve"), 0);
    EXPECT_EQ(dialogs->shown.size(), 2u);
    const PanelView restored = View();
    EXPECT_EQ(restored.tables, opened.tables);
    EXPECT_EQ(restored.table, 0);
    EXPECT_EQ(restored.fields, kFpdevFields);
    EXPECT_EQ(restored.records, QStringLiteral("Records: 8"));
    EXPECT_EQ(ReadAll(3).size(), 8);
}

TEST_F(MergePanelTest, TextFilesListTheirNamesAndCountTheirRecords)
{
    LoadFixtureTable();
    const QString csv = WriteTestFile(dir.path(), QStringLiteral("people.csv"),
                                      "Name,\"Town, County\",Code\r\n"
                                      "\"Smith, John\",\"Rye, \"\"East\"\" Sussex\",TN31\r\n"
                                      "\r\n"
                                      "Ann,Hove\r\n");
    ScopedScriptedDialogs dialogs;
    dialogs->defaultAnswerForMessages = false;
    dialogs->fileAnswers.push_back(csv);
    QTest::mouseClick(form->PanelMerge->chkFirstRow, Qt::LeftButton);   // line 1 only names the fields
    ASSERT_TRUE(form->PanelMerge->chkFirstRow->isChecked());
    gModified = false;
    ChooseType(1);
    ASSERT_EQ(dialogs->shown.size(), 1u);
    EXPECT_EQ(dialogs->shown[0].filter, QStringLiteral("Comma Separated Text *.csv;*.txt|*.csv;*.txt"));

    PanelView v = View();
    EXPECT_EQ(v.importType, 1);
    EXPECT_EQ(v.fileName, csv);
    // The name line keeps its quotes; the quoted comma does not split.
    EXPECT_EQ(v.fields, (QStringList{"Name", "\"Town, County\"", "Code"}));
    EXPECT_EQ(v.upper, 2);
    // Two data records: the name line and the blank line are not counted.
    EXPECT_EQ(v.records, QStringLiteral("Records: 2"));
    EXPECT_EQ(v.count, 2);
    EXPECT_FALSE(v.tablesShown || v.captionShown);
    EXPECT_TRUE(v.firstRowShown && v.quoteShown);
    // The table list keeps its contents behind the text-file boxes.
    EXPECT_EQ(v.tables, kTables);

    // "Remove Quote Marks" takes the enclosing quotes off each field; toggling it is no edit.
    EXPECT_EQ(ReadAll(3), (QStringList{"\"Smith, John\"|\"Rye, \"\"East\"\" Sussex\"|TN31", "Ann|Hove|"}));
    QTest::mouseClick(form->PanelMerge->chkQuote, Qt::LeftButton);
    ASSERT_TRUE(form->PanelMerge->chkQuote->isChecked());
    EXPECT_FALSE(gModified);
    EXPECT_EQ(ReadAll(3), (QStringList{"Smith, John|Rye, \"East\" Sussex|TN31", "Ann|Hove|"}));
    // Unticking the first-row box marks the document modified and makes line 1 the first
    // record as well; the field list keeps its names. Ticked again, line 1 only names them.
    QTest::mouseClick(form->PanelMerge->chkFirstRow, Qt::LeftButton);
    EXPECT_TRUE(gModified);
    EXPECT_EQ(form->PanelMerge->lblRCount->text(), QStringLiteral("Records: 3"));
    EXPECT_EQ(form->PanelMerge->ImportRecordCount(), 3);
    EXPECT_EQ(ReadAll(3), (QStringList{"Name|Town, County|Code", "Smith, John|Rye, \"East\" Sussex|TN31", "Ann|Hove|"}));
    EXPECT_EQ(View().fields, v.fields);
    QTest::mouseClick(form->PanelMerge->chkFirstRow, Qt::LeftButton);
    EXPECT_EQ(form->PanelMerge->lblRCount->text(), QStringLiteral("Records: 2"));
    EXPECT_EQ(ReadAll(3).size(), 2);
    EXPECT_EQ(View().fields, v.fields);

    // A tab file through the tab type.
    const QString tab = WriteTestFile(dir.path(), QStringLiteral("codes.txt"), "Part\tQty\nA1\t5\nB2\t7\nC3\t9\n");
    dialogs->fileAnswers.push_back(tab);
    ChooseType(2);
    EXPECT_EQ(dialogs->shown.back().filter, QStringLiteral("Tab delimited Text *.txt|*.txt"));
    v = View();
    EXPECT_EQ(v.importType, 2);
    EXPECT_EQ(v.fields, (QStringList{"Part", "Qty"}));
    EXPECT_EQ(v.records, QStringLiteral("Records: 3"));
    EXPECT_EQ(ReadAll(2), (QStringList{"A1|5", "B2|7", "C3|9"}));
    EXPECT_TRUE(dialogs->messages().isEmpty());
}

TEST_F(MergePanelTest, AFileWithoutANamesLinePrintsItsFirstLineWhileTheBoxIsUnticked)
{
    // No names line: line 1 is a record. It still names the field list, as any line 1 does.
    const QString csv = WriteTestFile(dir.path(), QStringLiteral("plain.csv"), "Ann,Rye\r\nBob,Hove\r\n");
    ScopedScriptedDialogs dialogs;
    dialogs->defaultAnswerForMessages = false;
    dialogs->fileAnswers.push_back(csv);
    ASSERT_FALSE(form->PanelMerge->chkFirstRow->isChecked());
    ChooseType(1);
    EXPECT_EQ(Texts(form->PanelMerge->lstFields), (QStringList{"Ann", "Rye"}));
    EXPECT_EQ(form->PanelMerge->lblRCount->text(), QStringLiteral("Records: 2"));
    EXPECT_EQ(ReadAll(2), (QStringList{"Ann|Rye", "Bob|Hove"}));
    EXPECT_EQ(form->PanelMerge->ImportRecordCount(), 2);   // File > Print's page range counts line 1 too

    // A file that only names its fields holds one record while the box is unticked, none ticked.
    const QString names = WriteTestFile(dir.path(), QStringLiteral("names.csv"), "Code,Town\r\n");
    dialogs->fileAnswers.push_back(names);
    PressLoadFile();
    EXPECT_EQ(form->PanelMerge->lblRCount->text(), QStringLiteral("Records: 1"));
    EXPECT_EQ(ReadAll(2), (QStringList{"Code|Town"}));
    QTest::mouseClick(form->PanelMerge->chkFirstRow, Qt::LeftButton);
    EXPECT_EQ(form->PanelMerge->lblRCount->text(), QStringLiteral("Records: 0"));
    EXPECT_TRUE(ReadAll(2).isEmpty());
    EXPECT_TRUE(dialogs->messages().isEmpty());
}

TEST_F(MergePanelTest, TheRecordCountShowsWholeBesideItsNeighbours)
{
    QByteArray bytes = "Code\n";
    bytes.reserve(200001 * 8);
    for (int i = 1; i <= 200000; ++i) bytes += QByteArray::number(i) + '\n';
    const QString csv = WriteTestFile(dir.path(), QStringLiteral("many.csv"), bytes);
    ScopedScriptedDialogs dialogs;
    dialogs->fileAnswers.push_back(csv);
    QTest::mouseClick(form->PanelMerge->chkFirstRow, Qt::LeftButton);
    ChooseType(1);
    ASSERT_EQ(form->PanelMerge->lblRCount->text(), QStringLiteral("Records: 200000"));

    // Every count the panel can show fits the label, which overlaps neither the path nor the box.
    const QLabel* count = form->PanelMerge->lblRCount;
    for (const QString& text : {count->text(), QStringLiteral("Records: 2147483647")})
        EXPECT_LE(count->fontMetrics().horizontalAdvance(text), count->contentsRect().width()) << text.toStdString();
    EXPECT_LE(form->PanelMerge->lblFileName->geometry().right(), count->geometry().left());
    EXPECT_LE(count->geometry().right(), form->PanelMerge->chkFirstRow->geometry().left());
    EXPECT_TRUE(form->PanelMerge->chkFirstRow->isVisibleTo(form->PanelMerge));
}

TEST_F(MergePanelTest, BadFilesShowOneMessageAndLeaveThePanelAsItWas)
{
    LoadFixtureTable();
    const QByteArray good = FixtureDatabaseBytes();
    const struct { const char* name; QByteArray bytes; int type; int messages; const char* says; } cases[] = {
        {"renamed.mdb", QByteArray("Name,Street\r\nSmith,High Street\r\n"), 0, 1, "3343 - "},
        {"truncated.mdb", good.left(10000), 0, 1, "3049 - "},
        {"empty.mdb", QByteArray(), 0, 1, "3343 - "},
        {"empty.csv", QByteArray(), 1, 1, ""},
        {"nul.csv", QByteArray("Name,Town\r\nAnn\0,Rye\r\n", 22), 1, 1, ""},
        {"cancelled dialog", QByteArray(), 1, 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const bool cancel = c.messages == 0;
        const QString path = cancel ? QString() : WriteTestFile(dir.path(), QString::fromLatin1(c.name), c.bytes);
        const PanelView before = View();
        ScopedScriptedDialogs dialogs;
        dialogs->fileAnswers.push_back(cancel ? std::nullopt : std::optional<QString>(path));
        // The same type again is Load File; another type is chosen in the list.
        if (c.type == form->PanelMerge->cboImportType->currentIndex()) PressLoadFile();
        else ChooseType(c.type);
        EXPECT_EQ(Prompts(*dialogs, "open"), 1);
        ASSERT_EQ(dialogs->messages().size(), c.messages);
        if (c.messages) {
            EXPECT_TRUE(dialogs->messages().at(0).startsWith(QLatin1String(c.says)))
                << dialogs->messages().at(0).toStdString();
        }
        // The type list too is back on the source's type.
        EXPECT_EQ(View(), before);
    }
    EXPECT_EQ(ReadAll(3).size(), 8);
}
