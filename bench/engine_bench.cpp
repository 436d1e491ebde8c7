#include "bench/run_benchmarks.h"
#include "engine/clock.h"
#include "engine/cycle_settings.h"
#include "engine/cycle_timeline.h"
#include "engine/prognosis_list.h"

#include <benchmark/benchmark.h>

namespace {

CycleSettings defaultSettings() {
    return {DateValue::fromDate(QDate(2010, 3, 1)), 28, 14, 5, false};
}

void rebuildTimeline(benchmark::State& state) {
    const CycleSettings settings = defaultSettings();
    CycleTimeline timeline;
    for (auto _ : state) {
        timeline.rebuild(settings);
        benchmark::DoNotOptimize(timeline.DayCodes.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(rebuildTimeline);

// The longest list: 97 lines.
void buildPrognosisList(benchmark::State& state) {
    CycleTimeline timeline;
    timeline.rebuild(defaultSettings());
    for (auto _ : state)
        benchmark::DoNotOptimize(BuildPrognosisList(timeline));
}
BENCHMARK(buildPrognosisList);

} // namespace

int main(int argc, char** argv) {
    return runBenchmarks(argc, argv);
}
