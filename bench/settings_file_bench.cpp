// Loading the settings file: a realistic one, one at the size bound in the shapes that
// cost the reader most, and ones beyond the bound, which are refused without being read.
// Each reports, beside the time, the memory one load takes at its peak beyond what the
// process held before (peak_MiB, from the kernel's high-water mark).
#include "bench/run_benchmarks.h"
#include "engine/clock.h"
#include "engine/error.h"
#include "engine/profile_file.h"
#include "engine/settings_file.h"

#include <benchmark/benchmark.h>
#include <functional>
#include <malloc.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// A settings file as the program and a hand edit leave it.
const QByteArray RealisticFile = "; Zindara settings\r\n"
                                 "[LAST_MENSTRUATION]\r\n"
                                 "MDate=3/1/2010\r\n"
                                 "MDateLocale=en\r\n"
                                 "\r\n"
                                 "[CYCLE]\r\n"
                                 "menses=5\r\n"
                                 "period=28\r\n"
                                 "luteal_phase=14\r\n"
                                 "\r\n"
                                 "[GOAL]\r\n"
                                 "pregnant=false\r\n";

// A size in kibibytes from /proc/self/status, such as VmRSS or VmHWM.
qint64 statusKiB(const char* field) {
    QFile status(u"/proc/self/status"_s);
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (QByteArray line; !(line = status.readLine()).isEmpty();) {
        if (line.startsWith(field))
            return line.mid(qstrlen(field)).trimmed().split(' ').value(0).toLongLong();
    }
    return 0;
}

// The memory `load` takes at its peak beyond what the process holds before it, in MiB.
double peakMiB(const std::function<void()>& load) {
    // Memory freed earlier, laying out the file for one, would otherwise be reused unseen.
    ::malloc_trim(0);
    QFile clear(u"/proc/self/clear_refs"_s);
    // Writing 5 resets the high-water mark to what the process holds now.
    if (!clear.open(QIODevice::WriteOnly) || clear.write("5") != 1)
        return -1;
    clear.close();
    const qint64 before = statusKiB("VmRSS:");
    load();
    return double(statusKiB("VmHWM:") - before) / 1024;
}

// Loads the settings file that `make` lays at the path, again and again; a load that the
// file's size refuses counts as done.
void loadBench(benchmark::State& state, const std::function<bool(const QString&)>& make) {
    const QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(SettingsFile::FileName);
    if (!make(path)) {
        state.SkipWithError("cannot lay out the settings file");
        return;
    }
    const SystemClock clock;
    const SettingsFile settingsFile(path, clock);
    bool refused = false;
    const auto load = [&] {
        CycleSettings settings;
        try {
            settings.MDate = SettingsFile::ConvertDate(settingsFile.LoadSettings(settings));
        } catch (const Error&) {
            refused = true;
        }
        benchmark::DoNotOptimize(settings);
    };
    state.counters["peak_MiB"] = peakMiB(load);
    for (auto _ : state)
        load();
    state.counters["refused"] = refused;
    state.SetBytesProcessed(state.iterations() * QFileInfo(path).size());
}

bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The keys after `filler`, so that every one of them is looked for through all of it.
QByteArray atTheBound(const QByteArray& head, const QByteArray& line) {
    const qint64 room = ProfileFile::SizeLimit - RealisticFile.size() - head.size();
    QByteArray bytes = head;
    bytes.reserve(ProfileFile::SizeLimit);
    while (bytes.size() + line.size() <= head.size() + room)
        bytes += line;
    bytes += QByteArray(head.size() + room - bytes.size(), '\n');
    return bytes + RealisticFile;
}

void loadRealisticFile(benchmark::State& state) {
    loadBench(state, [](const QString& path) { return writeFile(path, RealisticFile); });
}
BENCHMARK(loadRealisticFile);

// 4 MiB of blank lines before the keys.
void loadBlankLinesAtTheBound(benchmark::State& state) {
    loadBench(state, [](const QString& path) { return writeFile(path, atTheBound({}, "\n")); });
}
BENCHMARK(loadBlankLinesAtTheBound)->Unit(benchmark::kMillisecond);

// Other keys fill the section the program's keys are in, so each line is a key compared.
void loadForeignKeysAtTheBound(benchmark::State& state) {
    loadBench(state, [](const QString& path) {
        return writeFile(path, atTheBound("[CYCLE]\n", "x=1\n"));
    });
}
BENCHMARK(loadForeignKeysAtTheBound)->Unit(benchmark::kMillisecond);

// One comment line of 4 MiB.
void loadOneLongLineAtTheBound(benchmark::State& state) {
    loadBench(state, [](const QString& path) {
        return writeFile(path,
                         "; " + QByteArray(ProfileFile::SizeLimit - 3 - RealisticFile.size(), 'x') +
                             "\n" + RealisticFile);
    });
}
BENCHMARK(loadOneLongLineAtTheBound)->Unit(benchmark::kMillisecond);

// The same as UTF-16, which is read through one conversion.
void loadUtf16AtTheBound(benchmark::State& state) {
    loadBench(state, [](const QString& path) {
        const QString text = QString::fromUtf8(atTheBound({}, "\n"));
        return writeFile(path, "\xff\xfe" + QByteArray(reinterpret_cast<const char*>(text.utf16()),
                                                       2 * text.size())
                                                .first(ProfileFile::SizeLimit - 2));
    });
}
BENCHMARK(loadUtf16AtTheBound)->Unit(benchmark::kMillisecond);

// One byte beyond the bound: refused without being read.
void loadOneByteBeyondTheBound(benchmark::State& state) {
    loadBench(state,
              [](const QString& path) { return writeFile(path, atTheBound({}, "\n") + "\n"); });
}
BENCHMARK(loadOneByteBeyondTheBound);

// Three gigabytes of holes, as a sparse file: refused without being read.
void loadThreeGigabytes(benchmark::State& state) {
    loadBench(state, [](const QString& path) {
        return writeFile(path, RealisticFile) &&
               ::truncate(QFile::encodeName(path).constData(), 3LL << 30) == 0;
    });
}
BENCHMARK(loadThreeGigabytes);

// A link to /dev/zero, which never ends: never opened.
void loadLinkToAnEndlessDevice(benchmark::State& state) {
    loadBench(state, [](const QString& path) { return QFile::link(u"/dev/zero"_s, path); });
}
BENCHMARK(loadLinkToAnEndlessDevice);

// One write, the lock and the atomic replacement included.
void writeGoalToARealisticFile(benchmark::State& state) {
    const QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(SettingsFile::FileName);
    if (!writeFile(path, RealisticFile)) {
        state.SkipWithError("cannot write the settings file");
        return;
    }
    const SystemClock clock;
    const SettingsFile settingsFile(path, clock);
    bool conceive = false;
    for (auto _ : state)
        settingsFile.WriteGoal(conceive = !conceive);
}
BENCHMARK(writeGoalToARealisticFile);

} // namespace

int main(int argc, char** argv) {
    return runBenchmarks(argc, argv);
}
