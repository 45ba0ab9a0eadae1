// A print run as the user starts it: the main window shown, a merged job on "A4 21 per sheet"
// (a name in DejaVu Sans 11 bold, a town in 9, a fixed text in 7 and a Code 128 of a 12-digit
// code with its digits under the bars, each from the merge file), File > Print, a printer
// chosen in the print panel, and a key press on Print. Each figure is the time from the key
// press until the job has been handed to the print system, at 21 labels (one sheet), 2,000 and
// 10,000 labels, with and without a metafile picture on every label.
//
// It needs a print system with a PDF queue: run it under scripts/with-cups.sh (as root), which
// starts a private CUPS server and names its queue in PELMORA_CUPS_PRINTER. Between key
// presses it cancels the job handed over (what the queue does with it is not the program's
// work) and waits until the queue is idle. Its jobs are titled "PelmoraBench", so that the
// queue's PDF folder, which other programs may share, is left alone but for its own files.
// With PELMORA_BENCH_PDF_DIR set, it also prints each job once to a PDF file in that folder
// through the window's own printing (window-<labels>-<picture>.pdf) and, for one sheet, keeps
// what the queue made of one job it let finish (queue-<labels>-<picture>.pdf), to compare one
// build's pages with another's.
#include "BenchSupport.h"
#include "merge/MergePanel.h"
#include "merge/MergeSource.h"
#include "printing/PrintPanel.h"
#include "printing/layouts/LabelLayoutPanel.h"
#include "model/LabelLayout.h"
#include "platform/DialogService.h"
#include "support/MetafileWriter.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QKeyEvent>
#include <QThread>

#include <chrono>

namespace {

QTemporaryDir& Folder()
{
    static QTemporaryDir dir;
    return dir;
}

// Name, Town, Code: "Customer 1", one of 97 towns, 12 digits.
QString CsvFile(int records)
{
    const QString path = Folder().filePath(QStringLiteral("job%1.csv").arg(records));
    if (QFile::exists(path)) return path;
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return QString();
    QByteArray all = "Name,Town,Code\r\n";
    for (int i = 1; i <= records; ++i)
        all += "Customer " + QByteArray::number(i) + ",Town " + QByteArray::number(i % 97) + "," +
               QByteArray::number(400000000000LL + 7919LL * i) + "\r\n";
    f.write(all);
    return path;
}

// A metafile of boxes and shapes, 2 by 1 inches.
QString MetafileFile()
{
    const QString path = Folder().filePath(QStringLiteral("logo.wmf"));
    if (QFile::exists(path)) return path;
    metafile::Writer w;
    w.record(0x020B, {0, 0});
    w.record(0x020C, {1000, 2000});
    w.record(0x02FA, {0, 3, 0, 0, 0});
    w.record(0x012D, {0});
    for (int i = 0; i < 60; ++i) {
        w.record(0x02FC, {0, (i * 37) & 0xFF, (i * 91) & 0xFF, 0});
        w.record(0x012D, {1});
        w.record(0x01F0, {1});
        const int x = (i * 53) % 1800, y = (i * 29) % 800;
        if (i % 2 == 0)
            w.record(0x041B, {y + 200, x + 200, y, x});
        else
            w.record(0x0418, {y + 180, x + 300, y, x});
    }
    w.record(0x0000, {});
    QFile f(path);
    if (f.open(QIODevice::WriteOnly)) f.write(w.placeable(8, 2000, 1000, 1000));
    return path;
}

ObjectRecord TextRecord(int kind, const QString& text, float x, float y, double size, bool bold)
{
    ObjectRecord o;
    o.Kind = int16_t(kind);
    o.X = x;
    o.Y = y;
    o.setText(text);
    o.setFontName(QStringLiteral("DejaVu Sans"));
    o.FontSize = size;
    o.Flag1 = bold;
    return o;
}

ObjectTable Job(bool picture)
{
    ObjectTable t;
    ObjectRecord name = TextRecord(KindDataField, QStringLiteral("Name"), 3, 2, 11, true);
    name.Style = 0;
    name.Extra = FieldStandard;
    t.push_back(name);
    ObjectRecord town = TextRecord(KindDataField, QStringLiteral("Town"), 3, 7.5f, 9, false);
    town.Style = 1;
    town.Extra = FieldStandard;
    t.push_back(town);
    t.push_back(TextRecord(KindText, QStringLiteral("Pelmora Labels Ltd"), 3, 12, 7, false));
    ObjectRecord code = TextRecord(KindDataField, QStringLiteral("Code"), 3, 16, 10, false);
    code.Style = 2;
    code.Extra = FieldBarcodeBase + 7;   // Code 128-B
    code.Width = 50;
    code.Height = 16;
    code.Flag2 = true;                   // its digits under the bars
    t.push_back(code);
    if (picture) {
        ObjectRecord o;
        o.Kind = KindPicture;
        o.X = 41.3f;
        o.Y = 2.2f;
        o.Width = 19.7;
        o.Height = 9.85;
        o.setText(MetafileFile());
        t.push_back(o);
    }
    return t;
}

// Lists the queue's jobs until there are none (at most two minutes).
bool WaitForIdleQueue()
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 120000) {
        QProcess p;
        p.start(QStringLiteral("lpstat"), {QStringLiteral("-o")});
        if (p.waitForFinished(10000) && p.exitCode() == 0 && p.readAllStandardOutput().trimmed().isEmpty()) return true;
        QThread::msleep(50);
    }
    return false;
}

const QString kTitle = QStringLiteral("PelmoraBench");

// The PDFs the queue wrote of this program's jobs.
QFileInfoList QueuePdfs()
{
    const QString folder = qEnvironmentVariable("PELMORA_CUPS_PDF_DIR");
    if (folder.isEmpty()) return {};
    return QDir(folder).entryInfoList({kTitle + QStringLiteral("*.pdf")}, QDir::Files);
}

void RemoveQueuePdfs()
{
    for (const QFileInfo& f : QueuePdfs()) QFile::remove(f.absoluteFilePath());
}

// Cancels the jobs of the (private) server and waits until its queue is idle.
bool CancelJobs()
{
    QProcess p;
    p.start(QStringLiteral("cancel"), {QStringLiteral("-a")});
    p.waitForFinished(10000);
    return WaitForIdleQueue();
}

struct WindowJob {
    benchsupport::Window window;
    QString skip;

    WindowJob(int labels, bool picture)
    {
        gAppTitle = kTitle;
        frmMain& f = *window.form;
        const int layout = f.PanelLayout->cboLabelLayout->findText(QStringLiteral("A4 21 per sheet"));
        if (layout < 0) {
            skip = QStringLiteral("no layout A4 21 per sheet");
            return;
        }
        f.PanelLayout->cboLabelLayout->setCurrentIndex(layout);
        f.PanelLayout->ShowLabelLayout();
        f.Objects = Job(picture);
        const QString csv = CsvFile(labels);
        f.PanelMerge->MergeSource.firstRow = true;   // line 1 names the fields
        if (csv.isEmpty() || !ImportTextFile(f.PanelMerge->MergeSource, csv, true) || f.PanelMerge->MergeSource.importRecordCount != labels) {
            skip = QStringLiteral("the merge file could not be read");
            return;
        }
        f.PanelMerge->ShowMergeSource();
        f.mnuFilePrint->trigger();   // File > Print: the print panel with the sheets of the merge file
        QApplication::processEvents();
        f.PanelPrint->chkMailshot->setChecked(true);
        const QString queue = qEnvironmentVariable("PELMORA_CUPS_PRINTER");
        const int printer = queue.isEmpty() ? -1 : f.PanelPrint->cboPrinter->findText(queue);
        if (printer < 0) {
            skip = QStringLiteral("no PDF queue: run under scripts/with-cups.sh as root");
            return;
        }
        f.PanelPrint->cboPrinter->setCurrentIndex(printer);
        QApplication::processEvents();
        f.PanelPrint->cmdPrint->setFocus();
    }
};

// A key press and release of the space bar on the focused button, as the keyboard sends them.
void PressSpace(QWidget* button)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    QApplication::sendEvent(button, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    QApplication::sendEvent(button, &release);
}

void KeepPdf(WindowJob& job, int labels, bool picture)
{
    const QString folder = qEnvironmentVariable("PELMORA_BENCH_PDF_DIR");
    if (folder.isEmpty()) return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QDir(folder).filePath(QStringLiteral("window-%1-%2.pdf").arg(labels).arg(int(picture))));
    job.window.form->PanelPrint->PrintOnPrinter(printer);
    if (labels > 21) return;
    // One job through the queue, left to finish.
    WaitForIdleQueue();
    RemoveQueuePdfs();
    PressSpace(job.window.form->PanelPrint->cmdPrint);
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 120000 && (!WaitForIdleQueue() || QueuePdfs().isEmpty())) QThread::msleep(100);
    const QFileInfoList made = QueuePdfs();
    const QString kept = QDir(folder).filePath(QStringLiteral("queue-%1-%2.pdf").arg(labels).arg(int(picture)));
    QFile::remove(kept);
    if (!made.isEmpty()) QFile::copy(made.front().absoluteFilePath(), kept);
    RemoveQueuePdfs();
}

void BM_KeyPressToJobHandedOver(benchmark::State& st)
{
    const int labels = int(st.range(0));
    const bool picture = st.range(1) != 0;
    WindowJob job(labels, picture);
    if (!job.skip.isEmpty()) {
        st.SkipWithError(job.skip.toStdString().c_str());
        return;
    }
    frmMain& f = *job.window.form;
    KeepPdf(job, labels, picture);
    WaitForIdleQueue();
    RemoveQueuePdfs();
    for (auto _ : st) {
        const auto start = std::chrono::steady_clock::now();
        PressSpace(f.PanelPrint->cmdPrint);
        const auto end = std::chrono::steady_clock::now();
        st.SetIterationTime(std::chrono::duration<double>(end - start).count());
        if (f.PanelPrint->LastPrintRun.labelsDrawn != labels || f.PanelPrint->LastPrintRun.failed) {
            st.SkipWithError("the print run failed");
            return;
        }
        // The queue's own work (its PDF) is not the program's.
        if (!CancelJobs()) {
            st.SkipWithError("the queue did not finish its job");
            return;
        }
        RemoveQueuePdfs();
        QApplication::processEvents();
    }
    st.counters["labels_per_s"] = benchmark::Counter(double(labels) * double(st.iterations()), benchmark::Counter::kIsRate);
}

}  // namespace

BENCHMARK(BM_KeyPressToJobHandedOver)
    ->ArgNames({"labels", "wmf"})
    ->Args({21, 0})
    ->Args({2000, 0})
    ->Args({2000, 1})
    ->Args({10000, 0})
    ->Iterations(8)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return benchsupport::RunBenchmarks<QApplication>(argc, argv);
}
