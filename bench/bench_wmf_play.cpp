// Playing Windows metafiles of different kinds into images of a label's size on the board
// (600 x 300) and on a 1200-dpi printer (2400 x 1200): boxes only, many filled shapes and
// lines, a plain file without the placeable header, and a placeable file whose header box
// does not match the window it sets up (drawn far outside the header's box).
#include "platform/WmfRender.h"
#include "support/MetafileWriter.h"

#include <QByteArray>
#include <benchmark/benchmark.h>


namespace {

using WmfWriter = metafile::Writer;

enum Kind { Boxes, Shapes, Plain, WindowElsewhere };

// Shapes over the window (ox, oy)-(ox + 2000, oy + 1000).
void AddShapes(WmfWriter& w, int ox, int oy, int count)
{
    w.record(0x02FA, {0, 3, 0, 0, 0});                      // CreatePenIndirect: solid, 3 wide
    w.record(0x012D, {0});
    for (int i = 0; i < count; ++i) {
        w.record(0x02FC, {0, (i * 37) & 0xFF, (i * 91) & 0xFF, 0});   // CreateBrushIndirect
        w.record(0x012D, {1});
        w.record(0x01F0, {1});                              // DeleteObject: the brush stays selected until replaced
        const int x = ox + (i * 53) % 1800, y = oy + (i * 29) % 800;
        switch (i % 4) {
        case 0: w.record(0x041B, {y + 200, x + 200, y, x}); break;                           // Rectangle
        case 1: w.record(0x0418, {y + 180, x + 300, y, x}); break;                           // Ellipse
        case 2: w.record(0x0324, {4, x, y, x + 200, y + 40, x + 150, y + 190, x + 10, y + 120}); break;   // Polygon
        default: w.record(0x0325, {3, x, y, x + 190, y + 100, x + 20, y + 180}); break;     // Polyline
        }
    }
}

QByteArray Metafile(Kind kind)
{
    WmfWriter w;
    switch (kind) {
    case Boxes:
        w.record(0x020B, {0, 0});
        w.record(0x020C, {1000, 2000});
        w.record(0x02FA, {5, 0, 0, 0, 0});
        w.record(0x012D, {0});
        w.record(0x02FC, {0, 0x00FF, 0, 0});
        w.record(0x012D, {1});
        w.record(0x041B, {1000, 1000, 0, 0});
        w.record(0x02FC, {0, 0, 0x00FF, 0});
        w.record(0x012D, {2});
        w.record(0x041B, {1000, 2000, 0, 1000});
        w.record(0x0000, {});
        return w.placeable(8, 2000, 1000, 1000);
    case Shapes:
        w.record(0x020B, {0, 0});
        w.record(0x020C, {1000, 2000});
        AddShapes(w, 0, 0, 400);
        w.record(0x0000, {});
        return w.placeable(8, 2000, 1000, 1000);
    case Plain:
        w.record(0x0103, {8});                              // MM_ANISOTROPIC
        w.record(0x020B, {0, 0});
        w.record(0x020C, {1000, 2000});
        AddShapes(w, 0, 0, 400);
        w.record(0x0000, {});
        return w.plain(8);
    case WindowElsewhere:
        w.record(0x020B, {5000, 5000});
        w.record(0x020C, {1000, 2000});
        w.record(0x0103, {8});
        AddShapes(w, 5000, 5000, 400);
        w.record(0x0000, {});
        return w.placeable(8, 1000, 500, 1000);
    }
    return {};
}

void BM_PlayMetafile(benchmark::State& st)
{
    const QByteArray bytes = Metafile(Kind(st.range(0)));
    const QSize size(int(st.range(1)), int(st.range(1)) / 2);
    for (auto _ : st) {
        const QImage image = RenderWmf(bytes, size);
        if (image.isNull()) {
            st.SkipWithError("the metafile did not play");
            return;
        }
        benchmark::DoNotOptimize(image.constBits());
    }
    st.counters["file_KiB"] = double(bytes.size()) / 1024.0;
}

// Reading a metafile's size when it is loaded (a scan and a small play).
void BM_MetafileNaturalSize(benchmark::State& st)
{
    const QByteArray bytes = Metafile(Kind(st.range(0)));
    for (auto _ : st) {
        const auto size = WmfNaturalSize(bytes);
        if (!size) {
            st.SkipWithError("the metafile did not load");
            return;
        }
        benchmark::DoNotOptimize(size->width());
    }
}

}  // namespace

BENCHMARK(BM_PlayMetafile)
    ->ArgNames({"kind", "width"})
    ->ArgsProduct({{Boxes, Shapes, Plain, WindowElsewhere}, {600, 2400}})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MetafileNaturalSize)->ArgName("kind")->DenseRange(Boxes, WindowElsewhere)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
