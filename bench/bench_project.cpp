// Saving and loading a 2,000-object project: building and parsing the bytes, and the whole
// file write (atomic replace) and read.
#include "app/ProjectFile.h"

#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

ObjectTable Design(int count)
{
    ObjectTable t;
    t.reserve(static_cast<size_t>(count));
    const int16_t kinds[] = {KindText, KindBarcode, KindRectangle, KindDataField, KindLine, KindEllipse};
    for (int i = 0; i < count; ++i) {
        ObjectRecord r;
        r.Kind = kinds[i % 6];
        r.X = static_cast<float>(i % 90);
        r.Y = static_cast<float>(i % 50);
        r.Width = 20.5;
        r.Height = 8.25;
        r.setText(r.Kind == KindBarcode ? QStringLiteral("0360002914") : QStringLiteral("Object number %1 [#SRNO]").arg(i));
        r.Style = static_cast<int16_t>(i % 10);
        r.setFontName(QStringLiteral("Liberation Sans"));
        r.FontSize = 10;
        r.Color = 0x00102030u;
        r.Extra = r.Kind == KindDataField ? 0 : -1;
        t.push_back(r);
    }
    return t;
}

MergeSourceDescription Merge()
{
    MergeSourceDescription m;
    m.Path = QStringLiteral("/srv/data/customers.csv");
    m.ImportType = 1;
    m.FirstRow = 1;
    return m;
}

void BM_BuildProjectBytes(benchmark::State& state)
{
    const ObjectTable design = Design(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(BuildProjectBytes(design, SerialSettings{}, Merge()));
}
BENCHMARK(BM_BuildProjectBytes)->Arg(2000)->Unit(benchmark::kMillisecond);

void BM_ParseProjectBytes(benchmark::State& state)
{
    const QByteArray bytes = BuildProjectBytes(Design(static_cast<int>(state.range(0))), SerialSettings{}, Merge());
    for (auto _ : state) benchmark::DoNotOptimize(ParseProjectBytes(bytes, ProjectLimits{14}));
}
BENCHMARK(BM_ParseProjectBytes)->Arg(2000)->Unit(benchmark::kMillisecond);

void BM_WriteProjectFile(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bench.pmp"));
    const ObjectTable design = Design(static_cast<int>(state.range(0)));
    for (auto _ : state)
        if (!WriteProjectFile(path, design, SerialSettings{}, Merge())) state.SkipWithError("save failed");
}
BENCHMARK(BM_WriteProjectFile)->Arg(2000)->Unit(benchmark::kMillisecond);

void BM_ReadProjectFile(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bench.pmp"));
    WriteProjectFile(path, Design(static_cast<int>(state.range(0))), SerialSettings{}, Merge());
    for (auto _ : state) {
        const ProjectReadResult r = ReadProjectFile(path, ProjectLimits{14});
        if (!r.ok()) state.SkipWithError("load failed");
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_ReadProjectFile)->Arg(2000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
