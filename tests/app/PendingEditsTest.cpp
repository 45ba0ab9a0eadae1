// The window's file commands take what a box still holds: data typed into the barcode panel's
// data box, with the keyboard still in the box, are in the design that is saved, printed or
// left.
#include "app/FileCommandsFixture.h"

#include "editing/BarcodePanel.h"
#include "editing/EditingCommands.h"
#include "barcode/BarcodeType.h"
#include "board/DesignBoard.h"
#include "printing/PrintPanel.h"

#include <QComboBox>
#include <QLineEdit>
#include <functional>

namespace {

class PendingEdits : public FileCommandsTest {
protected:
    // A Code 39 barcode holding "ABC", selected, its panel in front; the data box is clicked
    // and "ABC" typed over with "XYZ".
    void TypeIntoTheDataBox()
    {
        ObjectRecord r;
        r.Kind = KindBarcode;
        r.Style = BarcodeCode39;
        r.X = 10;
        r.Y = 10;
        r.Width = 40;
        r.Height = 15;
        r.setText(QStringLiteral("ABC"));
        r.setFontName(QStringLiteral("Liberation Sans"));
        r.FontSize = 8;
        form->Objects = {r};
        form->SelectedIndex = 0;
        form->Board->RenderLabel(0, 0, false);
        form->Editing->ShowObjectProperties();
        gModified = false;
        QLineEdit* box = form->PanelBarcode->txtBCodeData;
        ASSERT_EQ(box->text(), QStringLiteral("ABC"));
        ASSERT_TRUE(box->isVisible());
        QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
        ASSERT_TRUE(box->hasFocus());
        QTest::keyClick(box, Qt::Key_End);
        for (int i = 0; i < 3; ++i) QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClicks(box, QStringLiteral("XYZ"));
        ASSERT_EQ(box->text(), QStringLiteral("XYZ"));
        ASSERT_TRUE(box->hasFocus());
        ASSERT_TRUE(gModified);
        form->Timer1_Timer();   // File > Save follows the modified flag
    }
    QString Stored() const { return ObjectsIn(path).empty() ? QString() : ObjectsIn(path).front().Text; }
    const QString path = PathIn(QStringLiteral("data.pmp"));
};

TEST_F(PendingEdits, CtrlSFromTheDataBoxSavesWhatTheBoxShows)
{
    TypeIntoTheDataBox();
    dialogs->fileAnswers = {path};
    QTest::keyClick(form->PanelBarcode->txtBCodeData, Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(dialogs->shown.size(), 1u);
    EXPECT_EQ(dialogs->shown[0].kind, QStringLiteral("save"));
    EXPECT_EQ(Stored(), QStringLiteral("XYZ"));
    EXPECT_EQ(form->Objects[0].Text, QStringLiteral("XYZ"));
    EXPECT_FALSE(gModified);
}

TEST_F(PendingEdits, EveryCommandThatSavesOrLeavesTheDesignTakesTheBoxFirst)
{
    struct Case {
        const char* what;
        std::function<void()> act;
        bool savesFile;
    };
    const Case cases[] = {
        {"Save As", [this] {
             dialogs->fileAnswers = {path};
             form->mnuFileSaveAs->setEnabled(true);
             form->mnuFileSaveAs->trigger();
         }, true},
        {"New, saving the changes", [this] {
             dialogs->msgBoxAnswers = {vbYes};
             dialogs->fileAnswers = {path};
             form->mnuFileNew->trigger();
         }, true},
        {"Open, saving the changes", [this] {
             dialogs->msgBoxAnswers = {vbYes};
             dialogs->fileAnswers = {path, std::nullopt};   // the save, then the open is cancelled
             form->mnuFileOpen->trigger();
         }, true},
        {"closing the window, saving the changes", [this] {
             dialogs->msgBoxAnswers = {vbYes};
             dialogs->fileAnswers = {path};
             form->close();
         }, true},
        {"File > Print", [this] { form->mnuFilePrint->trigger(); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(path);
        form->ProjectPath.clear();
        form->show();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        TypeIntoTheDataBox();
        const ObjectRecord typed = [&] {
            ObjectRecord r = form->Objects[0];
            r.setText(QStringLiteral("XYZ"));
            return r;
        }();
        c.act();
        if (c.savesFile) {
            EXPECT_EQ(Stored(), QStringLiteral("XYZ"));
        } else {
            ASSERT_EQ(form->Objects.size(), 1u);
            EXPECT_EQ(form->Objects[0], typed);
        }
        dialogs->msgBoxAnswers.clear();
        dialogs->fileAnswers.clear();
        dialogs->shown.clear();
    }
}

}  // namespace
