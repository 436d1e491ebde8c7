// A second running copy of the program's settings-file writers, for the tests of locking
// and of kills. Writes the settings file at PATH again and again and prints what became
// of the writes:
//   settings_writer PATH goal COUNT   the goal, alternately false and true
//   settings_writer PATH date COUNT   the date, a day later each time
//     Before each write the file must still hold the value this program wrote last;
//     prints "lost L refused R" at the end and exits 1 unless both are 0.
//   settings_writer PATH alternate    Apply's four keys, alternately two sets of values,
//     until killed; prints "written" or "refused" after the first write.
//   settings_writer PATH once         the goal once; prints "written" or the error's text,
//     then "peak_MiB M", the most memory the program used.
// With --without-unnamed-files before PATH, the program runs as on a file system that has
// no unnamed files (O_TMPFILE); it exits 77 where it cannot.
#include "engine/clock.h"
#include "engine/error.h"
#include "engine/settings_file.h"
#include "tests/engine/plain_date_writes.h"
#include "tests/support/settings_load.h"

#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <fcntl.h>
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

constexpr auto WithoutUnnamedFiles = u"--without-unnamed-files";

// Makes every open with O_TMPFILE fail as on a file system without unnamed files, for this
// process: a seccomp filter answers them EOPNOTSUPP. glibc opens through openat.
bool refuseUnnamedFiles() {
#if defined(__x86_64__)
    constexpr __u32 Architecture = AUDIT_ARCH_X86_64;
#elif defined(__aarch64__)
    constexpr __u32 Architecture = AUDIT_ARCH_AARCH64;
#else
    constexpr __u32 Architecture = 0;
    return false;
#endif
    sock_filter filter[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, Architecture, 1, 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_openat, 0, 3),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, args[2])),
        BPF_JUMP(BPF_JMP | BPF_JSET | BPF_K, O_TMPFILE & ~O_DIRECTORY, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | EOPNOTSUPP),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    const sock_fprog program{static_cast<unsigned short>(std::size(filter)), filter};
    if (::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 ||
        ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) != 0)
        return false;
    const int probe = ::open(".", O_TMPFILE | O_WRONLY, 0600);
    if (probe >= 0)
        ::close(probe);
    return probe < 0 && errno == EOPNOTSUPP;
}

// A write that reads without end is to fail here, not to take the machine's memory. The
// sanitizers reserve terabytes of address space, so under them it goes without a limit.
void limitMemory() {
#ifndef ZINDARA_SANITIZED
    const rlimit limit{rlim_t(2) << 30, rlim_t(2) << 30};
    ::setrlimit(RLIMIT_AS, &limit);
#endif
}

// This program's own peak, since its start: getrusage() would count the memory of the
// process it was forked from as well.
long peakMemoryMiB() {
    QFile status(u"/proc/self/status"_s);
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (QByteArray line; !(line = status.readLine()).isEmpty();) {
        if (line.startsWith("VmHWM:"))
            return line.sliced(6).trimmed().split(' ').value(0).toLong() / 1024;
    }
    return -1;
}

int writeOnce(const SettingsFile& file) {
    limitMemory();
    try {
        file.WriteGoal(false);
        std::printf("written\n");
    } catch (const Error& error) {
        std::printf("%s\n", error.what());
    }
    std::printf("peak_MiB %ld\n", peakMemoryMiB());
    return 0;
}

const QDate FirstDate(2010, 1, 1);

struct Tally {
    int lost = 0;
    int refused = 0;
};

// The value this program wrote last, as the file holds it now.
int storedValue(const SettingsFile& file, bool goal) {
    CycleSettings settings;
    loadSettings(file, settings);
    return goal ? int(settings.GoalConceive) : int(FirstDate.daysTo(settings.MDate.date()));
}

Tally writeRepeatedly(const SettingsFile& file, bool goal, int count) {
    Tally tally;
    int last = -1; // nothing written yet
    for (int i = 0; i <= count; ++i) {
        if (last >= 0 && storedValue(file, goal) != last)
            ++tally.lost;
        if (i == count)
            break;
        const int value = goal ? i % 2 : i;
        try {
            if (goal)
                file.WriteGoal(value == 1);
            else
                writeLastMenstruation(file, DateValue::fromDate(FirstDate.addDays(value)));
            last = value;
        } catch (const Error&) {
            ++tally.refused;
        }
    }
    return tally;
}

bool writeParameters(const SettingsFile& file, int round) {
    try {
        if (round % 2 == 0)
            writeCycleParameters(file, DateValue::fromDate(QDate(2010, 3, 1)), {5, 28, 14});
        else
            writeCycleParameters(file, DateValue::fromDate(QDate(2010, 2, 2)), {4, 31, 12});
        return true;
    } catch (const Error&) {
        return false;
    }
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QStringList args = app.arguments();
    if (args.value(1) == WithoutUnnamedFiles) {
        if (!refuseUnnamedFiles()) {
            std::fprintf(stderr, "settings_writer: unnamed files cannot be refused here\n");
            return 77;
        }
        args.removeAt(1);
    }
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: settings_writer [--without-unnamed-files] PATH goal|date "
                             "COUNT | PATH alternate | PATH once\n");
        return 2;
    }
    const SystemClock clock;
    const SettingsFile file(args.at(1), clock);
    if (args.at(2) == u"once")
        return writeOnce(file);
    if (args.at(2) == u"alternate") {
        std::printf(writeParameters(file, 0) ? "written\n" : "refused\n");
        std::fflush(stdout);
        for (int round = 1;; ++round)
            writeParameters(file, round);
    }
    const Tally tally = writeRepeatedly(file, args.at(2) == u"goal", args.value(3).toInt());
    std::printf("lost %d refused %d\n", tally.lost, tally.refused);
    return tally.lost == 0 && tally.refused == 0 ? 0 : 1;
}
