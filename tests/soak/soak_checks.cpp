/*
 * Works out from a window's settings, its timeline and the clock what the controls should show,
 * and compares that with what they do show. The timeline check builds a second timeline from the
 * settings; the marks and day panel checks take the window's own timeline as given, so they test
 * the display and not the timeline. The file checks either compare the text lines before and after
 * a change or load the file again and compare it with the settings held. Mismatches are recorded
 * as gtest expectations, so a check goes on after the first one.
 */
#include "tests/soak/soak_checks.h"

#include "controls/animated_picture.h"
#include "controls/gradient_background.h"
#include "controls/list_box.h"
#include "controls/month_calendar.h"
#include "controls/radio_button.h"
#include "engine/clock.h"
#include "engine/date_text.h"
#include "engine/day_prognosis.h"
#include "engine/error.h"
#include "engine/prognosis_list.h"
#include "engine/settings_file.h"
#include "main_window/form1.h"
#include "tests/support/program_test.h"
#include "tests/support/settings_load.h"

#include <gtest/gtest.h>
#include <optional>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

// The letters of each mark group, spelled out here rather than taken from the engine.
bool inMenstruationGroup(DayCode code) {
    const char letter = static_cast<char>(code);
    return letter == 'M' || letter == 'm' || letter == 'n';
}

bool inFertileGroup(DayCode code) {
    const char letter = static_cast<char>(code);
    return letter == 'B' || letter == 'G' || letter == 'b' || letter == 'g' || letter == 'o';
}

std::string text(const QString& value) {
    return value.toStdString();
}

// The lines of `lines` that `others` lacks, a line that repeats counting each time.
QStringList linesMissingFrom(QStringList lines, const QStringList& others) {
    // removeOne() drops a single equal line, so repeats are paired off one by one: a, a, b without
    // a, c leaves a, b. The list came by value, so the caller's copy stays whole.
    for (const QString& line : others)
        lines.removeOne(line);
    return lines;
}

} // namespace

::testing::AssertionResult sameLines(const QStringList& actual, const QStringList& expected) {
    for (qsizetype line = 0; line < qMin(actual.size(), expected.size()); ++line)
        if (actual[line] != expected[line])
            return ::testing::AssertionFailure()
                   << "line " << line << " is \"" << text(actual[line]) << "\", expected \""
                   << text(expected[line]) << '"';
    if (actual.size() != expected.size())
        return ::testing::AssertionFailure()
               << actual.size() << " lines, expected " << expected.size();
    return ::testing::AssertionSuccess();
}

// Compares the lines as a collection without order, so a line that merely moved goes unreported.
// An edited line counts twice: changing MDate=3/1/2010 to MDate=3/2/2010 passes the old text to
// `mayRemove` and the new text to `mayAdd`, and both must accept. The empty piece after a final
// line break is in both lists and cancels out.
void expectOnlyLinesChanged(const QByteArray& before, const QByteArray& after,
                            const QString& change, const LineTest& mayAdd,
                            const LineTest& mayRemove) {
    const QStringList linesBefore = QString::fromUtf8(before).split(u"\r\n"_s);
    const QStringList linesAfter = QString::fromUtf8(after).split(u"\r\n"_s);
    for (const QString& line : linesMissingFrom(linesAfter, linesBefore))
        EXPECT_TRUE(mayAdd(line)) << text(change) << " added the line \"" << text(line) << '"';
    for (const QString& line : linesMissingFrom(linesBefore, linesAfter))
        EXPECT_TRUE(mayRemove(line)) << text(change) << " removed the line \"" << text(line) << '"';
}

void expectMarksMatchTimeline(const TForm1& window) {
    const MonthCalendar& calendar = findControl<MonthCalendar>(window, "Kalender");
    const CycleTimeline& timeline = window.timeline();
    const bool menstruation = findControl<RadioButton>(window, "MenstruationRB").isChecked();
    const QDate shown = calendar.SelectedDate().date();

    // 32 slots let the day of the month, 1 to 31, be the index directly; slot 0 is not compared.
    std::array<bool, 32> expected{};
    for (int k = 1; k <= CycleTimeline::LastIndex; ++k) {
        const DayCode code = timeline.DayCodes[k];
        const QDate date = timeline.DayDates[k];
        const bool inGroup = menstruation ? inMenstruationGroup(code) : inFertileGroup(code);
        if (inGroup && date.year() == shown.year() && date.month() == shown.month())
            expected[date.day()] = true;
    }
    // Runs to 31 in short months as well, where the days past the month's end are expected to be
    // unmarked.
    for (int day = 1; day <= 31; ++day)
        EXPECT_EQ(calendar.DayMark(day), expected[day])
            << "mark of day " << day << " in " << text(shown.toString(Qt::ISODate))
            << (menstruation ? " (menstruation mode)" : " (fertile days mode)");

    EXPECT_EQ(calendar.MarkedColor(), menstruation ? QColor(255, 0, 0) : QColor(0, 128, 0));
}

void expectDayPanelMatchesSelectedDay(const TForm1& window, const Clock& clock) {
    const CycleTimeline& timeline = window.timeline();
    const QDate day = findControl<MonthCalendar>(window, "Kalender").SelectedDate().date();

    // The panel scans from the last menstruation date on; earlier days have no data.
    std::optional<int> found;
    // There is no break, so if a date occurred twice the later index would win.
    for (int k = timeline.MDateIndex(); k <= CycleTimeline::LastIndex; ++k)
        if (timeline.DayDates[k] == day)
            found = k;
    // An empty code stands for a day outside the scanned range, and dayPrognosis() then supplies
    // the text, colour and fertile flag expected for a day without data.
    const DayPrognosis prognosis =
        dayPrognosis(found ? std::optional(timeline.DayCodes[*found]) : std::nullopt);

    const QString label = day == clock.todayDate() ? u"Today:  "_s : u"Selected day:  "_s;
    EXPECT_EQ(text(findControl<QLabel>(window, "TodayLbl").text()),
              text(label + shortDateText(day)));
    // The prognosis text breaks its lines with CR LF and the label with LF alone. replace() works
    // in place, hence the copy.
    EXPECT_EQ(text(findControl<QLabel>(window, "InfoLbl").text()),
              text(QString(prognosis.text).replace(u"\r\n"_s, u"\n"_s)))
        << "for " << text(day.toString(Qt::ISODate));
    EXPECT_EQ(findControl<GradientBackground>(window, "SRGradient1").endColor(),
              QColor::fromRgb(prognosis.colour))
        << "for " << text(day.toString(Qt::ISODate));
    EXPECT_EQ(findControl<AnimatedPicture>(window, "RxGIFAnimator").animate(), prognosis.fertile)
        << "for " << text(day.toString(Qt::ISODate));

    // A day without data asks for the last row, which only a full list has. The line
    // shown selected counts; the list's focus frame may rest elsewhere.
    const ListBox& list = findControl<ListBox>(window, "ListBox1");
    // List lines count from the last menstruation date: with MDateIndex() 40, a day found at index
    // 45 is row 5. Without data the row is 96, which exists from 97 lines up; in a shorter list
    // nothing may be selected.
    const int row = found ? *found - timeline.MDateIndex() : 96;
    QList<int> selected;
    for (const QListWidgetItem* item : list.selectedItems())
        selected.append(list.row(item));
    EXPECT_EQ(selected, row < list.count() ? QList<int>{row} : QList<int>{})
        << "list line of " << text(day.toString(Qt::ISODate));
}

void expectListMatchesTimeline(const TForm1& window) {
    // Built from the window's current settings, so a timeline left over from earlier settings
    // shows up as a difference.
    CycleTimeline expected;
    expected.rebuild(window.settings());
    const CycleTimeline& timeline = window.timeline();
    EXPECT_EQ(timeline.MDateIndex(), expected.MDateIndex());
    EXPECT_EQ(timeline.FirstDayIndex(), expected.FirstDayIndex());
    // Indexes before the month's first day hold no date that anything reads.
    for (int k = expected.FirstDayIndex(); k <= CycleTimeline::LastIndex; ++k)
        EXPECT_EQ(timeline.DayDates[k], expected.DayDates[k]) << "date of index " << k;
    EXPECT_TRUE(timeline.DayCodes == expected.DayCodes) << "timeline codes";

    const QStringList lines = findControl<ListBox>(window, "ListBox1").lines();
    // Both ends count, hence the + 1: indexes 4 to 10 would give 7 lines.
    EXPECT_EQ(lines.size(), CycleTimeline::LastIndex + 1 - timeline.MDateIndex());
    EXPECT_TRUE(sameLines(lines, BuildPrognosisList(timeline))) << "the list";
    if (!lines.isEmpty()) {
        EXPECT_EQ(text(findControl<QPushButton>(window, "MDateSet").toolTip()),
                  text(lines.first()));
    }
}

void expectControlsAgree(const TForm1& window) {
    EXPECT_FALSE(window.rebuildRequested());

    const bool collapsed = window.listCollapsed();
    EXPECT_EQ(text(findControl<QPushButton>(window, "ListBtn").text()),
              collapsed ? "Open &List " : "Close &List ");
    // Compares the frame width, borders included, so the two constants are outer widths and not
    // those of the client area.
    EXPECT_EQ(window.frameGeometry().width(), collapsed ? TForm1::NarrowWidth : TForm1::WideWidth);

    const bool fertile = findControl<RadioButton>(window, "FertileDaysRB").isChecked();
    // Two flags that differ mean that exactly one of the mode buttons is checked.
    EXPECT_NE(findControl<RadioButton>(window, "MenstruationRB").isChecked(), fertile);
    // isVisible() is false while a parent is hidden, so the main window must be showing when this
    // check runs.
    EXPECT_EQ(findControl<QGroupBox>(window, "GroupBox2").isVisible(), fertile);
    EXPECT_EQ(findControl<QGroupBox>(window, "GroupBox2").isEnabled(), fertile);
    // The goal group covers the set-date button, which hides under it.
    EXPECT_EQ(findControl<QPushButton>(window, "MDateSet").isVisible(), !fertile);

    const bool conceive = window.settings().GoalConceive;
    EXPECT_EQ(findControl<RadioButton>(window, "ConceiveRB").isChecked(), conceive);
    EXPECT_EQ(findControl<RadioButton>(window, "AvoidRB").isChecked(), !conceive);
}

void expectSettingsFileMatches(const TForm1& window, const QString& path, const Clock& clock) {
    // Filled by a fresh load from disk, so the comparison does not lean on anything the window
    // remembers about the file. A load error is reported once and ends the check, since the fields
    // would then mean nothing.
    CycleSettings loaded;
    try {
        loadSettings(SettingsFile(path, clock), loaded);
    } catch (const Error& error) {
        ADD_FAILURE() << "the settings file does not load: " << error.what();
        return;
    }
    // A missing file loads as the defaults, which is then what the window holds too.
    const CycleSettings& held = window.settings();
    EXPECT_EQ(loaded.MDate.date(), held.MDate.date());
    EXPECT_EQ(held.MDate.timeOfDay(), QTime(0, 0)) << "the loaded date keeps no time of day";
    EXPECT_EQ(loaded.MensesLength, held.MensesLength);
    EXPECT_EQ(loaded.CycleLength, held.CycleLength);
    EXPECT_EQ(loaded.LutealLength, held.LutealLength);
    // After a new choice of goal the window may be ahead of the file, so the goals are compared
    // only while that flag is clear.
    if (!window.goalChanged()) {
        EXPECT_EQ(loaded.GoalConceive, held.GoalConceive);
    }
}
