// Starts a program and watches, from its exec on, what the X server draws into the
// program's windows, with no code inside the program: the first pixels, and the settled
// frame, the last drawing that 100 ms without any follow. Then it reads the program's CPU
// time and memory, ends it with SIGTERM and prints one line of key=value figures, or a
// line `dropped=REASON` and exit status 1 when the run shows nothing to measure.
// The program's windows are the new top-level windows whose _NET_WM_PID names it, as Qt
// sets it; a window manager's frames and other programs' drawing do not count.
//   damage_watch PROGRAM [ARGUMENT...]
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <fstream>
#include <map>
#include <memory>
#include <poll.h>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>

namespace {

using Microseconds = std::int64_t;

constexpr Microseconds Quiet = 100'000;     // no drawing for this long: the frame has settled
constexpr Microseconds Timeout = 5'000'000; // from exec, for the first pixels and the settling
constexpr int ExitGraceMs = 5000;           // for the program to end after SIGTERM

Microseconds now() {
    timespec time{};
    clock_gettime(CLOCK_MONOTONIC, &time);
    return Microseconds(time.tv_sec) * 1'000'000 + time.tv_nsec / 1000;
}

[[noreturn]] void fail(const char* what) {
    std::fprintf(stderr, "damage_watch: %s\n", what);
    std::exit(2);
}

template <typename Reply> using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

template <typename Reply> Owned<Reply> owned(Reply* reply) {
    return Owned<Reply>(reply, &std::free);
}

xcb_atom_t atom(xcb_connection_t* x, const char* name) {
    const auto reply = owned(xcb_intern_atom_reply(
        x, xcb_intern_atom(x, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// The process a window says it belongs to, or 0.
std::uint32_t windowPid(xcb_connection_t* x, xcb_window_t window, xcb_atom_t pidAtom) {
    const auto reply = owned(xcb_get_property_reply(
        x, xcb_get_property(x, 0, window, pidAtom, XCB_ATOM_CARDINAL, 0, 1), nullptr));
    if (!reply || xcb_get_property_value_length(reply.get()) != 4)
        return 0;
    return *static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
}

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

struct Child {
    pid_t pid = 0;
    int exitFd = -1;       // a pidfd: readable once the program has ended
    Microseconds exec = 0; // the moment just before its exec
};

// The program started with its standard output on our standard error, so that our
// figures stay alone on standard output.
Child start(char* argv[]) {
    int pipeFds[2];
    if (pipe2(pipeFds, O_CLOEXEC) != 0)
        fail("no pipe");
    const pid_t pid = fork();
    if (pid < 0)
        fail("no fork");
    if (pid == 0) {
        dup2(STDERR_FILENO, STDOUT_FILENO);
        const Microseconds exec = now();
        (void)!write(pipeFds[1], &exec, sizeof exec);
        execvp(argv[0], argv);
        const int error = errno;
        (void)!write(pipeFds[1], &error, sizeof error);
        _exit(127);
    }
    close(pipeFds[1]);
    Child child{pid, static_cast<int>(syscall(SYS_pidfd_open, pid, 0)), 0};
    if (child.exitFd < 0)
        fail("no pidfd");
    // The pipe closes with the exec; anything after the moment is the exec's error.
    int error = 0;
    if (read(pipeFds[0], &child.exec, sizeof child.exec) != sizeof child.exec ||
        read(pipeFds[0], &error, sizeof error) != 0) {
        std::fprintf(stderr, "damage_watch: cannot run %s: %s\n", argv[0], std::strerror(error));
        std::exit(2);
    }
    close(pipeFds[0]);
    return child;
}

// Ends the program: SIGTERM, then SIGKILL when it does not end in time. Gives its usage.
rusage end(const Child& child) {
    kill(child.pid, SIGTERM);
    pollfd exited{child.exitFd, POLLIN, 0};
    if (poll(&exited, 1, ExitGraceMs) == 0)
        kill(child.pid, SIGKILL);
    rusage usage{};
    int status = 0;
    wait4(child.pid, &status, 0, &usage);
    return usage;
}

int dropped(const Child& child, const char* reason) {
    std::printf("dropped=%s\n", reason);
    end(child);
    return 1;
}

double ms(Microseconds duration) {
    return static_cast<double>(duration) / 1000.0;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: damage_watch PROGRAM [ARGUMENT...]\n");
        return 2;
    }
    int screenNumber = 0;
    xcb_connection_t* x = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(x))
        fail("cannot open the display");
    fcntl(xcb_get_file_descriptor(x), F_SETFD, FD_CLOEXEC);
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(x));
    for (int k = 0; k < screenNumber; ++k)
        xcb_screen_next(&screens);
    const xcb_window_t root = screens.data->root;

    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(x, &xcb_damage_id);
    if (!damage || !damage->present)
        fail("the display has no DAMAGE extension");
    owned(xcb_damage_query_version_reply(
        x, xcb_damage_query_version(x, XCB_DAMAGE_MAJOR_VERSION, XCB_DAMAGE_MINOR_VERSION),
        nullptr));
    const xcb_atom_t pidAtom = atom(x, "_NET_WM_PID");
    // Every new top-level window is watched from its creation on; the round trip makes
    // sure that holds before the program starts.
    const std::uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    owned(xcb_request_check(
        x, xcb_change_window_attributes_checked(x, root, XCB_CW_EVENT_MASK, &events)));

    const Child child = start(argv + 1);
    const std::uint8_t damageNotify = damage->first_event + XCB_DAMAGE_NOTIFY;
    // Each watched window, and whether it is the program's: unknown until it is drawn into,
    // as its process is named by then.
    enum class Owner { Unknown, Program, Other };
    std::map<xcb_window_t, Owner> windows;
    Microseconds first = 0;
    Microseconds last = 0;
    long rectangles = 0;
    const Microseconds deadline = child.exec + Timeout;
    for (;;) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(x)) {
            const Microseconds seen = now();
            const std::uint8_t type = event->response_type & 0x7f;
            if (type == XCB_CREATE_NOTIFY) {
                const auto* created = reinterpret_cast<xcb_create_notify_event_t*>(event);
                if (created->parent == root) {
                    xcb_damage_create(x, xcb_generate_id(x), created->window,
                                      XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
                    xcb_flush(x);
                    windows[created->window] = Owner::Unknown;
                }
            } else if (type == damageNotify) {
                const auto* drawn = reinterpret_cast<xcb_damage_notify_event_t*>(event);
                Owner& owner = windows[drawn->drawable];
                if (owner == Owner::Unknown)
                    owner = windowPid(x, drawn->drawable, pidAtom) == std::uint32_t(child.pid)
                                ? Owner::Program
                                : Owner::Other;
                if (owner == Owner::Program) {
                    if (first == 0)
                        first = seen;
                    last = seen;
                    ++rectangles;
                }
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
