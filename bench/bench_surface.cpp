// Drawing-surface speed: the bars of a barcode on a 300-dpi image, and a board repaint.
#include "BenchSupport.h"
#include "platform/DrawSurface.h"
#include "platform/Gdi.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>
#include <vector>

namespace {

// A label of 100 x 50 mm at 300 dpi in millimetres.
void SetUpLabel(ImageSurface& s)
{
    s.resizePixels(1181, 591, 300.0);
    s.setScale(0, 0, 1181 * 25.4 / 300.0, 591 * 25.4 / 300.0);
}

// 70 bars of one to four modules of 0.2 mm with spaces of one to three, 12 mm high (a
// Code 128 symbol of some 23 characters, 60 mm wide), as the barcode drawing does them:
// black boxes without outline in the mask pen.
void DrawBars(ImageSurface& s, double height = 12.0)
{
    const int saved = s.drawMode();
    s.setDrawStyle(vbInvisible);
    s.setDrawMode(vbMaskPen);
    double x = 10.0;
    const double module = 0.2;
    for (int i = 0; i < 70; ++i) {
        const double w = module * (1 + i % 4);
        s.box(x, 10.0, x + w, 10.0 + height, kBlack, true);
        x += w + module * (1 + (i * 7) % 3);
    }
    s.setDrawMode(saved);
    s.setDrawStyle(vbSolid);
}

// The argument is the bar height in millimetres (12 mm: 142 pixel rows per bar).
void BM_Barcode70Bars(benchmark::State& state)
{
    ImageSurface s;
    SetUpLabel(s);
    const double height = double(state.range(0));
    DrawBars(s, height);
    for (auto _ : state) {
        DrawBars(s, height);
        benchmark::DoNotOptimize(s.image().constBits());   // the bars are in the image
        benchmark::ClobberMemory();
    }
    s.flush();
    state.SetItemsProcessed(state.iterations() * 70);
}
BENCHMARK(BM_Barcode70Bars)->Arg(12)->Arg(5)->Arg(1);

void BM_Barcode70BarsWithFlush(benchmark::State& state)
{
    ImageSurface s;
    SetUpLabel(s);
    for (auto _ : state) {
        DrawBars(s);
        s.flush();
    }
    state.SetItemsProcessed(state.iterations() * 70);
}
BENCHMARK(BM_Barcode70BarsWithFlush);

// A board repaint of 250 objects at 100 % on a 96-dpi board: clear, the face, then boxes,
// texts, GDI shapes and lines with their pens and brushes.
void BM_BoardRepaint250(benchmark::State& state)
{
    ImageSurface s(DrawSurface::Kind::Board);
    s.resizePixels(1000, 700, 96.0);
    s.setScale(0, 0, 1000 * 25.4 / 96.0, 700 * 25.4 / 96.0);
    const QString texts[] = {QStringLiteral("Product name"), QStringLiteral("Price 12.50"),
                             QStringLiteral("Best before"), QStringLiteral("Serial [#SRNO]")};
    for (auto _ : state) {
        s.setBackColor(0x808080);
        s.cls();
        HDC dc = s.hDC();
        HBRUSH white = CreateSolidBrush(kWhite);
        HPEN none = CreatePen(PS_NULL, 1, kBlack);
        HGDIOBJ oldBrush = SelectObject(dc, white);
        HGDIOBJ oldPen = SelectObject(dc, none);
        RoundRect(dc, 40, 40, 900, 600, 8, 8);
        for (int i = 0; i < 250; ++i) {
            const double x = 12 + (i % 10) * 22.0, y = 12 + (i / 10) * 6.0;
            switch (i % 5) {
            case 0: case 1:
                s.setFontName(QStringLiteral("Arial"));
                s.setFontSize(8 + i % 3);
                s.setForeColor(kBlack);
                s.setCurrentX(x);
                s.setCurrentY(y);
                s.print(texts[i % 4]);
                break;
            case 2: {
                HPEN pen = CreatePen(PS_SOLID, 1, kBlack);
                HBRUSH brush = CreateSolidBrush(0x00C0FF);
                HGDIOBJ p0 = SelectObject(dc, pen);
                HGDIOBJ b0 = SelectObject(dc, brush);
                Rectangle(dc, int(s.toPixelX(x)), int(s.toPixelY(y)), int(s.toPixelX(x + 18)), int(s.toPixelY(y + 4)));
                SelectObject(dc, p0);
                SelectObject(dc, b0);
                DeleteObject(pen);
                DeleteObject(brush);
                break;
            }
            case 3: {
                HPEN pen = CreatePen(PS_SOLID, 2, 0x0000FF);
                HGDIOBJ p0 = SelectObject(dc, pen);
                MoveToEx(dc, int(s.toPixelX(x)), int(s.toPixelY(y)), nullptr);
                LineTo(dc, int(s.toPixelX(x + 18)), int(s.toPixelY(y)));
                SelectObject(dc, p0);
                DeleteObject(pen);
                break;
            }
            default:
                s.setDrawStyle(vbInvisible);
                s.box(x, y, x + 0.5, y + 4, kBlack, true);
                s.setDrawStyle(vbSolid);
                break;
            }
        }
        SelectObject(dc, oldBrush);
        SelectObject(dc, oldPen);
        DeleteObject(white);
        DeleteObject(none);
        s.flush();
    }
    state.SetItemsProcessed(state.iterations() * 250);
}
BENCHMARK(BM_BoardRepaint250)->Unit(benchmark::kMicrosecond);

void BM_TextWidth(benchmark::State& state)
{
    ImageSurface s;
    SetUpLabel(s);
    s.setFontSize(10);
    const QString t = QStringLiteral("1234567890");
    for (auto _ : state)
        benchmark::DoNotOptimize(s.textWidth(t));
}
BENCHMARK(BM_TextWidth);

} // namespace

int main(int argc, char** argv)
{
    return benchsupport::RunBenchmarks<QGuiApplication>(argc, argv);
}
