// Prints merged labels ("A4 21 per sheet": two data fields, a fixed text and a Code 128 data
// field on each label) through the print run to a PDF file: labels per second and the peak
// memory of the process, at 1,000, 10,000 and 100,000 records. Barcodes are drawn as vector
// boxes on the PDF page. The job is a design, its layout and its merge source: no window.
// Beside it, a job as users print it: a name in DejaVu Sans 11 bold, a town in 9, a fixed
// text in 7 and a Code 128 of a 12-digit code with its digits under the bars (a font whose
// ligatures keep its characters from being learnt all at once).
#include "BenchSupport.h"
#include "merge/MergeSource.h"
#include "model/LabelDocument.h"
#include "model/LabelLayout.h"
#include "model/LabelView.h"
#include "platform/DrawSurface.h"
#include "printing/PrintLoop.h"
#include "printing/PrintTargets.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <memory>

namespace {

double PeakMemoryMiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;   // kilobytes on Linux
}

QTemporaryDir& Folder()
{
    static QTemporaryDir dir;
    return dir;
}

QString CsvFile(int records, bool realistic = false)
{
    const QString path = Folder().filePath(QStringLiteral("merge%1%2.csv").arg(records).arg(realistic ? "r" : ""));
    if (QFile::exists(path)) return path;
    QFile f(path);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    QByteArray chunk = "Name,Town,Code\r\n";
    for (int i = 1; i <= records; ++i) {
        chunk += "Customer " + QByteArray::number(i) + ",Town " + QByteArray::number(i % 97) + "," +
                 (realistic ? QByteArray::number(400000000000LL + 7919LL * i) : "C" + QByteArray::number(100000 + i)) +
                 "\r\n";
        if (chunk.size() > (1 << 20)) {
            f.write(chunk);
            chunk.clear();
        }
    }
    f.write(chunk);
    return path;
}

ObjectRecord Field(int16_t field, int32_t format, float x, float y, double w, double h)
{
    ObjectRecord o;
    o.Kind = KindDataField;
    o.X = x;
    o.Y = y;
    o.Width = w;
    o.Height = h;
    o.setText(QStringLiteral("Field"));
    o.Style = field;
    o.setFontName(QStringLiteral("Arial"));
    o.FontSize = 10;
    o.Extra = format;
    return o;
}

// An 800 x 400 photograph-like JPEG: blocks of many colours, which compress poorly.
QString PictureFile()
{
    const QString path = Folder().filePath(QStringLiteral("photo.jpg"));
    if (QFile::exists(path)) return path;
    QImage img(800, 400, QImage::Format_RGB32);
    QRandomGenerator random(13);
    QPainter p(&img);
    for (int y = 0; y < 400; y += 4)
        for (int x = 0; x < 800; x += 4) p.fillRect(x, y, 4, 4, QColor::fromRgb(random.generate() | 0xFF000000u));
    p.end();
    img.save(path, "JPG", 90);
    return path;
}

struct PrintSetup {
    LabelDocument doc;
    LabelView view;
    LabelLayout layout;
    MergeState merge;
    PrintRunOptions run;

    explicit PrintSetup(int records, bool picture = false, bool realistic = false)
    {
        for (const LabelLayout& l : BuiltInLabelLayouts())
            if (l.Title.trimmed() == QStringLiteral("A4 21 per sheet")) layout = l;
        if (realistic) {
            RealisticJob();
            merge.removeQuotes = true;
            merge.firstRow = true;   // line 1 names the fields
            ImportTextFile(merge, CsvFile(records, true), true);
            setUpRun(records);
            return;
        }

        doc.Objects.push_back(Field(0, FieldStandard, 3, 3, 0, 0));
        doc.Objects.push_back(Field(1, FieldStandard, 3, 8, 0, 0));
        ObjectRecord text;
        text.Kind = KindText;
        text.X = 35;
        text.Y = 3;
        text.Width = 25;
        text.Height = 5;
        text.setText(QStringLiteral("Pelmora"));
        text.setFontName(QStringLiteral("Arial"));
        text.FontSize = 10;
        doc.Objects.push_back(text);
        doc.Objects.push_back(Field(2, FieldBarcodeBase + 7, 3, 15, 55, 18));   // Code 128-B
        if (picture) {
            ObjectRecord o;
            o.Kind = KindPicture;
            o.X = 45;
            o.Y = 8;
            o.Width = 14;
            o.Height = 7;
            o.setText(PictureFile());
            doc.Objects.push_back(o);
        }

        merge.removeQuotes = true;
        merge.firstRow = true;   // line 1 names the fields
        ImportTextFile(merge, CsvFile(records), true);
        setUpRun(records);
    }

    void RealisticJob()
    {
        ObjectRecord name = Field(0, FieldStandard, 3, 2, 0, 0);
        name.setFontName(QStringLiteral("DejaVu Sans"));
        name.FontSize = 11;
        name.Flag1 = true;   // bold
        doc.Objects.push_back(name);
        ObjectRecord town = Field(1, FieldStandard, 3, 7.5f, 0, 0);
        town.setFontName(QStringLiteral("DejaVu Sans"));
        town.FontSize = 9;
        doc.Objects.push_back(town);
        ObjectRecord text;
        text.Kind = KindText;
        text.X = 3;
        text.Y = 12;
        text.setText(QStringLiteral("Pelmora Labels Ltd"));
        text.setFontName(QStringLiteral("DejaVu Sans"));
        text.FontSize = 7;
        doc.Objects.push_back(text);
        ObjectRecord code = Field(2, FieldBarcodeBase + 7, 3, 16, 50, 16);   // Code 128-B
        code.setFontName(QStringLiteral("DejaVu Sans"));
        code.Flag2 = true;   // its digits under the bars
        doc.Objects.push_back(code);
    }

    void setUpRun(int records)
    {
        run.sheet = SheetOf(layout);
        run.mailshot = true;
        run.fromSheet = 1;
        run.toSheet = (records + 20) / 21;
        run.copies = 1;
    }

    // Prints the job on `printer`; false when it failed.
    bool print(QPrinter& printer, PrintRunResult& result)
    {
        if (!SetUpPrinterForSheet(printer, &layout, QStringLiteral("Pelmora"))) return false;
        PrinterSurface surface(&printer);
        surface.setScaleMode(vbMillimeters);
        PaintOptions options;
        options.LabelWidth = layout.LabelWidth;
        options.LabelHeight = layout.LabelHeight;
        DesignPrintTarget target(doc, view, &surface, options, &merge);
        result = RunPrintLoop(run, target, doc.Serial);
        return surface.endDoc() && !result.failed;
    }
};

void PrintMergedLabels(benchmark::State& st, bool picture, bool realistic = false)
{
    const int records = int(st.range(0));
    PrintSetup setup(records, picture, realistic);
    if (setup.merge.importRecordCount != records) {
        st.SkipWithError("merge import failed");
        return;
    }
    int64_t labels = 0;
    qint64 bytes = 0;
    for (auto _ : st) {
        const QString pdf = Folder().filePath(QStringLiteral("labels.pdf"));
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        PrintRunResult result;
        if (!setup.print(printer, result) || result.labelsDrawn != records) {
            st.SkipWithError("print run failed");
            return;
        }
        labels += result.labelsDrawn;
        bytes = QFile(pdf).size();
        QFile::remove(pdf);
    }
    st.counters["labels_per_s"] = benchmark::Counter(double(labels), benchmark::Counter::kIsRate);
    st.counters["pdf_MiB"] = double(bytes) / (1024.0 * 1024.0);
    st.counters["peak_rss_MiB"] = PeakMemoryMiB();
}

void BM_PrintMergedLabelsToPdf(benchmark::State& st) { PrintMergedLabels(st, false); }

// The same labels with an 800 x 400 JPEG on each.
void BM_PrintMergedLabelsWithPictureToPdf(benchmark::State& st) { PrintMergedLabels(st, true); }

// The job as users print it (DejaVu Sans, a 12-digit Code 128 with its digits).
void BM_PrintRealisticJobToPdf(benchmark::State& st) { PrintMergedLabels(st, false, true); }

}  // namespace

// Smallest first: the peak memory of the process only grows, so each figure is the peak up
// to and including that size.
BENCHMARK(BM_PrintMergedLabelsToPdf)->Arg(1000)->Arg(10000)->Arg(100000)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK(BM_PrintMergedLabelsWithPictureToPdf)->Arg(1000)->Arg(10000)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK(BM_PrintRealisticJobToPdf)->Arg(2000)->Arg(10000)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    return benchsupport::RunBenchmarks<QApplication>(argc, argv);
}
