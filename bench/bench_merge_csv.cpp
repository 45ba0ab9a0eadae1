// Reads a generated comma separated merge file of 1,000,000 records through the merge import
// (which counts the records) and the reading side (every record into gMergeFields), and
// reports records per second and the peak memory of the process.
#include "model/MergeGlobals.h"
#include "merge/MergeSource.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <sys/resource.h>

namespace {

constexpr int kRecords = 1000000;

const QString& CsvPath(int records)
{
    static QTemporaryDir dir;
    static QString path;
    static int made = -1;
    if (made != records) {
        path = dir.path() + QStringLiteral("/merge%1.csv").arg(records);
        QFile f(path);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write("Id,Name,Street,Town,Code\r\n");
        QByteArray chunk;
        for (int i = 0; i < records; ++i) {
            chunk += QByteArray::number(i);
            chunk += ",\"Smith, John ";
            chunk += QByteArray::number(i % 977);
            chunk += "\",12 High Street,Caf\xc3\xa9 Town,";
            chunk += QByteArray::number(100000 + i);
            chunk += "\r\n";
            if (chunk.size() > (1 << 20)) {
                f.write(chunk);
                chunk.clear();
            }
        }
        f.write(chunk);
        made = records;
    }
    return path;
}

double PeakMemoryMiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;   // kilobytes on Linux
}

void BM_MergeCsvCountAndRead(benchmark::State& st)
{
    const int records = int(st.range(0));
    const QString& path = CsvPath(records);
    const double before = PeakMemoryMiB();
    int64_t total = 0;
    for (auto _ : st) {
        MergeState state;
        state.removeQuotes = true;
        state.firstRow = true;   // line 1 names the fields
        if (!ImportTextFile(state, path, true) || state.importRecordCount != records) {
            st.SkipWithError("import failed");
            return;
        }
        OpenMergeSource(state);
        int read = 0;
        while (ReadNextMergeRecord(state)) ++read;
        CloseMergeSource(state);
        if (read != records || !state.readError.isEmpty()) {
            st.SkipWithError("read failed");
            return;
        }
        benchmark::DoNotOptimize(gMergeFields[1].size());
        total += read;
    }
    st.counters["records_per_s"] = benchmark::Counter(double(total), benchmark::Counter::kIsRate);
    st.counters["file_MiB"] = double(QFile(path).size()) / (1024.0 * 1024.0);
    st.counters["peak_rss_MiB"] = PeakMemoryMiB();
    st.counters["rss_growth_MiB"] = PeakMemoryMiB() - before;
}

}   // namespace

// A smaller file first, so that the peak memory of the two can be compared.
BENCHMARK(BM_MergeCsvCountAndRead)->Arg(100000)->Arg(kRecords)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
