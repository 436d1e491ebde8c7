// What the tools that watch a program through the X server share: the clock, replies that
// free themselves, the drawing into the program's windows, and starting and ending the
// program.
#pragma once

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <map>
#include <memory>
#include <poll.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>

namespace x_watch {

using Microseconds = std::int64_t;

constexpr int ExitGraceMs = 5000; // for the program to end after SIGTERM

inline Microseconds now() {
    timespec time{};
    clock_gettime(CLOCK_MONOTONIC, &time);
    return Microseconds(time.tv_sec) * 1'000'000 + time.tv_nsec / 1000;
}

inline double ms(Microseconds duration) {
    return static_cast<double>(duration) / 1000.0;
}

// The message names the tool as it was called.
[[noreturn]] inline void fail(const char* what) {
    std::fprintf(stderr, "%s: %s\n", program_invocation_short_name, what);
    std::exit(2);
}

template <typename Reply> using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

template <typename Reply> Owned<Reply> owned(Reply* reply) {
    return Owned<Reply>(reply, &std::free);
}

inline xcb_atom_t atom(xcb_connection_t* x, const char* name) {
    const auto reply = owned(xcb_intern_atom_reply(
        x, xcb_intern_atom(x, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// The process a window says it belongs to, or 0.
inline std::uint32_t windowPid(xcb_connection_t* x, xcb_window_t window, xcb_atom_t pidAtom) {
    const auto reply = owned(xcb_get_property_reply(
        x, xcb_get_property(x, 0, window, pidAtom, XCB_ATOM_CARDINAL, 0, 1), nullptr));
    if (!reply || xcb_get_property_value_length(reply.get()) != 4)
        return 0;
    return *static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
}

struct Child {
    pid_t pid = 0;
    int exitFd = -1;       // a pidfd: readable once the program has ended
    Microseconds exec = 0; // the moment just before its exec
};

// The program started with its standard output on our standard error, so that our
// figures stay alone on standard output.
inline Child start(char* argv[]) {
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
        std::fprintf(stderr, "%s: cannot run %s: %s\n", program_invocation_short_name, argv[0],
                     std::strerror(error));
        std::exit(2);
    }
    close(pipeFds[0]);
    return child;
}

// Ends the program: SIGTERM, then SIGKILL when it does not end in time. Gives its usage.
inline rusage end(const Child& child) {
    kill(child.pid, SIGTERM);
    pollfd exited{child.exitFd, POLLIN, 0};
    if (poll(&exited, 1, ExitGraceMs) == 0)
        kill(child.pid, SIGKILL);
    rusage usage{};
    int status = 0;
    wait4(child.pid, &status, 0, &usage);
    return usage;
}

// The first screen's root window of the display that $DISPLAY names, or a failure.
inline xcb_window_t connect(xcb_connection_t*& x) {
    int screenNumber = 0;
    x = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(x))
        fail("cannot open the display");
    fcntl(xcb_get_file_descriptor(x), F_SETFD, FD_CLOEXEC);
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(x));
    for (int k = 0; k < screenNumber; ++k)
        xcb_screen_next(&screens);
    return screens.data->root;
}

// The drawing the X server does into a program's top-level windows. Every new top-level
// window is watched from its creation on, and is the program's once its _NET_WM_PID names
// the program, as Qt sets it; a window manager's frames and other programs' windows do not
// count. Made before the program starts, as the round trip makes sure the watch holds by
// then.
class ProgramDrawing {
public:
    ProgramDrawing(xcb_connection_t* x, xcb_window_t root)
        : m_x(x)
        , m_root(root) {
        const xcb_query_extension_reply_t* damage = xcb_get_extension_data(x, &xcb_damage_id);
        if (!damage || !damage->present)
            fail("the display has no DAMAGE extension");
        owned(xcb_damage_query_version_reply(
            x, xcb_damage_query_version(x, XCB_DAMAGE_MAJOR_VERSION, XCB_DAMAGE_MINOR_VERSION),
            nullptr));
        m_damageNotify = damage->first_event + XCB_DAMAGE_NOTIFY;
        m_pidAtom = atom(x, "_NET_WM_PID");
        const std::uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        owned(xcb_request_check(
            x, xcb_change_window_attributes_checked(x, root, XCB_CW_EVENT_MASK, &events)));
    }

    void follow(pid_t pid) { m_pid = std::uint32_t(pid); }

    // Takes in an event of the display: gives the drawing it reports into one of the
    // program's windows, or null.
    const xcb_damage_notify_event_t* take(const xcb_generic_event_t* event) {
        const std::uint8_t type = event->response_type & 0x7f;
        if (type == XCB_CREATE_NOTIFY) {
            const auto* created = reinterpret_cast<const xcb_create_notify_event_t*>(event);
            if (created->parent == m_root) {
                xcb_damage_create(m_x, xcb_generate_id(m_x), created->window,
                                  XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
                xcb_flush(m_x);
                m_windows[created->window] = Owner::Unknown;
            }
        } else if (type == m_damageNotify) {
            const auto* drawn = reinterpret_cast<const xcb_damage_notify_event_t*>(event);
            if (isProgram(drawn->drawable))
                return drawn;
        }
        return nullptr;
    }

    // Whether a watched window is the program's; asked first once it is drawn into or
    // shown, as its process is named by then.
    bool isProgram(xcb_window_t window) {
        const auto found = m_windows.find(window);
        if (found == m_windows.end())
            return false;
        if (found->second == Owner::Unknown)
            found->second =
                windowPid(m_x, window, m_pidAtom) == m_pid ? Owner::Program : Owner::Other;
        return found->second == Owner::Program;
    }

private:
    enum class Owner { Unknown, Program, Other };
    xcb_connection_t* m_x;
    xcb_window_t m_root;
    std::uint8_t m_damageNotify = 0;
    xcb_atom_t m_pidAtom = XCB_ATOM_NONE;
    std::uint32_t m_pid = 0;
    std::map<xcb_window_t, Owner> m_windows;
};

} // namespace x_watch
