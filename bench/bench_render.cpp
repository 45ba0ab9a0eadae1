// The label painter: a board pass over a label of 250 mixed objects, and one printing pass
// of the same label to a PDF printer (document begun and finished).
#include "BenchSupport.h"
#include "app/frmMain.h"
#include "model/Globals.h"
#include "platform/DrawSurface.h"
#include "board/BoardControls.h"
#include "printing/PrintPanel.h"
#include "printing/PrintTargets.h"

#include <QApplication>
#include <QPageSize>
#include <QPrinter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

ObjectTable MixedLabel(int count)
{
    ObjectTable t;
    const int16_t kinds[] = {KindText, KindBarcode, KindRectangle, KindDataField, KindLine,
                             KindEllipse, KindRoundedRectangle, KindText};
    for (int i = 0; i < count; ++i) {
        ObjectRecord r;
        r.Kind = kinds[i % 8];
        if (count > 1000 && i % 8 == 7) r.Kind = KindBlank;
        r.X = static_cast<float>((i * 7) % 85);
        r.Y = static_cast<float>((i * 3) % 50);
        r.Width = 12 + i % 10;
        r.Height = r.Kind == KindLine ? 0.5 : 6 + i % 5;
        r.setFontName(QStringLiteral("Arial"));
        r.FontSize = 8 + i % 4;
        switch (r.Kind) {
        case KindText: r.setText(QStringLiteral("Item %1\r\nLot [#SRNO]").arg(i)); r.Style = int16_t(i % 3); break;
        case KindBarcode: r.setText(QStringLiteral("PN%1").arg(i)); r.Style = int16_t(i % 2 ? 7 : 9); r.Flag1 = true; break;
        case KindDataField: r.setText(QStringLiteral("Price")); r.Style = 0; r.Extra = i % 3; break;
        default: r.Style = int16_t(i % 4); r.Color = 0x00204080u; r.Extra = (i % 2) ? -1 : 0x00E0E0E0; break;
        }
        t.push_back(r);
    }
    return t;
}

std::unique_ptr<frmMain> MakeForm()
{
    auto form = std::make_unique<frmMain>();
    form->Board->picBoard->setBoardSize(1000, 700);
    form->Board->picBoard->applyZoomScale(1.0);
    form->FormActivated = true;
    form->Objects = MixedLabel(250);
    form->SelectedIndex = 5;
    gLabelWidth = 100;
    gLabelHeight = 60;
    return form;
}

void BM_BoardPass250Objects(benchmark::State& state)
{
    auto form = MakeForm();
    form->Board->RenderLabel(0, 0, false);   // hit labels created once, as on a real board
    for (auto _ : state) form->Board->RenderLabel(0, 0, false);
}
BENCHMARK(BM_BoardPass250Objects)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);

// The same pass over 250 objects of one kind, to show where the time goes.
void BM_BoardPass250OfOneKind(benchmark::State& state)
{
    auto form = MakeForm();
    const int16_t kind = static_cast<int16_t>(state.range(0));
    ObjectTable all = MixedLabel(2000);
    form->Objects.clear();
    for (const ObjectRecord& r : all)
        if (r.Kind == kind && form->Objects.size() < 250) form->Objects.push_back(r);
    form->Board->RenderLabel(0, 0, false);
    for (auto _ : state) form->Board->RenderLabel(0, 0, false);
}
BENCHMARK(BM_BoardPass250OfOneKind)
    ->Arg(KindBlank)->Arg(KindText)->Arg(KindBarcode)->Arg(KindDataField)->Arg(KindRectangle)->Arg(KindEllipse)
    ->Unit(benchmark::kMillisecond);

void BM_PrintPassToPdf250Objects(benchmark::State& state)
{
    auto form = MakeForm();
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("bench.pdf"));
    for (auto _ : state) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        printer.setPageSize(QPageSize(QPageSize::A4));
        PrinterSurface ps(&printer);
        ps.setScaleMode(vbMillimeters);
        DesignPrintTarget run(form->Document, form->View, &ps, form->PanelPrint->RunPaintOptions(), nullptr);
        run.paintLabel(10, 10);
        ps.endDoc();
    }
}
BENCHMARK(BM_PrintPassToPdf250Objects)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv)
{
    return benchsupport::RunBenchmarks<QApplication>(argc, argv);
}
