// Saving and loading projects through the main window: the whole working state comes back;
// missing pictures and data files, protected databases, damaged files and failed saves.
#include "app/FileCommandsFixture.h"
#include "app/RecentFiles.h"
#include "app/HandBuiltRecord.h"
#include "platform/Controls.h"
#include "support/MergeFixtures.h"
#include "support/WriteBlocker.h"
#include "merge/MergePanel.h"
#include "printing/layouts/LabelLayoutPanel.h"
#include "editing/EditingCommands.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QRandomGenerator>
#include <cmath>
#include <limits>

namespace {

ObjectRecord Shape(int16_t kind, float x, int16_t pen, uint32_t color, int32_t fill)
{
    ObjectRecord r;
    r.Kind = kind;
    r.X = x;
    r.Y = 3.5f;
    r.Width = 12.25;
    r.Height = kind == KindLine ? 0.0 : 8.5;
    r.Style = pen;
    r.Color = color;
    r.Extra = fill;
    return r;
}

QString DatabaseFixture() { return FixturePath(QStringLiteral("access/testodbc.mdb")); }

// Imports the fixture's FPdev table into the window's merge panel.
void ImportFixtureTable(frmMain& f, const QString& path)
{
    ASSERT_TRUE(ImportAccessDatabase(f.PanelMerge->MergeSource, path));
    ASSERT_TRUE(ChooseMergeTable(f.PanelMerge->MergeSource, 0));
    f.PanelMerge->ShowMergeSource();
}

}  // namespace

TEST_F(FileCommandsTest, DesignWithEveryKindSerialSettingsAndMergeSourceComesBackWhole)
{
    ObjectTable design;
    ObjectRecord bc;
    bc.Kind = KindBarcode; bc.X = 1.5f; bc.Y = 2.25f; bc.Width = 40.125; bc.Height = 15.5;
    bc.setText(QStringLiteral("CODE39")); bc.Style = 9; bc.setFontName(QStringLiteral("Liberation Mono"));
    bc.FontSize = 9.5; bc.Flag1 = true;
    design.push_back(bc);
    design.push_back(Picture(WritePicture(QStringLiteral("logo.jpg"))));
    ObjectRecord txt = Text(QStringLiteral("Caf\u00e9 \u20ac5\r\n[#SRNO] [#DT3]"), 30, 4);
    txt.Style = 2; txt.Flag1 = true; txt.Flag2 = true; txt.Color = 0x000000FFu;
    design.push_back(txt);
    design.push_back(Shape(KindLine, 3, 2, 0x00FF00, 0));
    design.push_back(Shape(KindRectangle, 6, 0, 0x0000FF, 0xFFFFFF));
    design.push_back(Shape(KindRoundedRectangle, 9, 10, 0x123456, -1));
    design.push_back(Shape(KindEllipse, 12, 4, 0x654321, 0x00AA00));
    ObjectRecord df;
    df.Kind = KindDataField; df.X = 8; df.Y = 9; df.Width = 20; df.Height = 12;
    df.setText(QStringLiteral("Name")); df.Style = 1; df.setFontName(QStringLiteral("DejaVu Sans"));
    df.FontSize = 10; df.Flag1 = true; df.Flag2 = true; df.Color = 0x808080; df.Extra = FieldBarcodeBase + 9;
    design.push_back(df);

    SerialSettings serial;
    serial.Prefix = QStringLiteral("INV-");
    serial.Number = 2000000;
    serial.Increment = 5;
    serial.BarcodeType = 8;
    serial.BarcodeWidth = 40;
    serial.BarcodeHeight = 12;
    serial.PrintText = false;
    ApplySerialSettings(serial);

    ImportFixtureTable(*form, DatabaseFixture());
    form->PanelLayout->cboLabelLayout->setCurrentIndex(2);
    SetCheckValue(form->PanelMerge->chkFirstRow, 1, ChangeEvent::Silent);
    SetCheckValue(form->PanelMerge->chkQuote, 0, ChangeEvent::Silent);
    Design(design);

    const QString path = PathIn(QStringLiteral("every.pmp"));
    dialogs->fileAnswers.push_back(path);
    form->mnuFileSaveAs->trigger();
    ASSERT_FALSE(gModified);
    const QByteArray bytes = Bytes(path);
    ASSERT_EQ(bytes.size(), (8 + 2) * 333);
    EXPECT_EQ(form->Objects.size(), 8u);   // the settings records are not part of the design
    // The serial record's 16-bit field holds the low 16 bits; the check boxes read "10".
    EXPECT_EQ(bytes.mid(8 * 333 + 276, 2), HandRecord().i16(0, int16_t(2000000 & 0xFFFF)).bytes().left(2));
    EXPECT_EQ(bytes.mid(8 * 333 + 278, 2), QByteArray("10"));
    EXPECT_EQ(bytes.mid(9 * 333 + 278, 35), QByteArray(35, ' '));

    // A window started afresh opens it.
    form.reset();
    ResetSerialSettings();
    gImportTable.clear();
    form = std::make_unique<frmMain>();
    form->Form_Load();
    ShowAndActivate();
    dialogs->fileAnswers.push_back(path);
    form->mnuFileOpen->trigger();

    EXPECT_EQ(form->Objects, design);
    EXPECT_EQ(CurrentSerialSettings(), serial);
    EXPECT_EQ(form->PanelLayout->cboLabelLayout->currentIndex(), 2);
    EXPECT_EQ(form->PanelMerge->lblFileName->text(), DatabaseFixture());
    EXPECT_EQ(form->PanelMerge->cboImportType->currentIndex(), 0);
    EXPECT_EQ(form->PanelMerge->cboRSet->currentIndex(), 0);
    EXPECT_EQ(form->PanelMerge->cboRSet->currentText(), QStringLiteral("FPdev"));
    EXPECT_EQ(gImportTable, QStringLiteral("FPdev"));
    EXPECT_EQ(form->PanelMerge->lstFields->count(), 3);
    EXPECT_FALSE(form->PanelMerge->cboRSet->isHidden());
    EXPECT_TRUE(form->PanelMerge->chkFirstRow->isHidden());
    EXPECT_EQ(CheckValue(form->PanelMerge->chkFirstRow), 1);
    EXPECT_EQ(CheckValue(form->PanelMerge->chkQuote), 0);
    EXPECT_FALSE(gModified);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Pelmora [every.pmp]"));
    // The window's design holds what was opened.
    EXPECT_EQ(form->Document.ProjectPath, path);
    EXPECT_EQ(form->Document.Serial, serial);
    EXPECT_EQ(form->Document.MergeSource.Path, DatabaseFixture());
    EXPECT_EQ(form->Document.MergeSource.ImportType, 0);
    EXPECT_EQ(form->Document.LayoutIndex(), 2);
    for (int i = 0; i < 8; ++i) EXPECT_TRUE(form->Board->lblHold(i)->Visible()) << i;
    EXPECT_TRUE(dialogs->messages().isEmpty()) << dialogs->messages().join('|').toStdString();
}

TEST_F(FileCommandsTest, SerialNumbersSurviveSaveAndOpen)
{
    const QString path = PathIn(QStringLiteral("serial.pmp"));
    for (int32_t n : {1001, 32767, 32768, 2000000, -1}) {
        SCOPED_TRACE(n);
        gSerialNumber = n;
        form->ProjectPath = path;
        form->SaveProject(false);
        gSerialNumber = 0;
        ASSERT_TRUE(form->LoadProject(path));
        EXPECT_EQ(gSerialNumber, n);
    }
}

TEST_F(FileCommandsTest, LoadingEmptiesTheUndoBufferAndTheOldSelection)
{
    Design({Text(QStringLiteral("a")), Text(QStringLiteral("b"), 9, 9), Text(QStringLiteral("c"), 20, 20)});
    form->Board->RenderLabel(0, 0, false);
    form->SelectedIndex = 2;
    form->Editing->Undo.UndoUpper = 0;
    form->mnuUndo->setEnabled(true);
    const QString path = PathIn(QStringLiteral("small.pmp"));
    WriteProject(path, {Text(QStringLiteral("only"))});
    ASSERT_TRUE(form->LoadProject(path));
    EXPECT_EQ(form->Editing->Undo.UndoUpper, -1);
    EXPECT_FALSE(form->mnuUndo->isEnabled());
    EXPECT_EQ(form->SelectedIndex, -1);
    EXPECT_EQ(form->GroupUpper, -1);
    EXPECT_TRUE(form->Board->lblHold(0)->Visible());
    EXPECT_FALSE(form->Board->lblHold.existing(1) && form->Board->lblHold.existing(1)->Visible());
    EXPECT_FALSE(form->Board->lblHold.existing(2) && form->Board->lblHold.existing(2)->Visible());
    for (BoardLabel* h : form->Board->lblHandle) EXPECT_FALSE(h->Visible());
}

TEST_F(FileCommandsTest, MissingPicturesAreRemovedWithOneMessageEach)
{
    const QString kept = WritePicture(QStringLiteral("kept.jpg"));
    const QString a = PathIn(QStringLiteral("a.jpg")), b = PathIn(QStringLiteral("b.jpg")),
                  c = PathIn(QStringLiteral("c.jpg"));
    const QString path = PathIn(QStringLiteral("pictures.pmp"));
    WriteProject(path, {Picture(a), Picture(b), Text(QStringLiteral("t")), Picture(kept), Picture(c)});
    // A folder and a device are no picture files either.
    ASSERT_TRUE(form->LoadProject(path));
    const auto message = [](const QString& p) {
        return QStringLiteral("The file ") + p + QStringLiteral(" referenced in this project does not exist and will be removed");
    };
    EXPECT_EQ(dialogs->messages(), (QStringList{message(a), message(b), message(c)}));
    ASSERT_EQ(form->Objects.size(), 2u);
    EXPECT_EQ(form->Objects[0].Kind, KindText);
    EXPECT_EQ(form->Objects[1].Text, kept);
    EXPECT_TRUE(form->Board->lblHold(0)->Visible());
    EXPECT_TRUE(form->Board->lblHold(1)->Visible());
    EXPECT_EQ(form->SelectedIndex, -1);
}

TEST_F(FileCommandsTest, PicturePathNamingADeviceOrAFolderIsRemoved)
{
    const QString path = PathIn(QStringLiteral("devices.pmp"));
    WriteProject(path, {Picture(QStringLiteral("/dev/zero")), Picture(dir.path()), Text(QStringLiteral("t"))});
    ASSERT_TRUE(form->LoadProject(path));
    EXPECT_EQ(dialogs->messages().size(), 2);
    ASSERT_EQ(form->Objects.size(), 1u);
    EXPECT_EQ(form->Objects[0].Kind, KindText);
}

class MissingDataFileTest : public FileCommandsTest {
protected:
    void SetUp() override
    {
        FileCommandsTest::SetUp();
        MergeSourceDescription m;
        m.Path = PathIn(QStringLiteral("gone.mdb"));
        m.ImportType = 0;
        m.TableIndex = 0;
        m.LayoutIndex = 4;
        SerialSettings s;
        s.Number = 777;
        WriteProject(project, {Text(QStringLiteral("a")), Text(QStringLiteral("b"), 9, 9)}, s, m);
        question = QStringLiteral("The data file ") + m.Path +
                   QStringLiteral(" referenced in this project does not exist\r\nContinue loading anyway?");
    }
    QString project = PathIn(QStringLiteral("data.pmp"));
    QString question;
};

TEST_F(MissingDataFileTest, YesLoadsTheDesignAndShowsTheMissingPath)
{
    dialogs->msgBoxAnswers.push_back(vbYes);
    ASSERT_TRUE(form->LoadProject(project));
    EXPECT_EQ(dialogs->messages(), QStringList{question});
    EXPECT_EQ(dialogs->shown[0].style & 7, vbYesNo);
    EXPECT_EQ(form->Objects.size(), 2u);
    EXPECT_EQ(form->PanelMerge->lblFileName->text(), PathIn(QStringLiteral("gone.mdb")));
    EXPECT_EQ(form->PanelMerge->cboRSet->count(), 0);
    EXPECT_EQ(form->PanelMerge->cboRSet->currentIndex(), -1);
    EXPECT_EQ(form->PanelLayout->cboLabelLayout->currentIndex(), 4);
    EXPECT_EQ(gSerialNumber, 777);
    EXPECT_EQ(form->ProjectPath, project);
    EXPECT_FALSE(gLoadingProject);
}

TEST_F(MissingDataFileTest, NoLeavesAnEmptyUntitledDesignThatCannotOverwriteTheProject)
{
    const QByteArray before = Bytes(project);
    dialogs->msgBoxAnswers.push_back(vbNo);
    dialogs->fileAnswers.push_back(project);
    form->mnuFileOpen->trigger();
    EXPECT_EQ(dialogs->messages(), QStringList{question});
    EXPECT_TRUE(form->Objects.empty());
    EXPECT_TRUE(form->ProjectPath.isEmpty());
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Pelmora [untitled]"));
    EXPECT_FALSE(gLoadingProject);
    EXPECT_FALSE(gModified);
    EXPECT_EQ(form->PanelLayout->cboLabelLayout->currentIndex(), 4);
    EXPECT_FALSE(form->Board->lblHold.existing(0) && form->Board->lblHold.existing(0)->Visible());

    // A later Save asks for a file; cancelling it leaves the refused project as it was.
    gModified = true;
    dialogs->fileAnswers.push_back(std::nullopt);
    form->mnuFileSave->trigger();
    EXPECT_EQ(dialogs->shown.back().kind, QStringLiteral("save"));
    EXPECT_EQ(Bytes(project), before);
}

TEST_F(FileCommandsTest, ProjectOnAProtectedDatabaseAsksForThePasswordAndNeverStoresIt)
{
    const QString db = WriteTestFile(dir.path(), QStringLiteral("protected.mdb"),
                                     WithDatabasePassword(FixtureDatabaseBytes(), "s3cret"));
    MergeSourceDescription m;
    m.Path = db;
    m.ImportType = 0;
    m.TableIndex = 0;
    const QString path = PathIn(QStringLiteral("protected.pmp"));
    WriteProject(path, {Text(QStringLiteral("a"))}, SerialSettings{}, m);

    dialogs->inputAnswers.push_back(QStringLiteral("s3cret"));
    ASSERT_TRUE(form->LoadProject(path));
    ASSERT_EQ(dialogs->shown.size(), 1u);
    EXPECT_EQ(dialogs->shown[0].kind, QStringLiteral("inputbox"));
    EXPECT_EQ(dialogs->shown[0].text, QStringLiteral("Please enter Password"));
    EXPECT_EQ(dialogs->shown[0].style, 1);   // masked
    EXPECT_EQ(form->PanelMerge->cboRSet->currentText(), QStringLiteral("FPdev"));
    EXPECT_EQ(form->PanelMerge->lstFields->count(), 3);
    EXPECT_EQ(gImportPassword, QStringLiteral("s3cret"));

    // Saved again: the password field stays blank.
    form->SaveProject(false);
    const QByteArray bytes = Bytes(path);
    ASSERT_EQ(bytes.size(), 3 * 333);
    EXPECT_EQ(bytes.mid(2 * 333 + 278, 35), QByteArray(35, ' '));
    EXPECT_FALSE(bytes.contains("s3cret"));

    // A wrong answer leaves the database unopened, with its message.
    dialogs->shown.clear();
    dialogs->inputAnswers.push_back(QStringLiteral("wrong"));
    ASSERT_TRUE(form->LoadProject(path));
    EXPECT_EQ(dialogs->messages(), QStringList{QStringLiteral("Not a valid Password")});
    EXPECT_EQ(form->PanelMerge->cboRSet->count(), 0);
}

TEST_F(FileCommandsTest, PasswordHeldByAnOlderFileOpensTheDatabaseWithoutAsking)
{
    const QString db = WriteTestFile(dir.path(), QStringLiteral("protected.mdb"),
                                     WithDatabasePassword(FixtureDatabaseBytes(), "old"));
    QByteArray bytes = HandTextRecord("a");
    bytes += HandSerialRecord(5);
    bytes += HandMergeRecord(db.toLocal8Bit(), 0, 0, 0, "old");
    const QString path = PathIn(QStringLiteral("older.pmp"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    f.close();
    ASSERT_TRUE(form->LoadProject(path));
    EXPECT_TRUE(dialogs->shown.empty());
    EXPECT_EQ(form->PanelMerge->cboRSet->currentText(), QStringLiteral("FPdev"));
}

// ---- damaged files through File > Open -------------------------------------------------------

namespace {
struct DamagedFile {
    const char* name;
    QByteArray bytes;   // empty with `size` set: a sparse file of that size
    qint64 size = -1;
};

QByteArray Valid() { return QByteArray(HandTextRecord("x")) + HandSerialRecord(7) + HandMergeRecord("", -1, 0, -1); }

QByteArray WithObject(HandRecord r) { return QByteArray(r) + HandSerialRecord(7) + HandMergeRecord("", -1, 0, -1); }

std::vector<DamagedFile> DamagedFiles()
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    QByteArray random(3 * 333, '\0');
    QRandomGenerator gen(20261218);
    for (char& c : random) c = char(gen.bounded(256));
    HandRecord barcode = HandTextRecord("x");
    barcode.kind(KindBarcode).i16(276, 14);
    HandRecord line = HandTextRecord("x");
    line.kind(KindLine).i16(276, 11);
    HandRecord field = HandTextRecord("x");
    field.kind(KindDataField).i16(276, 101);
    HandRecord format = HandTextRecord("x");
    format.kind(KindDataField).i32(329, 3);
    HandRecord nanX = HandTextRecord("x");
    nanX.f32(0, std::numeric_limits<float>::quiet_NaN());
    HandRecord infSize = HandTextRecord("x");
    infSize.f64(313, inf);
    HandRecord hugeSize = HandTextRecord("x");
    hugeSize.f64(313, 1e308);
    HandRecord negativeSize = HandTextRecord("x");
    negativeSize.f64(313, -12);
    HandRecord nanWidth = HandTextRecord("x");
    nanWidth.f64(8, nan);
    return {
        {"truncated", Valid().left(3 * 333 - 100)},
        {"random bytes", random},
        {"zero bytes", QByteArray()},
        {"50 MB", QByteArray(), 50ll * 1024 * 1024},
        {"NaN position", WithObject(nanX)},
        {"NaN width", WithObject(nanWidth)},
        {"infinite font size", WithObject(infSize)},
        {"font size 1e308", WithObject(hugeSize)},
        {"font size below 0", WithObject(negativeSize)},
        {"barcode type 14", WithObject(barcode)},
        {"line weight 11", WithObject(line)},
        {"merge field 101", WithObject(field)},
        {"field format 3", WithObject(format)},
        {"serial type 14", QByteArray(HandTextRecord("x")) + HandSerialRecord(7).f64(8, 14.0) +
                               HandMergeRecord("", -1, 0, -1)},
        {"serial type NaN", QByteArray(HandTextRecord("x")) + HandSerialRecord(7).f64(8, nan) +
                                HandMergeRecord("", -1, 0, -1)},
        {"check box digit 3", QByteArray(HandTextRecord("x")) + HandSerialRecord(7, "30") +
                                  HandMergeRecord("", -1, 0, -1)},
        {"import type 3", QByteArray(HandTextRecord("x")) + HandSerialRecord(7) + HandMergeRecord("", 3, 0, -1)},
    };
}
}  // namespace

TEST_F(FileCommandsTest, DamagedFilesThroughOpenShowAMessageAndChangeNothing)
{
    const QString current = PathIn(QStringLiteral("current.pmp"));
    WriteProject(current, {Text(QStringLiteral("mine"))});
    ASSERT_TRUE(form->LoadProject(current));
    form->PanelLayout->cboLabelLayout->setCurrentIndex(5);
    gSerialNumber = 4242;
    Design({Text(QStringLiteral("mine")), Text(QStringLiteral("more"), 9, 9)});
    const ObjectTable design = form->Objects;
    const QString caption = Caption();

    std::vector<DamagedFile> cases = DamagedFiles();
    cases.push_back({"a folder", QByteArray(), -2});
    for (const DamagedFile& c : cases) {
        SCOPED_TRACE(c.name);
        QString path = PathIn(QStringLiteral("damaged.pmp"));
        QFile::remove(path);
        if (c.size == -2) {
            path = dir.path();
        } else {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            if (c.size >= 0) ASSERT_TRUE(f.resize(c.size));
            else f.write(c.bytes);
        }
        dialogs->shown.clear();
        dialogs->msgBoxAnswers.push_back(vbNo);   // the save prompt
        dialogs->fileAnswers.push_back(path);
        form->mnuFileOpen->trigger();

        const QStringList shown = dialogs->messages();
        ASSERT_EQ(shown.size(), 2);
        EXPECT_TRUE(shown[1].contains(path)) << shown[1].toStdString();
        EXPECT_TRUE(shown[1].contains(QStringLiteral("cannot be opened as a project"))) << shown[1].toStdString();
        EXPECT_EQ(form->Objects, design);
        EXPECT_EQ(Caption(), caption);
        EXPECT_EQ(form->ProjectPath, current);
        EXPECT_TRUE(gModified);
        EXPECT_EQ(form->RecentMenu->RecentFiles[0], current);
        EXPECT_EQ(form->RecentMenu->RecentUpper, 0);
        EXPECT_EQ(form->PanelLayout->cboLabelLayout->currentIndex(), 5);
        EXPECT_EQ(gSerialNumber, 4242);
    }
}

// ---- a save that cannot be written -------------------------------------------------------------

TEST_F(FileCommandsTest, SaveIntoAFolderWhereWritingFailsKeepsTheOldFileAndTheModifiedFlag)
{
    const QString folder = PathIn(QStringLiteral("locked"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString old = QDir(folder).filePath(QStringLiteral("old.pmp"));
    WriteProject(old, {Text(QStringLiteral("saved"))});
    const QByteArray before = Bytes(old);
    ASSERT_TRUE(form->LoadProject(old));
    const QString caption = Caption();
    Design({Text(QStringLiteral("saved")), Text(QStringLiteral("new"), 9, 9)});

    {
        WriteBlocker blocker(folder);
        form->mnuFileSave->trigger();
        ASSERT_EQ(dialogs->messages().size(), 1);
        EXPECT_TRUE(dialogs->messages()[0].contains(old)) << dialogs->messages()[0].toStdString();
        EXPECT_TRUE(gModified);

        // Save As into the same folder fails the same way.
        dialogs->fileAnswers.push_back(QDir(folder).filePath(QStringLiteral("other.pmp")));
        form->mnuFileSaveAs->trigger();
        EXPECT_EQ(dialogs->messages().size(), 2);

        // And New's prompt does not go on after a failed save.
        dialogs->msgBoxAnswers.push_back(vbYes);
        form->mnuFileNew->trigger();
        EXPECT_EQ(form->Objects.size(), 2u);
    }
    EXPECT_TRUE(gModified);
    EXPECT_EQ(form->ProjectPath, old);
    EXPECT_EQ(Caption(), caption);
    EXPECT_EQ(form->RecentMenu->RecentUpper, 0);
    EXPECT_EQ(form->RecentMenu->RecentFiles[0], old);
    EXPECT_EQ(Bytes(old), before);
    EXPECT_FALSE(QFile::exists(QDir(folder).filePath(QStringLiteral("other.pmp"))));
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("old.pmp")});
}
