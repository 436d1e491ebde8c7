// Starts a program and watches, from its exec on, what the X server draws into the
// program's windows, with no code inside the program: the first pixels, and the settled
// frame, the last drawing that 100 ms without any follow. Then it reads the program's CPU
// time and memory, ends it with SIGTERM and prints one line of key=value figures, or a
// line `dropped=REASON` and exit status 1 when the run shows nothing to measure.
// The program's windows are the new top-level windows whose _NET_WM_PID names it, as Qt
// sets it; a window manager's frames and other programs' drawing do not count.
//   damage_watch PROGRAM [ARGUMENT...]
#include "bench/x_watch.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <dirent.h>
#include <fstream>
#include <map>
#include <poll.h>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <xcb/xcb.h>

namespace {

using namespace x_watch;

constexpr Microseconds Quiet = 100'000;     // no drawing for this long: the frame has settled
constexpr Microseconds Timeout = 5'000'000; // from exec, for the first pixels and the settling

// From /proc/<pid>/smaps_rollup. Private_Clean counts the pages of files that no other
// process maps at the moment, such as Qt's libraries while no other Qt program runs;
// Private_Dirty is the program's own whatever else runs.
struct Memory {
    long pssKib = -1;
    long privateCleanKib = -1;
    long privateDirtyKib = -1;
};

Memory memoryOf(pid_t pid) {
    std::ifstream rollup("/proc/" + std::to_string(pid) + "/smaps_rollup");
    Memory memory;
    const std::map<std::string, long*> fields{{"Pss:", &memory.pssKib},
                                              {"Private_Clean:", &memory.privateCleanKib},
                                              {"Private_Dirty:", &memory.privateDirtyKib}};
    std::string key;
    long kib = 0;
    for (std::string line; std::getline(rollup, line);) {
        std::istringstream(line) >> key >> kib;
        if (const auto field = fields.find(key); field != fields.end())
            *field->second = kib;
    }
    return memory;
}

// The CPU time the program's threads have run so far, from their schedstat, to the
// nanosecond; unlike the usage at its end, without what it does to end. Threads that
// ended already are not counted.
Microseconds cpuSoFar(pid_t pid) {
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    DIR* folder = opendir(tasks.c_str());
    if (!folder)
        return -1;
    std::int64_t nanoseconds = 0;
    while (const dirent* task = readdir(folder)) {
        if (task->d_name[0] == '.')
            continue;
        std::ifstream schedstat(tasks + "/" + task->d_name + "/schedstat");
        std::int64_t onCpu = 0;
        if (schedstat >> onCpu)
            nanoseconds += onCpu;
    }
    closedir(folder);
    return nanoseconds / 1000;
}

int dropped(const Child& child, const char* reason) {
    std::printf("dropped=%s\n", reason);
    end(child);
    return 1;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: damage_watch PROGRAM [ARGUMENT...]\n");
        return 2;
    }
    xcb_connection_t* x = nullptr;
    const xcb_window_t root = connect(x);
    ProgramDrawing drawing(x, root);
    const Child child = start(argv + 1);
    drawing.follow(child.pid);
    Microseconds first = 0;
    Microseconds last = 0;
    long rectangles = 0;
    const Microseconds deadline = child.exec + Timeout;
    for (;;) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(x)) {
            const Microseconds seen = now();
            if (drawing.take(event)) {
                if (first == 0)
                    first = seen;
                last = seen;
                ++rectangles;
            }
            std::free(event);
        }
        if (xcb_connection_has_error(x))
            fail("lost the display");
        const Microseconds wake = last != 0 ? std::min(last + Quiet, deadline) : deadline;
        const Microseconds left = wake - now();
        if (left <= 0)
            break;
        pollfd ready[2] = {{xcb_get_file_descriptor(x), POLLIN, 0}, {child.exitFd, POLLIN, 0}};
        const timespec wait{left / 1'000'000, (left % 1'000'000) * 1000};
        if (ppoll(ready, 2, &wait, nullptr) > 0 && (ready[1].revents & POLLIN))
            return dropped(child, "program_ended_before_settling");
    }
    if (first == 0)
        return dropped(child, "no_damage_in_5s");
    if (now() - last < Quiet)
        return dropped(child, "still_drawing_after_5s");

    const Memory memory = memoryOf(child.pid);
    const Microseconds settledCpu = cpuSoFar(child.pid);
    const rusage usage = end(child);
    const Microseconds cpu =
        Microseconds(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1'000'000 +
        usage.ru_utime.tv_usec + usage.ru_stime.tv_usec;
    std::printf("first_pixels_ms=%.2f settled_ms=%.2f settled_cpu_ms=%.2f cpu_ms=%.2f "
                "peak_rss_kib=%ld pss_kib=%ld private_kib=%ld private_dirty_kib=%ld "
                "rectangles=%ld\n",
                ms(first - child.exec), ms(last - child.exec), ms(settledCpu), ms(cpu),
                usage.ru_maxrss, memory.pssKib, memory.privateCleanKib + memory.privateDirtyKib,
                memory.privateDirtyKib, rectangles);
    xcb_disconnect(x);
    return 0;
}
