#!/usr/bin/env python3
"""What a screen reader hears of the real program, read through AT-SPI.

Run by run_with_accessibility_bus.sh, which provides the X server, the D-Bus session
and the accessibility bus. Exits 77 when pyatspi is missing.
usage: screen_reader_test.py PROGRAM
"""

import datetime
import os
import shutil
import subprocess
import sys
import tempfile
import time
import unittest
import warnings

# pyatspi calls functions of libatspi that newer releases renamed.
warnings.filterwarnings("ignore", category=DeprecationWarning)

try:
    import gi

    gi.require_version("Atspi", "2.0")
    import pyatspi
    from gi.repository import GLib
except (ImportError, ValueError) as error:
    print(f"SKIPPED: the screen reader cases did not run: {error} (Debian: python3-pyatspi)",
          file=sys.stderr)
    sys.exit(77)

PROGRAM = None
# How long the program may take to answer; generous, since CI shares its machine.
PATIENCE = 30.0


def pump():
    """Delivers the events that have arrived."""
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def wait_for(condition, what):
    deadline = time.monotonic() + PATIENCE
    while time.monotonic() < deadline:
        pump()
        result = condition()
        if result:
            return result
        time.sleep(0.05)
    raise AssertionError(f"gave up waiting for {what}")


def descendants(accessible):
    for index in range(accessible.childCount):
        child = accessible.getChildAtIndex(index)
        if child is None:
            continue
        yield child
        yield from descendants(child)


def find(root, role, name=None):
    for accessible in descendants(root):
        if accessible.getRole() == role and (name is None or accessible.name == name):
            return accessible
    raise AssertionError(f"no {pyatspi.Role(role)} named {name!r}")


class Program:
    """A copy of the program in a scratch folder with a settings file of the test's own."""

    def __init__(self, executable, last_menstruation):
        self.folder = tempfile.mkdtemp()
        copy = os.path.join(self.folder, "zindara")
        shutil.copy(executable, copy)
        open(os.path.join(self.folder, "zindara.portable"), "w").close()
        with open(os.path.join(self.folder, "Zindara.INI"), "w") as settings:
            day = last_menstruation
            settings.write(f"[LAST_MENSTRUATION]\nMDate={day.month}/{day.day}/{day.year}\n"
                           "[CYCLE]\nmenses=5\nperiod=28\nluteal_phase=14\n"
                           "[GOAL]\npregnant=true\n")
        # Qt takes the locale from these, whatever the system has generated.
        environment = dict(os.environ, LC_ALL="en_US.UTF-8", LANG="en_US.UTF-8")
        self.log = open(os.path.join(self.folder, "program.log"), "w")
        self.process = subprocess.Popen([copy], env=environment, stdout=self.log,
                                        stderr=subprocess.STDOUT)
        self.application = wait_for(self.registered, "the program on the accessibility bus")
        self.window = wait_for(lambda: self.frame("Fertility Calendar"), "the main window")

    def registered(self):
        desktop = pyatspi.Registry.getDesktop(0)
        for index in range(desktop.childCount):
            application = desktop.getChildAtIndex(index)
            if application is not None and application.get_process_id() == self.process.pid:
                return application
        return None

    def frame(self, title):
        for index in range(self.application.childCount):
            window = self.application.getChildAtIndex(index)
            if window is not None and window.name == title:
                return window
        return None

    def key(self, name):
        """Presses a key in the main window, which takes the keyboard first."""
        window = subprocess.run(["xdotool", "search", "--name", "^Fertility Calendar$"],
                                check=True, capture_output=True, text=True).stdout.split()[0]
        subprocess.run(["xdotool", "windowfocus", "--sync", window, "key", name], check=True)

    def end(self):
        self.process.terminate()
        self.process.wait(timeout=PATIENCE)
        self.log.close()
        shutil.rmtree(self.folder)


class Event(tuple):
    """An event as (kind, detail, source), shown with its source's role and name."""

    def __new__(cls, kind, detail, source):
        return super().__new__(cls, (kind, detail, source))

    def __repr__(self):
        kind, detail, source = self
        return f"{kind} {detail} {source.getRoleName()} {source.name!r}"


class EventLog:
    """The focus and description events that reach a screen reader."""

    kinds = ("focus:", "object:state-changed:focused",
             "object:property-change:accessible-description")

    def __init__(self):
        self.events = []
        for kind in self.kinds:
            pyatspi.Registry.registerEventListener(self.record, kind)

    def record(self, event):
        self.events.append(Event(event.type, event.detail1, event.source))

    def take(self):
        taken, self.events = self.events, []
        return taken

    def close(self):
        for kind in self.kinds:
            pyatspi.Registry.deregisterEventListener(self.record, kind)


class ScreenReaderTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.today = datetime.date.today()
        cls.last_menstruation = cls.today.replace(day=1)
        cls.program = Program(PROGRAM, cls.last_menstruation)
        cls.window = cls.program.window
        cls.calendar = find(cls.window, pyatspi.ROLE_TABLE, "Calendar")

    @classmethod
    def tearDownClass(cls):
        cls.program.end()

    def list_words(self):
        """The list's words for each of its days: the line after its date."""
        prognosis = find(self.window, pyatspi.ROLE_LIST, "Prognosis list")
        words = {}
        for row in range(prognosis.childCount):
            line = prognosis.getChildAtIndex(row).name
            # "Wed 01 Jan" and a blank come before the words.
            words[self.last_menstruation + datetime.timedelta(days=row)] = (
                line[11:] if len(line) > 10 else "no prognosis")
        return words

    def day_cells(self):
        for index in range(7, self.calendar.childCount):
            cell = self.calendar.getChildAtIndex(index)
            if cell.name:
                yield datetime.datetime.strptime(cell.name, "%A, %B %d, %Y").date(), cell

    def panel_texts(self):
        return {label.name for label in descendants(self.window)
                if label.getRole() == pyatspi.ROLE_LABEL}

    def press(self, role, name, window=None):
        accessible = find(window or self.window, role, name)
        actions = accessible.queryAction()
        names = [actions.getName(index) for index in range(actions.nActions)]
        self.assertIn("Press", names, name)
        actions.doAction(names.index("Press"))

    def showing_outside(self, window):
        """The controls reported as showing that lie wholly outside their window, where
        nobody sees them; a background the edge cuts through is seen where it is in.
        A screen reader goes no further into what does not show: Qt reports a hidden
        list's lines as showing all the same."""
        frame = window.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        outside = []

        def visit(parent):
            for index in range(parent.childCount):
                accessible = parent.getChildAtIndex(index)
                if accessible is None or not accessible.getState().contains(
                        pyatspi.STATE_SHOWING):
                    continue
                visit(accessible)
                try:
                    box = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
                except NotImplementedError:
                    continue
                if (box.width > 0 and box.height > 0 and
                        (box.x >= frame.x + frame.width or box.y >= frame.y + frame.height
                         or box.x + box.width <= frame.x or box.y + box.height <= frame.y)):
                    outside.append(f"{accessible.getRoleName()} {accessible.name!r} "
                                   f"{box.x},{box.y} {box.width}x{box.height}")

        visit(window)
        return outside

    def choose_mode(self, caption):
        radio = find(self.window, pyatspi.ROLE_RADIO_BUTTON, caption)
        actions = radio.queryAction()
        names = [actions.getName(index) for index in range(actions.nActions)]
        self.assertIn("Toggle", names)
        actions.doAction(names.index("Toggle"))
        wait_for(lambda: radio.getState().contains(pyatspi.STATE_CHECKED), f"{caption} checked")

    def test_day_cells_say_the_lists_words_in_either_display_mode(self):
        words = self.list_words()
        for mode in ("Menstruation", "Fertile days"):
            with self.subTest(mode=mode):
                self.choose_mode(mode)
                said = set()
                for date, cell in self.day_cells():
                    expected = [words.get(date, "no prognosis")]
                    if date == self.today:
                        expected.append("today")
                    if cell.getState().contains(pyatspi.STATE_SELECTED):
                        expected.append("selected")
                    self.assertEqual(cell.description, ", ".join(expected), cell.name)
                    said.add(expected[0])
                # The month holds the last menstruation and the fertile days after it.
                self.assertIn("last menstruation", said)
                self.assertIn("fertile day (girl)", said)

    def test_the_main_window_is_a_frame_and_shows_nothing_beyond_its_edges(self):
        self.assertEqual(self.window.getRole(), pyatspi.ROLE_FRAME)
        list_button = find(self.window, pyatspi.ROLE_PUSH_BUTTON, "Open List ")
        prognosis = find(self.window, pyatspi.ROLE_LIST, "Prognosis list")
        set_date = find(self.window, pyatspi.ROLE_PUSH_BUTTON, "Set a new menstruation date")
        for width in ("narrow", "wide"):
            with self.subTest(width=width):
                self.assertEqual(self.showing_outside(self.window), [])
                # The goal group covers the set-date button in this display mode.
                self.assertFalse(set_date.getState().contains(pyatspi.STATE_SHOWING))
                self.assertEqual(prognosis.getState().contains(pyatspi.STATE_SHOWING),
                                 width == "wide")
                if width == "narrow":
                    list_button.queryAction().doAction(0)
                    wait_for(lambda: prognosis.getState().contains(pyatspi.STATE_SHOWING),
                             "the list panel")
        self.press(pyatspi.ROLE_PUSH_BUTTON, " Close List")
        wait_for(lambda: not prognosis.getState().contains(pyatspi.STATE_SHOWING),
                 "the list panel to close")

    def test_the_settings_dialog_names_its_step_buttons(self):
        self.program.key("alt+s")
        dialog = wait_for(lambda: self.program.frame("Last menstrual cycle's parameters"),
                          "the settings dialog")
        self.assertEqual(dialog.getRole(), pyatspi.ROLE_DIALOG)
        names = {button.name for button in descendants(dialog)
                 if button.getRole() == pyatspi.ROLE_PUSH_BUTTON}
        for quantity in ("menstrual period length", "cycle length", "luteal phase length"):
            for step in ("Increase", "Decrease"):
                self.assertIn(f"{step} {quantity}", names)
        self.assertEqual(self.showing_outside(dialog), [])
        self.press(pyatspi.ROLE_PUSH_BUTTON, " Close", dialog)
        wait_for(lambda: not dialog.getState().contains(pyatspi.STATE_SHOWING),
                 "the dialog to close")

    def test_each_key_moves_the_focus_once_and_brings_the_day_panel_text(self):
        # Shift alone moves nothing; it gives the window the keyboard.
        self.program.key("shift")
        self.calendar.queryComponent().grabFocus()
        wait_for(lambda: self.calendar.getState().contains(pyatspi.STATE_FOCUSED),
                 "the calendar's focus")
        log = EventLog()
        self.addCleanup(log.close)
        # Every key of the sequence moves the selection to another day.
        for key in ("Page_Down", "Right", "Down", "Up", "Left", "End", "Home", "Page_Up",
                    "Page_Down"):
            with self.subTest(key=key):
                log.take()
                self.program.key(key)
                wait_for(lambda: any(kind == "focus:" for kind, _, _ in log.events),
                         f"a focus event after {key}")
                # A round trip to the program: what it sent before its answer is here.
                self.assertTrue(self.calendar.getState().contains(pyatspi.STATE_FOCUSED))
                pump()
                events = log.take()
                focused = [source for kind, _, source in events if kind == "focus:"]
                self.assertEqual(len(focused), 1, events)
                cell = focused[0]
                self.assertEqual(cell.getRole(), pyatspi.ROLE_TABLE_CELL)
                gained = [source for kind, detail, source in events
                          if kind == "object:state-changed:focused" and detail == 1]
                self.assertEqual(gained, [cell])
                last_gain = max(index for index, (kind, detail, _) in enumerate(events)
                                if kind == "object:state-changed:focused" and detail == 1)
                self.assertFalse(any(kind == "object:state-changed:focused" and detail == 0
                                     for kind, detail, _ in events[last_gain:]), events)
                described = [source for kind, _, source in events
                             if kind == "object:property-change:accessible-description"]
                self.assertEqual(described, [cell])
                # The day panel's text, once, after what the day is.
                day, _, said = cell.description.partition("\n")
                self.assertTrue(day.endswith("selected"), cell.description)
                self.assertIn(said, self.panel_texts())


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    PROGRAM = os.path.abspath(sys.argv.pop())
    unittest.main()
