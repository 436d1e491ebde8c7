#include "bench/run_benchmarks.h"
#include "engine/clock.h"
#include "engine/cycle_settings.h"
#include "engine/cycle_timeline.h"
#include "engine/prognosis_list.h"
#include "engine/settings_file.h"

#include <benchmark/benchmark.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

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

// A settings file as the program and a hand edit leave it.
const QByteArray RealisticFile = "; Zindara settings\r\n"
                                 "[LAST_MENSTRUATION]\r\n"
                                 "MDate=3/1/2010\r\n"
                                 "\r\n"
                                 "[CYCLE]\r\n"
                                 "menses=5\r\n"
                                 "period=28\r\n"
                                 "luteal_phase=14\r\n"
                                 "\r\n"
                                 "[GOAL]\r\n"
                                 "pregnant=false\r\n";

void loadSettings(benchmark::State& state) {
    const QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(SettingsFile::FileName);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(RealisticFile) != RealisticFile.size()) {
        state.SkipWithError("cannot write the settings file");
        return;
    }
    file.close();
    const SystemClock clock;
    const SettingsFile settingsFile(path, clock);
    CycleSettings settings;
    for (auto _ : state) {
        settingsFile.LoadSettings(settings);
        benchmark::DoNotOptimize(settings);
    }
}
BENCHMARK(loadSettings);

} // namespace

int main(int argc, char** argv) {
    return runBenchmarks(argc, argv);
}
