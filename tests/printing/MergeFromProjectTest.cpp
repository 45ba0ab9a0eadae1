// Projects that carry a merge source, and projects that carry none, opened through the File
// menu of a started window and printed to a PDF printer or previewed: the fields, the page
// range and "Include Mailshot Data" follow the design that was opened.
#include "PrintFixture.h"

#include "app/MainWindowFixture.h"
#include "app/ProjectFile.h"
#include "support/MergeFixtures.h"
#include "support/ScriptedDialogs.h"
#include "merge/MergePanel.h"
#include "printing/layouts/LabelLayoutPanel.h"
#include "printing/PrintPanel.h"

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QPrinter>

using namespace pt;

namespace {

class MergeFromProject : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        ShowAndActivate();
        for (QString& f : gMergeFields) f.clear();
        gMergeFieldUpper = -1;
        gModified = false;
        ASSERT_TRUE(dir.isValid());
        layoutIndex = form->PanelLayout->cboLabelLayout->findText(QStringLiteral("A4 14 per sheet"));
        ASSERT_GE(layoutIndex, 0);
    }
    void TearDown() override
    {
        if (form->PanelPrint->PreviewWindow) delete form->PanelPrint->PreviewWindow.data();
        MainWindowTest::TearDown();
    }

    QString PathIn(const QString& name) const { return QDir(dir.path()).filePath(name); }

    // A comma file of `count` records: a code for the barcode and a town.
    QString WriteCodes(const QString& name, int count)
    {
        QByteArray bytes = "Code,Town\r\n";
        for (int i = 1; i <= count; ++i) bytes += RecordText(i).toLatin1() + ",Town " + QByteArray::number(i) + "\r\n";
        return WriteTestFile(dir.path(), name, bytes);
    }

    // The marker box of every label, and merge field 0 as a Code 128-B barcode.
    static ObjectTable Design(bool withField)
    {
        ObjectTable objects;
        objects.push_back(MarkerRecord());
        if (withField) objects.push_back(FieldBarcodeRecord(QStringLiteral("Liberation Sans")));
        return objects;
    }

    QString WriteProject(const QString& name, const ObjectTable& objects, const QString& dataFile, int importType)
    {
        MergeSourceDescription m;
        m.Path = dataFile;
        m.ImportType = int16_t(importType);
        m.LayoutIndex = layoutIndex;
        m.FirstRow = 1;   // the files name their fields on line 1
        const QString path = PathIn(name);
        QString error;
        EXPECT_TRUE(WriteProjectFile(path, objects, SerialSettings{}, m, &error)) << error.toStdString();
        return path;
    }

    void Open(const QString& project)
    {
        dialogs->fileAnswers.push_back(project);
        form->mnuFileOpen->trigger();
        ASSERT_EQ(form->ProjectPath, project);
    }

    QStringList FieldList() const
    {
        QStringList names;
        for (int i = 0; i < form->PanelMerge->lstFields->count(); ++i) names << form->PanelMerge->lstFields->item(i)->text();
        return names;
    }

    QString PrintToPdf(const QString& name)
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        const QString pdf = PathIn(name);
        printer.setOutputFileName(pdf);
        EXPECT_TRUE(form->PanelPrint->PrintOnPrinter(printer));
        return pdf;
    }

    QImage Preview()
    {
        form->PanelPrint->cmdPreview_Click();
        EXPECT_TRUE(form->PanelPrint->PreviewWindow);
        if (!form->PanelPrint->PreviewWindow) return QImage();
        return form->PanelPrint->PreviewWindow->picPaper.image().convertToFormat(QImage::Format_RGB32);
    }

    std::vector<Place> Places() const
    {
        const LabelLayout& l = *LabelLayoutAt(layoutIndex);
        std::vector<Place> out;
        for (int c = 0; c < l.NumAcross; ++c)
            for (int r = 0; r < l.NumDown; ++r)
                out.push_back({double(l.LeftMargin) + (double(l.LabelWidth) + l.HorizGutter) * c,
                               double(l.TopMargin) + (double(l.LabelHeight) + l.VertGutter) * r});
        return out;
    }

    QTemporaryDir dir;
    ScopedScriptedDialogs dialogs;
    int layoutIndex = -1;
};

QStringList Codes(int from, int to)
{
    QStringList out;
    for (int i = from; i <= to; ++i) out << RecordText(i);
    return out;
}

TEST_F(MergeFromProject, ATextSourceOpensWithItsFieldsPageRangeAndPrintedValues)
{
    const QString csv = WriteCodes(QStringLiteral("codes.csv"), 16);
    Open(WriteProject(QStringLiteral("codes.pmp"), Design(true), csv, 1));
    EXPECT_TRUE(dialogs->messages().isEmpty()) << dialogs->messages().join(QLatin1Char('|')).toStdString();

    // Read as Load File reads it.
    EXPECT_EQ(form->PanelMerge->lblFileName->text(), csv);
    EXPECT_EQ(FieldList(), (QStringList{QStringLiteral("Code"), QStringLiteral("Town")}));
    EXPECT_EQ(form->PanelMerge->lblRCount->text(), QStringLiteral("Records: 16"));
    EXPECT_EQ(gMergeFieldUpper, 1);
    EXPECT_TRUE(form->PanelMerge->chkFirstRow->isVisibleTo(form->PanelMerge));
    EXPECT_FALSE(form->PanelMerge->cboRSet->isVisibleTo(form->PanelMerge));

    form->mnuFilePrint->trigger();
    EXPECT_EQ(form->PanelPrint->txtPrintFrom->text(), QStringLiteral("1"));
    EXPECT_EQ(form->PanelPrint->txtPrintTo->text(), QStringLiteral("2"));   // 16 records on sheets of 14
    EXPECT_FALSE(form->PanelPrint->chkMailshot->isHidden());
    EXPECT_TRUE(form->PanelPrint->chkMailshot->isChecked());

    // Every label carries its record, whatever the upper index was before the run.
    gMergeFieldUpper = -1;
    const QString pdf = PrintToPdf(QStringLiteral("codes.pdf"));
    EXPECT_TRUE(dialogs->messages().isEmpty()) << dialogs->messages().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(form->PanelPrint->LastPrintRun.labelsDrawn, 16);
    ASSERT_EQ(PdfPageCount(pdf), 2);
    const std::vector<Place> at = Places();
    ExpectLabelsOnPage(Rasterise(pdf, 1, dir.path()), kRaster / 25.4, at, Codes(1, 14), 0, 0, 0.3, dir.path());
    ExpectLabelsOnPage(Rasterise(pdf, 2, dir.path()), kRaster / 25.4, {at[0], at[1]}, Codes(15, 16), 0, 0, 0.3,
                       dir.path());
}

TEST_F(MergeFromProject, AnUnreadableTextSourceGivesOneMessageAndTheDesignStillOpens)
{
    // First a source whose names fill the list, so that nothing of it may stay.
    const QString good = WriteCodes(QStringLiteral("good.csv"), 3);
    Open(WriteProject(QStringLiteral("good.pmp"), Design(true), good, 1));
    ASSERT_EQ(FieldList().size(), 2);

    const QString bad = WriteTestFile(dir.path(), QStringLiteral("bad.csv"), QByteArray("Code\n1\0\0\n", 9));
    Open(WriteProject(QStringLiteral("bad.pmp"), Design(true), bad, 1));
    ASSERT_EQ(dialogs->messages().size(), 1);
    EXPECT_TRUE(dialogs->messages().at(0).contains(QStringLiteral("bad.csv")));
    EXPECT_EQ(form->Objects.size(), 2u);
    EXPECT_EQ(form->PanelMerge->lblFileName->text(), bad);
    EXPECT_TRUE(FieldList().isEmpty());
    EXPECT_EQ(gMergeFieldUpper, -1);
    EXPECT_FALSE(gLoadingProject);

    // A text source that is gone: the loader's question is its one message.
    dialogs->shown.clear();
    const QString gone = PathIn(QStringLiteral("gone.csv"));
    dialogs->msgBoxAnswers.push_back(vbYes);
    Open(WriteProject(QStringLiteral("gone.pmp"), Design(true), gone, 1));
    ASSERT_EQ(dialogs->messages().size(), 1);
    EXPECT_TRUE(dialogs->messages().at(0).startsWith(QStringLiteral("The data file ") + gone));
    EXPECT_EQ(form->PanelMerge->lblFileName->text(), gone);
    EXPECT_TRUE(FieldList().isEmpty());
    EXPECT_EQ(form->Objects.size(), 2u);
}

TEST_F(MergeFromProject, AProjectWithoutMergeDataPrintsWithoutTheEarlierSource)
{
    // A session with merge data: loaded through the panel, the print panel offering it.
    const QString csv = WriteCodes(QStringLiteral("codes.csv"), 5);
    dialogs->fileAnswers.push_back(csv);
    form->PanelMerge->cboImportType->setCurrentIndex(1);
    ASSERT_EQ(FieldList().size(), 2);
    form->mnuFilePrint->trigger();
    ASSERT_TRUE(form->PanelPrint->chkMailshot->isChecked());

    const struct {
        const char* what;
        bool printCommandAgain;
    } cases[] = {{"File > Print after opening", true}, {"print panel left in front", false}};
    const std::vector<Place> at = Places();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Open(WriteProject(QStringLiteral("plain.pmp"), Design(false), QString(), -1));
        EXPECT_TRUE(FieldList().isEmpty());
        EXPECT_TRUE(form->PanelMerge->lblFileName->text().isEmpty());
        EXPECT_EQ(form->PanelMerge->MergeSource.importType, mitNone);
        EXPECT_TRUE(form->PanelPrint->chkMailshot->isHidden());
        if (c.printCommandAgain) form->mnuFilePrint->trigger();
        form->PanelPrint->txtPrintFrom->setText(QStringLiteral("1"));
        form->PanelPrint->txtPrintTo->setText(QStringLiteral("1"));

        // The preview and the print show every label of the sheet.
        const QImage page = Preview();
        ASSERT_FALSE(page.isNull());
        ExpectLabelsOnPage(page, page.width() / 210.0, at, {}, 0, 0, 0.3, dir.path());
        const QString pdf = PrintToPdf(QStringLiteral("plain.pdf"));
        EXPECT_EQ(form->PanelPrint->LastPrintRun.labelsDrawn, 14);
        EXPECT_EQ(PdfPageCount(pdf), 1);
        EXPECT_TRUE(dialogs->messages().isEmpty()) << dialogs->messages().join(QLatin1Char('|')).toStdString();

        // Back to a design with merge data: the box is offered, ticked, again.
        Open(WriteProject(QStringLiteral("codes.pmp"), Design(true), csv, 1));
        EXPECT_FALSE(form->PanelPrint->chkMailshot->isHidden());
        EXPECT_TRUE(form->PanelPrint->chkMailshot->isChecked());
        EXPECT_EQ(FieldList().size(), 2);
    }
}

}  // namespace
