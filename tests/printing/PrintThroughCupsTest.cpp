// Print runs through the print system to the private CUPS server's PDF queue (see
// scripts/with-cups.sh), read back with pdfinfo, pdftoppm at 300 dpi and zbarimg.
#include "PrintFixture.h"

#include "merge/MergeSource.h"
#include "printing/PrintPanel.h"
#include "printing/PreparedPrinter.h"
#include "support/ScriptedDialogs.h"
#include "merge/MergePanel.h"

#include <QCheckBox>
#include <QDateTime>
#include <QElapsedTimer>
#include <QLockFile>
#include <QPrinterInfo>
#include <QThread>

using namespace pt;

namespace {

// The queue and the folder its PDFs land in, or a reason to skip.
struct CupsQueue {
    QString printer;
    QString pdfFolder;
    QString skipReason;
};

CupsQueue PrivateQueue()
{
    CupsQueue q;
    q.printer = qEnvironmentVariable("PELMORA_CUPS_PRINTER");
    q.pdfFolder = qEnvironmentVariable("PELMORA_CUPS_PDF_DIR");
    if (qEnvironmentVariableIsEmpty("CUPS_SERVER") || q.printer.isEmpty() || q.pdfFolder.isEmpty())
        q.skipReason = "no private CUPS server with a PDF queue: run ./test.sh (or scripts/with-cups.sh) as root "
                       "to print through CUPS";
    else if (QPrinterInfo::printerInfo(q.printer).isNull())
        q.skipReason = "the print system does not list the private PDF queue";
    return q;
}

using Snapshot = QHash<QString, QDateTime>;

Snapshot PdfFiles(const QString& folder)
{
    Snapshot s;
    for (const QFileInfo& f : QDir(folder).entryInfoList({QStringLiteral("*.pdf")}, QDir::Files))
        s.insert(f.absoluteFilePath(), f.lastModified());
    return s;
}

bool QueueIdle()
{
    QProcess p;
    p.start(QStringLiteral("lpstat"), {QStringLiteral("-o")});
    if (!p.waitForFinished(5000)) return false;
    return p.readAllStandardOutput().trimmed().isEmpty();
}

// Waits (at most `seconds`) for the job's PDF: a file that is new or changed since `before`,
// once the queue has finished with it.
QString WaitForPdf(const QString& folder, const Snapshot& before, int seconds)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < seconds * 1000) {
        if (QueueIdle()) {
            const Snapshot now = PdfFiles(folder);
            for (auto it = now.begin(); it != now.end(); ++it)
                if (!before.contains(it.key()) || before.value(it.key()) != it.value()) return it.key();
        }
        QThread::msleep(100);
    }
    return QString();
}

struct CupsCase {
    const char* name;
    const char* layout;
    bool inches;
    int offsetX, offsetY;   // the settings' print offsets, mm
};

void PrintTo(const CupsCase& c, std::ostream* os) { *os << c.name; }

class PrintThroughCups : public PrintFixture, public ::testing::WithParamInterface<CupsCase> {};

TEST_P(PrintThroughCups, MergedRunOfThreeSheetsPrintsEveryLabelInPlace)
{
    const CupsQueue queue = PrivateQueue();
    if (!queue.skipReason.isEmpty()) GTEST_SKIP() << queue.skipReason.toStdString();
    const CupsCase& c = GetParam();
    chooseLayout(QString::fromLatin1(c.layout), c.inches);
    gSettings.PrintOffsetX = int16_t(c.offsetX);
    gSettings.PrintOffsetY = int16_t(c.offsetY);
    addMarker();
    addFieldBarcode();
    const int perSheet = layout().NumAcross * layout().NumDown;
    // The merge data: a comma separated file read by the merge source.
    QTemporaryDir data;
    QFile csv(data.filePath(QStringLiteral("codes.csv")));
    ASSERT_TRUE(csv.open(QIODevice::WriteOnly));
    csv.write("Code\r\n");
    for (int i = 1; i <= 2 * perSheet + 4; ++i) csv.write(RecordText(i).toLatin1() + "\r\n");
    csv.close();
    MergeState& merge = form->PanelMerge->MergeSource;   // the source a run of the window reads
    form->PanelMerge->chkFirstRow->setChecked(true);
    ASSERT_TRUE(ImportTextFile(merge, csv.fileName(), true));
    ASSERT_EQ(merge.importRecordCount, 2 * perSheet + 4);
    setRange(1, SheetsForRecords(merge.importRecordCount, layout().NumAcross, layout().NumDown), 1, true);
    form->PanelPrint->cboPrinter->setCurrentIndex(form->PanelPrint->cboPrinter->findText(queue.printer));
    ASSERT_EQ(form->PanelPrint->CurrentPrinterName, queue.printer);
    ASSERT_TRUE(form->PanelPrint->cmdPrint->isEnabled());

    QTemporaryDir work;
    QString pdf;
    {
        // One job at a time in the queue's folder, from every test program of this run (the
        // folder is the run's own: another run, or a user printing, has a folder of its own).
        QLockFile lock(QDir(queue.pdfFolder).filePath(QStringLiteral(".pelmora-test.lock")));
        lock.setStaleLockTime(0);
        ASSERT_TRUE(lock.tryLock(120000));
        const Snapshot before = PdfFiles(queue.pdfFolder);
        ScopedScriptedDialogs dialogs;
        form->PanelPrint->cmdPrint_Click();
        EXPECT_TRUE(dialogs->messages().isEmpty()) << dialogs->messages().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(form->PanelPrint->LastPrintRun.labelsDrawn, 2 * perSheet + 4);
        pdf = WaitForPdf(queue.pdfFolder, before, 30);
        ASSERT_FALSE(pdf.isEmpty()) << "no PDF arrived in " << queue.pdfFolder.toStdString();
        const QString kept = work.filePath(QStringLiteral("job.pdf"));
        ASSERT_TRUE(QFile::copy(pdf, kept));
        // Only a file this job wrote is removed; one that was there before is left alone.
        if (!before.contains(pdf)) QFile::remove(pdf);
        pdf = kept;
    }
    EXPECT_EQ(PdfPageCount(pdf), 3);
    const bool a4 = layout().PaperSize == PaperA4;
    const std::vector<Place> at = places();
    for (int page = 1; page <= 3; ++page) {
        SCOPED_TRACE(::testing::Message() << "page " << page);
        const QImage img = Rasterise(pdf, page, work.path());
        ASSERT_FALSE(img.isNull());
        EXPECT_NEAR(img.width(), Px(a4 ? 210.0 : 215.9), 2);
        EXPECT_NEAR(img.height(), Px(a4 ? 297.0 : 279.4), 2);
        const int count = page < 3 ? perSheet : 4;
        QStringList texts;
        for (int i = 0; i < count; ++i) texts << RecordText((page - 1) * perSheet + i + 1);
        ExpectLabelsOnPage(img, kRaster / 25.4, std::vector<Place>(at.begin(), at.begin() + count), texts, c.offsetX,
                           c.offsetY, 0.2, work.path());
        // The positions after the data ended stay empty.
        if (count < perSheet) {
            const Place p = at[size_t(count)];
            EXPECT_TRUE(DarkBox(img, QRect(QPoint(int(Px(p.x + c.offsetX)), int(Px(p.y + c.offsetY))),
                                           QPoint(int(Px(p.x + c.offsetX + 20)), int(Px(p.y + c.offsetY + 20)))))
                            .isNull());
        }
    }
}

// The queue stops taking jobs after the printer was made ready: the print says the printer
// could not print the labels, rather than nothing.
class RefusingQueue : public PrintFixture {};

TEST_F(RefusingQueue, AJobTheQueueRefusesIsReported)
{
    const CupsQueue queue = PrivateQueue();
    if (!queue.skipReason.isEmpty()) GTEST_SKIP() << queue.skipReason.toStdString();
    chooseLayout(QStringLiteral("A4 21 per sheet"), false);
    addMarker();
    setRange(1, 1, 1, false);
    form->PanelPrint->cboPrinter->setCurrentIndex(form->PanelPrint->cboPrinter->findText(queue.printer));
    ASSERT_EQ(form->PanelPrint->CurrentPrinterName, queue.printer);
    PreparePrinter(queue.printer);

    QLockFile lock(QDir::temp().filePath(QStringLiteral("pelmora-cups-pdf.lock")));
    lock.setStaleLockTime(0);
    ASSERT_TRUE(lock.tryLock(120000));
    struct Accepting {
        QString printer;
        bool set(bool on) const
        {
            return QProcess::execute(on ? QStringLiteral("cupsaccept") : QStringLiteral("cupsreject"), {printer}) == 0;
        }
        ~Accepting() { set(true); }
    } accepting{queue.printer};
    ASSERT_TRUE(accepting.set(false));
    ScopedScriptedDialogs dialogs;
    form->PanelPrint->cmdPrint_Click();
    EXPECT_EQ(dialogs->messages(), QStringList{PrinterRefusedMessage(queue.printer)});
    EXPECT_EQ(form->PanelPrint->LastPrintRun.labelsDrawn, 21);
}

INSTANTIATE_TEST_SUITE_P(Layouts, PrintThroughCups,
                         ::testing::Values(CupsCase{"A4Millimetres", "A4 21 per sheet", false, 0, 0},
                                           CupsCase{"A4Inches", "A4 21 per sheet", true, 0, 0},
                                           CupsCase{"LetterMillimetres", "US 30 per Sheet", false, 0, 0},
                                           CupsCase{"LetterInchesWithOffsets", "US 30 per Sheet", true, 2, -1}),
                         [](const ::testing::TestParamInfo<CupsCase>& info) { return std::string(info.param.name); });

}  // namespace
