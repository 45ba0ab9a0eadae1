// The File menu's document commands through the real window: the save prompt before New,
// Open, a recent entry and closing the window; the captions; the Save-menu timer.
#include "app/FileCommandsFixture.h"
#include "app/RecentFiles.h"
#include "app/ProgramSettingsFile.h"
#include "merge/MergePanel.h"
#include "printing/layouts/LabelLayoutPanel.h"
#include "editing/EditingCommands.h"
#include "editing/PicturePanel.h"
#include "editing/BarcodePanel.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QToolButton>

namespace {

const QString kPrompt = QStringLiteral("Do you want to save the changes you have made to this label?");

enum class Command { New, Open, Recent, Close };
enum class Answer { Yes, No, Cancel, YesThenCancelDialog };

struct PromptCase {
    Command command;
    Answer answer;
    bool titled;
    bool goesOn;    // the command runs after the prompt
    bool saved;     // the design was written
};

std::string Name(const PromptCase& c)
{
    const char* cmd[] = {"New", "Open", "Recent", "Close"};
    const char* ans[] = {"Yes", "No", "Cancel", "YesThenCancelDialog"};
    return std::string(cmd[int(c.command)]) + "_" + ans[int(c.answer)] + (c.titled ? "_Titled" : "_Untitled");
}

std::vector<PromptCase> PromptCases()
{
    std::vector<PromptCase> cases;
    for (Command c : {Command::New, Command::Open, Command::Recent, Command::Close}) {
        for (bool titled : {true, false}) {
            cases.push_back({c, Answer::Yes, titled, true, true});
            cases.push_back({c, Answer::No, titled, true, false});
            cases.push_back({c, Answer::Cancel, titled, false, false});
        }
        cases.push_back({c, Answer::YesThenCancelDialog, false, false, false});
    }
    return cases;
}

}  // namespace

class SavePromptTest : public FileCommandsTest, public ::testing::WithParamInterface<PromptCase> {};

TEST_P(SavePromptTest, PromptGuardsTheUnsavedDesign)
{
    const PromptCase c = GetParam();
    const QString current = PathIn(QStringLiteral("current.pmp"));
    const QString chosen = PathIn(QStringLiteral("chosen.pmp"));
    const QString other = PathIn(QStringLiteral("other.pmp"));
    WriteProject(other, {Text(QStringLiteral("other"))});
    form->AddRecentFile(other);

    // The design: one saved object, then a second one added.
    if (c.titled) {
        WriteProject(current, {Text(QStringLiteral("one"))});
        form->ProjectPath = current;
        form->SetProjectCaption(QStringLiteral("current.pmp"));
    }
    const QString captionBefore = Caption();
    Design({Text(QStringLiteral("one")), Text(QStringLiteral("two"), 9, 9)});

    dialogs->msgBoxAnswers.push_back(c.answer == Answer::No ? vbNo : c.answer == Answer::Cancel ? vbCancel : vbYes);
    if (c.answer == Answer::YesThenCancelDialog) dialogs->fileAnswers.push_back(std::nullopt);
    else if (c.answer == Answer::Yes && !c.titled) dialogs->fileAnswers.push_back(chosen);
    if (c.goesOn && c.command == Command::Open) dialogs->fileAnswers.push_back(other);

    switch (c.command) {
    case Command::New: form->mnuFileNew->trigger(); break;
    case Command::Open: form->mnuFileOpen->trigger(); break;
    case Command::Recent: {
        int entry = -1;
        for (int i = 0; i < kRecentFileEntries; ++i)
            if (form->RecentMenu->EntryPath(i) == other) entry = i;
        ASSERT_GE(entry, 0);
        form->RecentMenu->mnuFileOld[size_t(entry)]->trigger();
        break;
    }
    case Command::Close: form->mnuFileExit->trigger(); break;
    }

    ASSERT_EQ(dialogs->messages(), QStringList{kPrompt});
    EXPECT_TRUE(dialogs->msgBoxAnswers.empty());
    EXPECT_TRUE(dialogs->fileAnswers.empty());

    // What was written.
    const QString savedTo = c.titled ? current : chosen;
    if (c.saved) {
        EXPECT_EQ(ObjectsIn(savedTo).size(), 2u);
    } else {
        if (c.titled) { EXPECT_EQ(ObjectsIn(current).size(), 1u); }
        EXPECT_FALSE(QFile::exists(chosen));
    }

    // What the command did.
    if (!c.goesOn) {
        EXPECT_TRUE(gModified);
        EXPECT_EQ(form->Objects.size(), 2u);
        EXPECT_EQ(Caption(), captionBefore);
        EXPECT_TRUE(form->isVisible());
        return;
    }
    switch (c.command) {
    case Command::New:
        EXPECT_TRUE(form->Objects.empty());
        EXPECT_EQ(Caption(), QStringLiteral("Pelmora [untitled]"));
        EXPECT_FALSE(gModified);
        break;
    case Command::Open:
    case Command::Recent:
        ASSERT_EQ(form->Objects.size(), 1u);
        EXPECT_EQ(form->Objects[0].Text, QStringLiteral("other"));
        EXPECT_EQ(Caption(), QStringLiteral("Pelmora [other.pmp]"));
        EXPECT_EQ(form->ProjectPath, other);
        EXPECT_FALSE(gModified);
        break;
    case Command::Close:
        EXPECT_FALSE(form->isVisible());
        break;
    }
}

INSTANTIATE_TEST_SUITE_P(Matrix, SavePromptTest, ::testing::ValuesIn(PromptCases()),
                         [](const auto& info) { return Name(info.param); });

TEST_F(FileCommandsTest, UnmodifiedDesignIsReplacedWithoutAPrompt)
{
    const QString other = PathIn(QStringLiteral("other.pmp"));
    WriteProject(other, {Text(QStringLiteral("other"))});
    Design({Text(QStringLiteral("mine"))}, false);
    form->mnuFileNew->trigger();
    dialogs->fileAnswers.push_back(other);
    form->mnuFileOpen->trigger();
    EXPECT_EQ(form->Objects.size(), 1u);
    for (const ShownDialog& d : dialogs->shown) EXPECT_NE(d.kind, QStringLiteral("msgbox")) << d.text.toStdString();
}

TEST_F(FileCommandsTest, CaptionsAfterNewOpenAndSavesThroughTheDialog)
{
    EXPECT_EQ(Caption(), QStringLiteral("Pelmora [untitled]"));

    // A save through the dialog shows the full path; a later Save keeps the caption.
    const QString saved = PathIn(QStringLiteral("Shop"));
    Design({Text(QStringLiteral("a"))});
    dialogs->fileAnswers.push_back(saved);   // the dialog adds the default extension
    form->mnuFileSave->trigger();
    const QString full = saved + QStringLiteral(".pmp");
    EXPECT_EQ(Caption(), QStringLiteral("Pelmora [") + full + QStringLiteral("]"));
    EXPECT_EQ(form->ProjectPath, full);
    EXPECT_FALSE(gModified);
    EXPECT_EQ(dialogs->shown.back().filter, QStringLiteral("Pelmora Project (*.pmp)|*.pmp"));
    gModified = true;
    form->mnuFileSave->trigger();   // no dialog: none is queued
    EXPECT_EQ(Caption(), QStringLiteral("Pelmora [") + full + QStringLiteral("]"));
    EXPECT_EQ(form->RecentMenu->RecentFiles[0], full);

    // Save As always asks; cancelling it changes nothing.
    gModified = true;
    dialogs->fileAnswers.push_back(std::nullopt);
    form->mnuFileSaveAs->trigger();
    EXPECT_EQ(form->ProjectPath, full);
    EXPECT_TRUE(gModified);

    // New, then Open: the file name only.
    dialogs->msgBoxAnswers.push_back(vbNo);
    form->mnuFileNew->trigger();
    EXPECT_EQ(Caption(), QStringLiteral("Pelmora [untitled]"));
    EXPECT_TRUE(form->ProjectPath.isEmpty());
    dialogs->fileAnswers.push_back(full);
    form->mnuFileOpen->trigger();
    EXPECT_EQ(Caption(), QStringLiteral("Pelmora [Shop.pmp]"));
    EXPECT_EQ(dialogs->shown.back().filter, QStringLiteral("Pelmora Project (*.pmp)|*.pmp"));
}

TEST_F(FileCommandsTest, NewKeepsSerialLayoutAndMergePanelAndEmptiesTheRest)
{
    form->PanelLayout->cboLabelLayout->setCurrentIndex(3);
    gSerialNumber = 4711;
    form->PanelMerge->lblFileName->setText(QStringLiteral("/data/customers.csv"));
    form->PanelBarcode->txtBCodeData->setText(QStringLiteral("12345"));
    form->PanelPicture->lblGraphicFName->setText(QStringLiteral("logo.jpg"));
    form->ProjectPath = PathIn(QStringLiteral("x.pmp"));
    gImportPassword = QStringLiteral("pw");
    gMergeFieldUpper = 3;
    form->Editing->Undo.UndoUpper = 0;
    form->mnuUndo->setEnabled(true);
    form->ActiveTool = ToolRectangle;
    Design({Text(QStringLiteral("a")), Text(QStringLiteral("b"))}, false);
    form->SelectedIndex = 1;
    form->Board->RenderLabel(0, 0, false);

    form->mnuFileNew->trigger();

    EXPECT_TRUE(form->Objects.empty());
    EXPECT_EQ(form->SelectedIndex, -1);
    EXPECT_EQ(form->Editing->Undo.UndoUpper, -1);
    EXPECT_FALSE(form->mnuUndo->isEnabled());
    EXPECT_FALSE(form->mnuFileSaveAs->isEnabled());
    EXPECT_EQ(form->ActiveTool, ToolSelect);
    EXPECT_TRUE(form->PanelBarcode->txtBCodeData->text().isEmpty());
    EXPECT_TRUE(form->PanelPicture->lblGraphicFName->text().isEmpty());
    EXPECT_TRUE(form->ProjectPath.isEmpty());
    EXPECT_TRUE(gImportPassword.isEmpty());
    EXPECT_EQ(gMergeFieldUpper, -1);
    for (int i = 0; i < 2; ++i) EXPECT_FALSE(form->Board->lblHold(i)->Visible()) << i;
    for (BoardLabel* h : form->Board->lblHandle) EXPECT_FALSE(h->Visible());
    // Kept.
    EXPECT_EQ(form->PanelLayout->cboLabelLayout->currentIndex(), 3);
    EXPECT_EQ(gSerialNumber, 4711);
    EXPECT_EQ(form->PanelMerge->lblFileName->text(), QStringLiteral("/data/customers.csv"));
}

TEST_F(FileCommandsTest, RecentEntryOfAVanishedFileDoesNothing)
{
    const QString gone = PathIn(QStringLiteral("gone.pmp"));
    WriteProject(gone, {Text(QStringLiteral("x"))});
    form->AddRecentFile(gone);
    ASSERT_EQ(form->RecentMenu->EntryPath(0), gone);
    QFile::remove(gone);
    Design({Text(QStringLiteral("mine"))});
    form->mnuFileOld_Click(0);
    EXPECT_TRUE(dialogs->shown.empty());
    EXPECT_EQ(form->Objects.size(), 1u);
    EXPECT_TRUE(gModified);
    EXPECT_EQ(form->RecentMenu->RecentFiles[0], gone);
}

TEST_F(FileCommandsTest, TimerEnablesSaveWhileModifiedAndSaveAsOnceModified)
{
    ASSERT_TRUE(form->Timer1->isActive());
    EXPECT_EQ(form->Timer1->interval(), 1000);
    EXPECT_EQ(form->mnuFileSave->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
    EXPECT_EQ(form->mnuFileExit->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
    EXPECT_EQ(form->mnuFilePrint->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
    EXPECT_EQ(form->mnuFileImport->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_I));

    // The real timer: within a second of a change both items are enabled.
    form->mnuFileSave->setEnabled(false);
    form->mnuFileSaveAs->setEnabled(false);
    gModified = true;
    EXPECT_TRUE(QTest::qWaitFor([&] { return form->mnuFileSave->isEnabled(); }, 2500));
    EXPECT_TRUE(form->mnuFileSaveAs->isEnabled());

    // After a save, Save goes off and Save As stays on.
    gModified = false;
    form->Timer1_Timer();
    EXPECT_FALSE(form->mnuFileSave->isEnabled());
    EXPECT_TRUE(form->mnuFileSaveAs->isEnabled());

    // New disables Save As until the next change.
    form->mnuFileNew->trigger();
    form->Timer1_Timer();
    EXPECT_FALSE(form->mnuFileSaveAs->isEnabled());
    gModified = true;
    form->Timer1_Timer();
    EXPECT_TRUE(form->mnuFileSave->isEnabled());
    EXPECT_TRUE(form->mnuFileSaveAs->isEnabled());
}
