#pragma once

#include <functional>
#include <gtest/gtest.h>
#include <QStringList>

class Clock;
class TForm1;

// Equal lists of lines, or the first line where they part.
::testing::AssertionResult sameLines(const QStringList& actual, const QStringList& expected);

using LineTest = std::function<bool(const QString& line)>;

// Every line that `change` added to the settings file is one that `mayAdd` accepts, and
// every line it took away one that `mayRemove` accepts.
void expectOnlyLinesChanged(const QByteArray& before, const QByteArray& after,
                            const QString& change, const LineTest& mayAdd,
                            const LineTest& mayRemove);

// What the main window must show, worked out again from its settings, its timeline and
// the clock rather than read back from the window's own routines. Each check reports
// through gtest and names what differs.

// A day is marked iff a timeline day of the display mode's group falls on it, in the
// shown month and year; the marked colour follows the mode.
void expectMarksMatchTimeline(const TForm1& window);

// The date label, the prognosis text, the background's end colour, the mascot and the
// selected list line all belong to the calendar's selected day.
void expectDayPanelMatchesSelectedDay(const TForm1& window, const Clock& clock);

// The timeline is the one the settings give, and the list has one line per timeline day
// from the last menstruation date on, its first line also being the set-date tooltip.
void expectListMatchesTimeline(const TForm1& window);

// The list panel, the goal buttons and the mode group agree with the window's flags.
void expectControlsAgree(const TForm1& window);

// The settings file is absent or loads without error, and what it holds is what the
// window holds, except for a goal chosen since the last reload.
void expectSettingsFileMatches(const TForm1& window, const QString& path, const Clock& clock);
