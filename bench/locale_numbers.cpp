// Typed-number parsing and "0.00" formatting, which run on every read-out and key stroke.
#include "platform/modPublicFunctions.h"
#include "platform/LocaleServices.h"

#include <benchmark/benchmark.h>

static void BM_ParseNumber(benchmark::State& state)
{
    ScopedLocale de(QLocale(QLocale::German, QLocale::Germany));
    const QString texts[] = {QStringLiteral("1.234,56"), QStringLiteral(" 12,5 "), QStringLiteral("12.5"),
                             QStringLiteral("-0,75e2"), QStringLiteral("abc")};
    for (auto _ : state)
        for (const QString& t : texts) benchmark::DoNotOptimize(ParseNumber(t));
    state.SetItemsProcessed(state.iterations() * 5);
}
BENCHMARK(BM_ParseNumber);

static void BM_FormatFixed(benchmark::State& state)
{
    ScopedLocale us(QLocale(QLocale::English, QLocale::UnitedStates));
    double v = 0.125;
    for (auto _ : state) {
        benchmark::DoNotOptimize(FormatFixed(v, 2));
        v += 0.37;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FormatFixed);

BENCHMARK_MAIN();
