// Starts Zindara, waits for its main window to settle, then clicks through it with XTest
// as a user would, RUNS rounds after one to warm up: each click is timed from the moment
// it is sent to the last drawing the X server does into the program's windows before
// 50 ms without any. Dialogs it opens are closed with Escape, and what a click changed is
// clicked back, so that every round starts from the same window. Prints the median and
// the 90th percentile of each interaction against one frame at 60 Hz.
// The places come from the main window's fixed layout, from the window's corner that the
// X server gives; with no window manager nothing moves the window while it runs.
//   interaction_watch RUNS PROGRAM [ARGUMENT...]
#include "bench/x_watch.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <set>
#include <string>
#include <vector>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

namespace {

using namespace x_watch;

constexpr Microseconds Quiet = 50'000;       // no drawing for this long: settled
constexpr Microseconds StartQuiet = 500'000; // the start, with the journal opened after it
constexpr Microseconds StartTimeout = 10'000'000;
constexpr Microseconds Timeout = 3'000'000; // for an interaction to draw and settle
constexpr double FrameMs = 1000.0 / 60.0;

struct Point {
    int x;
    int y;
};

// Places in the main window: inside each control, on a radio button's caption near its
// circle.
constexpr Point ConceiveButton{24 + 8 + 24, 405 + 12 + 8};
constexpr Point AvoidButton{24 + 88 + 24, 405 + 12 + 8};
constexpr Point NextMonthArrow{200 + 11, 232 + 12};
constexpr Point PreviousMonthArrow{24 + 12, 232 + 12};
constexpr Point ListButton{128 + 48, 200 + 12};
constexpr Point SettingsButton{24 + 48, 200 + 12};
constexpr Point HistoryButton{408 + 52, 1 + 11};
constexpr xcb_rectangle_t Mascot{8, 8, 50, 41};
constexpr int NarrowWidth = 260;
constexpr int WideWidth = 555;

// The middle of day `day` of this month in the calendar, a grid of 7 rows, the day names
// and six weeks from Sunday, over 201 by 115 pixels at (24, 256).
Point dayCell(int day) {
    const std::time_t clock = std::time(nullptr);
    std::tm today{};
    localtime_r(&clock, &today);
    const int leading = ((today.tm_wday - (today.tm_mday - 1)) % 7 + 7) % 7;
    const int index = leading + day - 1;
    const int row = 1 + index / 7;
    const int column = index % 7;
    return {24 + (column * 202 + 101) / 7, 256 + (row * 116 + 58) / 7};
}

int dayOfMonth() {
    const std::time_t clock = std::time(nullptr);
    std::tm today{};
    localtime_r(&clock, &today);
    return today.tm_mday;
}

class Session {
public:
    explicit Session(char* argv[])
        : m_root(connect(m_x))
        , m_drawing(m_x, m_root) {
        const xcb_query_extension_reply_t* test = xcb_get_extension_data(m_x, &xcb_test_id);
        if (!test || !test->present)
            fail("the display has no XTEST extension");
        const xcb_setup_t* setup = xcb_get_setup(m_x);
        const xcb_screen_t* screen = xcb_setup_roots_iterator(setup).data;
        m_away = {screen->width_in_pixels - 1, screen->height_in_pixels - 1};
        m_escape = keycodeOf(0xff1b);
        m_child = start(argv);
        m_drawing.follow(m_child.pid);
    }

    ~Session() {
        end(m_child);
        xcb_disconnect(m_x);
    }

    // Waits for the start to settle and finds the main window, the first drawn into.
    void awaitStart() {
        if (settle(m_child.exec, StartQuiet, StartTimeout) < 0)
            fail("the program did not settle after its start");
        const auto place = owned(xcb_translate_coordinates_reply(
            m_x, xcb_translate_coordinates(m_x, m_main, m_root, 0, 0), nullptr));
        if (!place)
            fail("the main window is gone");
        m_origin = {place->dst_x, place->dst_y};
    }

    // Clicks at a place of the main window; gives the time to the settled drawing, or -1
    // when nothing was drawn or the drawing did not settle.
    Microseconds click(Point place) {
        pointAt({m_origin.x + place.x, m_origin.y + place.y});
        const Microseconds sent = now();
        fake(XCB_BUTTON_PRESS, 1, {});
        fake(XCB_BUTTON_RELEASE, 1, {});
        xcb_flush(m_x);
        const Microseconds settled = settle(sent, Quiet, Timeout);
        // Away, so that no tooltip comes up over the next click.
        pointAt(m_away);
        return settled;
    }

    void pressEscape() {
        const Microseconds sent = now();
        fake(XCB_KEY_PRESS, m_escape, {});
        fake(XCB_KEY_RELEASE, m_escape, {});
        xcb_flush(m_x);
        settle(sent, Quiet, Timeout);
    }

    int mainWidth() {
        const auto geometry =
            owned(xcb_get_geometry_reply(m_x, xcb_get_geometry(m_x, m_main), nullptr));
        return geometry ? geometry->width : 0;
    }

    std::size_t shownWindows() const { return m_shown.size(); }

private:
    void fake(std::uint8_t type, std::uint8_t detail, Point place) {
        xcb_test_fake_input(m_x, type, detail, XCB_CURRENT_TIME, m_root,
                            static_cast<std::int16_t>(place.x), static_cast<std::int16_t>(place.y),
                            0);
    }

    // Moves the pointer and waits for what it hovers to be drawn.
    void pointAt(Point place) {
        const Microseconds sent = now();
        fake(XCB_MOTION_NOTIFY, 0, place);
        xcb_flush(m_x);
        settle(sent, Quiet, Timeout, false);
    }

    // Waits, from `sent` on, for drawing followed by `quiet` without any; gives the time
    // from `sent` to the last drawing, 0 when none was drawn and none was `needed`, or -1.
    Microseconds settle(Microseconds sent, Microseconds quiet, Microseconds timeout,
                        bool needed = true) {
        for (;;) {
            const bool drawn = m_lastDrawn >= sent;
            const Microseconds wake =
                !drawn && needed ? sent + timeout : std::max(m_lastDrawn, sent) + quiet;
            if (now() >= wake)
                break;
            if (now() >= sent + timeout)
                return -1;
            take(std::min(wake, sent + timeout));
        }
        if (m_lastDrawn < sent)
            return needed ? -1 : 0;
        return m_lastDrawn - sent;
    }

    // Takes in the display's events until `until`.
    void take(Microseconds until) {
        const Microseconds left = until - now();
        pollfd ready[2] = {{xcb_get_file_descriptor(m_x), POLLIN, 0}, {m_child.exitFd, POLLIN, 0}};
        const timespec wait{left / 1'000'000, (left % 1'000'000) * 1000};
        if (left > 0 && ppoll(ready, 2, &wait, nullptr) > 0 && (ready[1].revents & POLLIN))
            fail("the program ended");
        while (xcb_generic_event_t* event = xcb_poll_for_event(m_x)) {
            const Microseconds seen = now();
            if (const xcb_damage_notify_event_t* drawn = m_drawing.take(event)) {
                if (!m_main)
                    m_main = drawn->drawable;
                if (drawn->drawable != m_main || !inMascot(drawn->area))
                    m_lastDrawn = seen;
            }
            const std::uint8_t type = event->response_type & 0x7f;
            if (type == XCB_MAP_NOTIFY) {
                const auto* mapped = reinterpret_cast<xcb_map_notify_event_t*>(event);
                if (m_drawing.isProgram(mapped->window))
                    m_shown.insert(mapped->window);
            } else if (type == XCB_UNMAP_NOTIFY) {
                m_shown.erase(reinterpret_cast<xcb_unmap_notify_event_t*>(event)->window);
            } else if (type == XCB_DESTROY_NOTIFY) {
                m_shown.erase(reinterpret_cast<xcb_destroy_notify_event_t*>(event)->window);
            }
            std::free(event);
        }
        if (xcb_connection_has_error(m_x))
            fail("lost the display");
    }

    // The mascot flutters on a fertile day, on its own timer, whatever the click was.
    static bool inMascot(const xcb_rectangle_t& area) {
        return area.x >= Mascot.x && area.y >= Mascot.y &&
               area.x + area.width <= Mascot.x + Mascot.width &&
               area.y + area.height <= Mascot.y + Mascot.height;
    }

    std::uint8_t keycodeOf(xcb_keysym_t keysym) {
        const xcb_setup_t* setup = xcb_get_setup(m_x);
        const int count = setup->max_keycode - setup->min_keycode + 1;
        const auto mapping = owned(xcb_get_keyboard_mapping_reply(
            m_x,
            xcb_get_keyboard_mapping(m_x, setup->min_keycode, static_cast<std::uint8_t>(count)),
            nullptr));
        if (!mapping)
            fail("no keyboard mapping");
        const xcb_keysym_t* keysyms = xcb_get_keyboard_mapping_keysyms(mapping.get());
        const int perKey = mapping->keysyms_per_keycode;
        for (int key = 0; key < count; ++key)
            for (int k = 0; k < perKey; ++k)
                if (keysyms[key * perKey + k] == keysym)
                    return static_cast<std::uint8_t>(setup->min_keycode + key);
        fail("no key for Escape");
    }

    xcb_connection_t* m_x = nullptr;
    xcb_window_t m_root;
    ProgramDrawing m_drawing;
    Child m_child;
    Point m_away{};
    Point m_origin{};
    std::uint8_t m_escape = 0;
    xcb_window_t m_main = XCB_WINDOW_NONE;
    Microseconds m_lastDrawn = 0;
    std::set<xcb_window_t> m_shown;
};

struct Interaction {
    const char* name;
    std::vector<double> ms;
    int failed = 0;

    void add(Microseconds settled) {
        if (settled < 0)
            ++failed;
        else
            ms.push_back(x_watch::ms(settled));
    }
};

// The nearest-rank percentile of sorted figures.
double percentile(const std::vector<double>& sorted, double share) {
    const auto rank = static_cast<std::size_t>(std::ceil(share * double(sorted.size())));
    return sorted[std::max<std::size_t>(rank, 1) - 1];
}

void check(bool holds, const char* what) {
    if (!holds)
        fail(what);
}

} // namespace

int main(int argc, char* argv[]) {
    const int runs = argc >= 3 ? std::atoi(argv[1]) : 0;
    if (runs < 1) {
        std::fprintf(stderr, "usage: interaction_watch RUNS PROGRAM [ARGUMENT...]\n");
        return 2;
    }
    Session session(argv + 2);
    session.awaitStart();

    Interaction goalAvoid{"goal: Avoid pregnancy", {}};
    Interaction goalConceive{"goal: Conceive", {}};
    Interaction dayClick{"day click", {}};
    Interaction nextMonth{"month step: next", {}};
    Interaction previousMonth{"month step: previous", {}};
    Interaction listOpen{"list toggle: open", {}};
    Interaction listClose{"list toggle: close", {}};
    Interaction history{"History window (60 dates)", {}};
    Interaction settings{"settings dialog", {}};
    // Today and the day before or after.
    const int today = dayOfMonth();
    const Point otherDay = dayCell(today > 1 ? today - 1 : today + 1);
    const Point todayCell = dayCell(today);

    for (int round = 0; round <= runs; ++round) {
        // The first round warms up, and loads what the program loads at first use.
        const bool counted = round > 0;
        const auto measure = [counted](Interaction& interaction, Microseconds settled) {
            if (counted)
                interaction.add(settled);
        };
        measure(nextMonth, session.click(NextMonthArrow));
        measure(previousMonth, session.click(PreviousMonthArrow));
        measure(dayClick, session.click(otherDay));
        measure(dayClick, session.click(todayCell));
        measure(goalAvoid, session.click(AvoidButton));
        measure(goalConceive, session.click(ConceiveButton));

        measure(listOpen, session.click(ListButton));
        check(session.mainWidth() == WideWidth, "the list did not open");
        measure(history, session.click(HistoryButton));
        check(session.shownWindows() == 2, "the History window did not open");
        session.pressEscape();
        check(session.shownWindows() == 1, "the History window did not close");
        measure(listClose, session.click(ListButton));
        check(session.mainWidth() == NarrowWidth, "the list did not close");

        measure(settings, session.click(SettingsButton));
        check(session.shownWindows() == 2, "the settings dialog did not open");
        session.pressEscape();
        check(session.shownWindows() == 1, "the settings dialog did not close");
    }

    std::printf("real click (XTest) to the last drawing before %.0f ms without any; %d runs "
                "after one to warm up\n",
                ms(Quiet), runs);
    std::printf("  %-28s %6s %10s %10s   %s\n", "interaction", "clicks", "median", "90%",
                "median within a frame (16.7 ms)");
    for (Interaction* interaction : {&goalAvoid, &goalConceive, &dayClick, &nextMonth,
                                     &previousMonth, &listOpen, &listClose, &settings, &history}) {
        std::vector<double>& figures = interaction->ms;
        std::sort(figures.begin(), figures.end());
        std::printf("  %-28s %6zu", interaction->name, figures.size());
        if (figures.empty())
            std::printf(" %10s %10s   -", "-", "-");
        else
            std::printf(" %7.1f ms %7.1f ms   %s", percentile(figures, 0.5),
                        percentile(figures, 0.9),
                        percentile(figures, 0.5) <= FrameMs ? "yes" : "no");
        if (interaction->failed)
            std::printf("   (%d drew nothing or did not settle)", interaction->failed);
        std::printf("\n");
    }
    return 0;
}
