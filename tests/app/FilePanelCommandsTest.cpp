// File > Print and File > Import Data: what they set up on the print and merge panels.
#include "app/FileCommandsFixture.h"
#include "model/ProgramSettings.h"
#include "platform/Twips.h"
#include "printing/frmSerialNumber.h"
#include "merge/MergePanel.h"
#include "printing/layouts/LabelLayoutPanel.h"
#include "printing/PrintPanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>

TEST_F(FileCommandsTest, PrintWorksOutTheSheetsThatTheMergeRecordsFill)
{
    struct Case {
        const char* across;
        const char* down;
        int32_t records;
        const char* to;
    };
    const Case cases[] = {
        {"3", "8", 100, "5"}, {"3", "8", 96, "4"}, {"3", "8", 97, "5"}, {"2", "5", 25, "3"},
        {"3", "8", 0, "0"},   {"0", "8", 100, "1"}, {"", "", 10, "1"},
    };
    form->PanelMerge->lblFileName->setText(QStringLiteral("/data/customers.csv"));
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.across) + "x" + c.down + " " + std::to_string(c.records));
        form->PanelLayout->txtLabLayout[0]->setText(QString::fromLatin1(c.across));
        form->PanelLayout->txtLabLayout[1]->setText(QString::fromLatin1(c.down));
        form->PanelMerge->MergeSource.importRecordCount = c.records;
        form->PanelPrint->txtPrintFrom->setText(QStringLiteral("3"));
        form->PanelPrint->chkMailshot->setChecked(false);
        form->mnuFilePrint->trigger();
        EXPECT_EQ(form->PanelPrint->txtPrintTo->text(), QString::fromLatin1(c.to));
        EXPECT_EQ(form->PanelPrint->txtPrintFrom->text(), QStringLiteral("3"));
        EXPECT_FALSE(form->PanelPrint->chkMailshot->isHidden());
        EXPECT_TRUE(form->PanelPrint->chkMailshot->isChecked());
    }
    EXPECT_EQ(form->PanelPrint->pos().x(), TwipsToPixelsRounded(50));
    EXPECT_TRUE(form->cboFont->isHidden());
    EXPECT_TRUE(form->cboSize->isHidden());
    EXPECT_TRUE(dialogs->shown.empty());

    // An empty From box starts at 1.
    form->PanelPrint->txtPrintFrom->clear();
    form->mnuFilePrint->trigger();
    EXPECT_EQ(form->PanelPrint->txtPrintFrom->text(), QStringLiteral("1"));

    // Without merge data both boxes read 1 and the mailshot box is hidden.
    form->PanelMerge->lblFileName->clear();
    form->PanelPrint->txtPrintFrom->setText(QStringLiteral("3"));
    form->mnuFilePrint->trigger();
    EXPECT_EQ(form->PanelPrint->txtPrintFrom->text(), QStringLiteral("1"));
    EXPECT_EQ(form->PanelPrint->txtPrintTo->text(), QStringLiteral("1"));
    EXPECT_TRUE(form->PanelPrint->chkMailshot->isHidden());
}

TEST_F(FileCommandsTest, ImportDataPresetsTheFontListsWithoutRestylingTheSelection)
{
    ObjectRecord first;
    first.Kind = KindDataField;
    first.setText(QStringLiteral("A"));
    first.setFontName(QStringLiteral("DejaVu Sans"));
    first.FontSize = 10;
    ObjectRecord last = first;
    last.setText(QStringLiteral("B"));
    last.setFontName(QStringLiteral("Liberation Serif"));
    last.FontSize = 11;
    ObjectRecord selected = Text(QStringLiteral("selected"));
    selected.setFontName(QStringLiteral("Liberation Mono"));
    selected.FontSize = 9;
    Design({first, last, selected}, false);
    form->SelectedIndex = 2;
    form->ActiveTool = ToolRectangle;
    form->ToolPointer = 2;

    QSignalSpy fontChanged(form->cboFont, &QComboBox::currentIndexChanged);
    QSignalSpy sizeChanged(form->cboSize, &QComboBox::currentIndexChanged);
    form->mnuFileImport->trigger();

    EXPECT_EQ(form->cboFont->currentText(), QStringLiteral("Liberation Serif"));
    EXPECT_EQ(form->cboSize->currentText(), QStringLiteral("11"));
    EXPECT_EQ(fontChanged.count(), 0);
    EXPECT_EQ(sizeChanged.count(), 0);
    EXPECT_FALSE(gModified);
    EXPECT_EQ(form->Objects[2], selected);
    EXPECT_EQ(form->ActiveTool, ToolSelect);
    EXPECT_EQ(form->ToolPointer, 0);
    EXPECT_EQ(form->PanelMerge->pos().x(), TwipsToPixelsRounded(50));
    ASSERT_TRUE(form->cboFont->isVisible());
    ASSERT_TRUE(form->cboSize->isVisible());
    const QPoint fontAt = form->cboFont->mapTo(form->picClient, QPoint(0, 0));
    EXPECT_EQ(fontAt, QPoint(TwipsToPixelsRounded(9840), TwipsToPixelsRounded(600)));
    EXPECT_EQ(form->cboSize->y() - form->cboFont->y(), TwipsToPixelsRounded(360));
    EXPECT_EQ(form->cboSize->x(), form->cboFont->x());
    EXPECT_TRUE(dialogs->shown.empty());
}

TEST_F(FileCommandsTest, ImportDataWithoutDataFieldsPresetsTheDefaultFont)
{
    gSettings.DefFontName = QStringLiteral("DejaVu Serif").leftJustified(35, QLatin1Char(' '));
    gSettings.DefFontSize = 14;
    Design({Text(QStringLiteral("no fields"))}, false);
    form->mnuFileImport_Click();
    EXPECT_EQ(form->cboFont->currentText(), QStringLiteral("DejaVu Serif"));
    EXPECT_EQ(form->cboSize->currentText(), QStringLiteral("14"));
    EXPECT_FALSE(gModified);
}

TEST_F(FileCommandsTest, SerialNumberSetupOpensItsDialogOverTheWindowAndDesignPressesTheLayoutButton)
{
    bool seen = false;
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<frmSerialNumber*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        seen = true;
        EXPECT_EQ(d->parentWidget(), form.get());
        d->cmdCancel->click();
    });
    form->mnuFileSerial->trigger();
    EXPECT_TRUE(seen);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    QSignalSpy pressed(form->PanelLayout->cmdDesLabel, &QPushButton::clicked);
    bool editorSeen = false;
    QTimer::singleShot(0, [&] {
        QWidget* editor = QApplication::activeModalWidget();
        editorSeen = editor && editor->objectName() == QStringLiteral("frmLabels");
        if (editor) editor->close();
    });
    form->mnuFileDesign->trigger();
    EXPECT_EQ(pressed.count(), 1);
    EXPECT_TRUE(editorSeen);
}
