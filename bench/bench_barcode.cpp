// DrawBarcode for each symbology onto a 300-dpi image of one label (60 x 30 mm); the linear
// symbols are drawn 50 x 15 mm, the postal ones at their own size.
#include "barcode/BarcodeEncoding.h"
#include "barcode/BarcodeType.h"
#include "barcode/modBarCode.h"
#include "platform/DrawSurface.h"
#include <QGuiApplication>
#include <benchmark/benchmark.h>

namespace {

ImageSurface& Surface()
{
    static ImageSurface* surface = [] {
        auto* s = new ImageSurface();
        s->resizePixels(int(60 * 300 / 25.4), int(30 * 300 / 25.4), 300);   // one label
        s->setScaleMode(vbMillimeters);
        s->setBackColor(kWhite);
        s->cls();
        return s;
    }();
    return *surface;
}

void DrawOne(benchmark::State& state, int type, const char* data, bool chars)
{
    ImageSurface& s = Surface();
    const QString source = QString::fromLatin1(data);
    for (auto _ : state) {
        QString d = source;
        DrawBarcode(s, d, int16_t(type), 5, 5, 15, 50, chars, 8, QStringLiteral("Liberation Sans"));
        benchmark::DoNotOptimize(d);
    }
    s.flush();
}

#define BARCODE_BENCH(name, type, data)                                                  \
    void name(benchmark::State& state) { DrawOne(state, type, data, false); }            \
    BENCHMARK(name);                                                                     \
    void name##_WithText(benchmark::State& state) { DrawOne(state, type, data, true); }  \
    BENCHMARK(name##_WithText);

BARCODE_BENCH(UpcA, BarcodeUpcA, "03600029145")
BARCODE_BENCH(UpcE, BarcodeUpcE, "123456")
BARCODE_BENCH(Ean13, BarcodeEan13, "400638133393")
BARCODE_BENCH(Ean8, BarcodeEan8, "5512345")
BARCODE_BENCH(Code2of5, BarcodeCode2of5, "12345678")
BARCODE_BENCH(Interleaved2of5, BarcodeInterleaved2of5, "1234567890")
BARCODE_BENCH(Code128A_20, BarcodeCode128A, "PELMORA LABEL 128-A!")
BARCODE_BENCH(Code128B_20, BarcodeCode128B, "Pelmora label 128-B!")
BARCODE_BENCH(Code128C_20, BarcodeCode128C, "12345678901234567890")
BARCODE_BENCH(Code39, BarcodeCode39, "CODE39 TEST")
BARCODE_BENCH(Code39Extended, BarcodeCode39Extended, "Code39 ext")
BARCODE_BENCH(Codabar, BarcodeCodabar, "a12345678b")
BARCODE_BENCH(PostNet, BarcodePostNet, "123456789")
BARCODE_BENCH(RoyalMail, BarcodeRoyalMail, "SN34RD1A")

// The encoding alone (tables, check character, width strings), without the surface.
void Encode_Code128B_20(benchmark::State& state)
{
    const QString data = QStringLiteral("Pelmora label 128-B!");
    for (auto _ : state)
        benchmark::DoNotOptimize(BuildLinearBarcode(BarcodeCode128B, data));
}
BENCHMARK(Encode_Code128B_20);

// 20 characters of Code 128 by the symbol's size: width and height in millimetres.
void Code128B_20_BySize(benchmark::State& state)
{
    ImageSurface& s = Surface();
    const QString source = QStringLiteral("Pelmora label 128-B!");
    for (auto _ : state) {
        QString d = source;
        DrawBarcode(s, d, BarcodeCode128B, 2, 2, double(state.range(1)), double(state.range(0)), false, 8, QString());
    }
    s.flush();
}
BENCHMARK(Code128B_20_BySize)->Args({50, 15})->Args({50, 10})->Args({40, 5})->Args({40, 2});

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// 20 characters of Code 128, each symbol's pixels written out before the next one is drawn
// (DrawBarcode gathers the bars of a symbol and the image writes them when it is read).
void Code128B_20_Written(benchmark::State& state)
{
    ImageSurface& s = Surface();
    const QString source = QStringLiteral("Pelmora label 128-B!");
    for (auto _ : state) {
        QString d = source;
        DrawBarcode(s, d, BarcodeCode128B, 2, 2, double(state.range(1)), double(state.range(0)), false, 8, QString());
        benchmark::DoNotOptimize(s.image().constBits());
    }
    s.flush();
}
BENCHMARK(Code128B_20_Written)->Args({50, 15})->Args({40, 10})->Args({40, 5});
