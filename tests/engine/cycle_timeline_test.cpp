/*
 * Rebuilds a CycleTimeline from chosen settings and compares its dates, day codes and lookups with
 * values worked out by hand. Two numberings run through the tests: an index into DayDates and
 * DayCodes, where 1 is the Monday on or before the first of the month, and an offset that counts
 * days from the last menstruation date at MDateIndex. The codes are flattened into a string with
 * one letter per offset, so a whole window is compared at once. The table cases start from a fresh
 * timeline, while one test rebuilds the same object twice to catch leftover codes.
 */
#include "engine/cycle_settings.h"
#include "engine/cycle_timeline.h"
#include "engine/date_value.h"
#include "tests/engine/day_code_names.h"
#include "tests/support/qt_printers.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// The goal decides whether the low-fertility days g and b are expected: the cases with Avoid list
// them, those with Conceive do not.
constexpr bool Conceive = true;
constexpr bool Avoid = false;

CycleSettings settingsFor(QDate mdate, int cycle = 28, int luteal = 14, int menses = 1,
                          bool goalConceive = Conceive) {
    // The braces fill CycleSettings by position: date, cycle, luteal phase, menses, goal. The
    // three lengths share one type, so swapping two of them would still compile. 65535 is the
    // largest int that survives the cast; 65536 would become 0.
    return {DateValue::fromDate(mdate), static_cast<quint16>(cycle), static_cast<quint16>(luteal),
            static_cast<quint16>(menses), goalConceive};
}

CycleTimeline rebuilt(const CycleSettings& settings) {
    CycleTimeline timeline;
    timeline.rebuild(settings);
    return timeline;
}

// The codes from the last menstruation date on, one letter per day, '.' for NoCode.
std::string codesByOffset(const CycleTimeline& timeline) {
    std::string codes;
    for (int k = timeline.MDateIndex(); k <= CycleTimeline::LastIndex; ++k) {
        const DayCode code = timeline.DayCodes[k];
        // A code's underlying value is its letter, so the cast is enough. NoCode is '\0' and gets
        // a visible dot instead, which keeps failure messages readable.
        codes += code == DayCode::NoCode ? '.' : static_cast<char>(code);
    }
    return codes;
}

// Both ends are inclusive and are offsets from the last menstruation date, not indexes: {'G', 10,
// 13} covers four days.
struct Run {
    char letter;
    int first;
    int last;
};

// The runs in their order, a later one over an earlier one; what lies beyond `days` is cut.
std::string expectedCodes(int days, const std::vector<Run>& runs) {
    std::string codes(days, '.');
    for (const Run& run : runs) {
        // The second condition cuts a run that leaves the window. With 97 days the run 94 to 97
        // fills 94, 95 and 96, and a run that starts past the end writes nothing, so one table
        // serves windows of different lengths.
        for (int offset = run.first; offset <= run.last && offset < days; ++offset)
            codes[offset] = run.letter;
    }
    return codes;
}

// Window geometry: where the month and MDate land and where the window ends.
struct WindowCase {
    const char* name;
    QDate mdate;
    // Days from Monday to the weekday of the month's first day: 0 for a Monday, 6 for a Sunday.
    int weekdayOffset;
    int mdateIndex;
    QDate lastDay;

    // gtest finds this friend through argument-dependent lookup and prints the case's name instead
    // of the bytes of the struct.
    friend void PrintTo(const WindowCase& c, std::ostream* os) { *os << c.name; }
};

class TimelineWindowTest : public ::testing::TestWithParam<WindowCase> {};

TEST_P(TimelineWindowTest, AnchorsTheWindowOnTheMonth) {
    const WindowCase& c = GetParam();
    const CycleTimeline timeline = rebuilt(settingsFor(c.mdate));

    EXPECT_EQ(timeline.WeekdayOffset, c.weekdayOffset);
    EXPECT_EQ(timeline.MDateDay, c.mdate.day());
    EXPECT_EQ(timeline.FirstDayIndex(), c.weekdayOffset + 1);
    EXPECT_EQ(timeline.MDateIndex(), c.mdateIndex);
    // The rows run from MDateIndex to index 97 inclusive, hence 98 minus the index: March 10 sits
    // at index 10 and leaves 88 rows.
    EXPECT_EQ(timeline.rowCount(), 98 - c.mdateIndex);
    EXPECT_EQ(timeline.DayDates[timeline.FirstDayIndex()], firstDayOfMonth(c.mdate));
    EXPECT_EQ(timeline.DayDates[timeline.MDateIndex()], c.mdate);
    EXPECT_EQ(timeline.DayDates[CycleTimeline::LastIndex], c.lastDay);
    // ASSERT stops at the first gap; with EXPECT one shifted date could repeat the failure for
    // many indexes that follow.
    for (int k = timeline.FirstDayIndex() + 1; k <= CycleTimeline::LastIndex; ++k)
        ASSERT_EQ(timeline.DayDates[k - 1].addDays(1), timeline.DayDates[k]) << "index " << k;
    EXPECT_EQ(codesByOffset(timeline).front(), 'M');
}

// The index is the weekday offset plus the day of the month. December 2010 begins on a Wednesday,
// so December 20 lands on 2 + 20 = 22, and the 75 days left up to index 97 end on March 5, 2011.
INSTANTIATE_TEST_SUITE_P(
    Months, TimelineWindowTest,
    ::testing::Values(
        WindowCase{"MondayFirst", QDate(2010, 3, 1), 0, 1, QDate(2010, 6, 5)},
        WindowCase{"MondayMonthTenth", QDate(2010, 3, 10), 0, 10, QDate(2010, 6, 5)},
        WindowCase{"TuesdayMonth", QDate(2010, 6, 15), 1, 16, QDate(2010, 9, 4)},
        WindowCase{"WednesdayMonthAcrossTheYear", QDate(2010, 12, 20), 2, 22, QDate(2011, 3, 5)},
        WindowCase{"SaturdayMonthThirtyFirst", QDate(2010, 5, 31), 5, 36, QDate(2010, 7, 31)},
        // A month that begins on a Sunday starts its window on the Monday before.
        WindowCase{"SundayFirst", QDate(2010, 8, 1), 6, 7, QDate(2010, 10, 30)},
        WindowCase{"SundayMonthThirtyFirst", QDate(2010, 8, 31), 6, 37, QDate(2010, 10, 30)},
        WindowCase{"LeapFebruary", QDate(2004, 2, 29), 6, 35, QDate(2004, 5, 1)}),
    [](const auto& info) { return std::string(info.param.name); });

// Codes: every day of the window, written in the algorithm's order.
struct CodesCase {
    const char* name;
    CycleSettings settings;
    // Order matters, because expectedCodes lets a later run replace an earlier one. Days that no
    // run covers are expected to have no code.
    std::vector<Run> runs;

    friend void PrintTo(const CodesCase& c, std::ostream* os) { *os << c.name; }
};

class TimelineCodesTest : public ::testing::TestWithParam<CodesCase> {};

// Where periods overlap, the cases fix which code wins: an expected menstruation replaces the last
// one on the same day, and fertile days replace the menstruation days under them.
TEST_P(TimelineCodesTest, GivesEachOffsetItsCode) {
    const CodesCase& c = GetParam();
    const CycleTimeline timeline = rebuilt(c.settings);
    EXPECT_EQ(codesByOffset(timeline), expectedCodes(timeline.rowCount(), c.runs));
    // The string starts at MDateIndex, so the days before it need their own check. The loop is
    // empty when the date has index 1, as with MondayFirst.
    for (int k = 1; k < timeline.MDateIndex(); ++k)
        EXPECT_EQ(timeline.DayCodes[k], DayCode::NoCode) << "index " << k;
}

// A Monday on the first of the month gives index 1 and so the longest window, 97 days with offsets
// 0 to 96.
const QDate MondayFirst(2010, 3, 1);

// The worked offsets of the default lengths, as far as the longest window reaches.
const std::vector<Run> DefaultConceive = {
    {'M', 0, 0},   {'G', 10, 13}, {'o', 14, 14}, {'B', 15, 15}, {'m', 28, 28},
    {'G', 38, 41}, {'o', 42, 42}, {'B', 43, 43}, {'m', 56, 56}, {'G', 66, 69},
    {'o', 70, 70}, {'B', 71, 71}, {'m', 84, 84}, {'G', 94, 97}};

// Takes the first list by value and appends to the copy, so the shared table stays unchanged and
// the added runs win any overlap.
std::vector<Run> plus(std::vector<Run> runs, const std::vector<Run>& more) {
    runs.insert(runs.end(), more.begin(), more.end());
    return runs;
}

// Ovulation falls on a multiple of the cycle minus the luteal phase: 28 - 14 = 14, then 42 and 70.
// The goal Avoid adds g five days before it and b two and three days after it. This list reads
// DefaultConceive during initialisation and must stay defined below it.
const std::vector<Run> DefaultAvoid = plus(DefaultConceive, {{'g', 9, 9},
                                                             {'b', 16, 17},
                                                             {'g', 37, 37},
                                                             {'b', 44, 45},
                                                             {'g', 65, 65},
                                                             {'b', 72, 73},
                                                             {'g', 93, 93}});

// The odd lengths follow the same sums. Cycle 19 puts ovulation on 19 - 14 = 5, so its g day is
// offset 0 and hides the M. Cycle 10 gives 10 - 14 = -4, outside the window, and the first visible
// ovulation is 20 - 14 = 6. With all lengths at 65535 ovulation is on offset 0, and menstruation
// days show from 4 on, behind the fertile ones. With cycle 28 and luteal phase 65535 ovulation
// lies far before the window; sixteen-bit wrap-around would wrongly place it on offset 29.
INSTANTIATE_TEST_SUITE_P(
    Settings, TimelineCodesTest,
    ::testing::Values(
        CodesCase{"DefaultsConceive", settingsFor(MondayFirst), DefaultConceive},
        CodesCase{"DefaultsAvoid", settingsFor(MondayFirst, 28, 14, 1, Avoid), DefaultAvoid},
        CodesCase{"TimeOfDayIsIgnored",
                  {DateValue::fromDateAndTime(MondayFirst, QTime(23, 59)), 28, 14, 1, Conceive},
                  DefaultConceive},
        CodesCase{"EightyEightDays", settingsFor(QDate(2010, 3, 10)), DefaultConceive},
        CodesCase{"SixtyTwoDays", settingsFor(QDate(2010, 5, 31), 28, 14, 1, Avoid), DefaultAvoid},
        CodesCase{"SixtyOneDaysInASundayMonth", settingsFor(QDate(2010, 8, 31)), DefaultConceive},
        CodesCase{
            "MensesFive", settingsFor(MondayFirst, 28, 14, 5),
            plus(DefaultConceive, {{'n', 1, 4}, {'n', 29, 32}, {'n', 57, 60}, {'n', 85, 88}})},
        CodesCase{"MensesZeroLikeOne", settingsFor(MondayFirst, 28, 14, 0), DefaultConceive},
        // The fertile days of each cycle overwrite the menstruation before them.
        CodesCase{"CycleFiveDaysLongerThanTheLutealPhase",
                  settingsFor(MondayFirst, 19, 14, 1, Avoid),
                  {{'g', 0, 0},   {'G', 1, 4},   {'o', 5, 5},   {'B', 6, 6},   {'b', 7, 8},
                   {'g', 19, 19}, {'G', 20, 23}, {'o', 24, 24}, {'B', 25, 25}, {'b', 26, 27},
                   {'g', 38, 38}, {'G', 39, 42}, {'o', 43, 43}, {'B', 44, 44}, {'b', 45, 46},
                   {'g', 57, 57}, {'G', 58, 61}, {'o', 62, 62}, {'B', 63, 63}, {'b', 64, 65}}},
        CodesCase{"CycleShorterThanTheLutealPhase",
                  settingsFor(MondayFirst, 10, 14),
                  {{'M', 0, 0},
                   {'G', 2, 5},
                   {'o', 6, 6},
                   {'B', 7, 7},
                   {'m', 10, 10},
                   {'G', 12, 15},
                   {'o', 16, 16},
                   {'B', 17, 17},
                   {'m', 20, 20},
                   {'G', 22, 25},
                   {'o', 26, 26},
                   {'B', 27, 27},
                   {'m', 30, 30}}},
        // Only four cycles: nothing after the fourth one's boy day.
        CodesCase{"CycleTwenty",
                  settingsFor(MondayFirst, 20, 14),
                  {{'M', 0, 0},
                   {'G', 2, 5},
                   {'o', 6, 6},
                   {'B', 7, 7},
                   {'m', 20, 20},
                   {'G', 22, 25},
                   {'o', 26, 26},
                   {'B', 27, 27},
                   {'m', 40, 40},
                   {'G', 42, 45},
                   {'o', 46, 46},
                   {'B', 47, 47},
                   {'m', 60, 60},
                   {'G', 62, 65},
                   {'o', 66, 66},
                   {'B', 67, 67}}},
        CodesCase{"CycleFiftySixConceive",
                  settingsFor(MondayFirst, 56, 5),
                  {{'M', 0, 0}, {'G', 47, 50}, {'o', 51, 51}, {'B', 52, 52}, {'m', 56, 56}}},
        CodesCase{"CycleFiftySixAvoid",
                  settingsFor(MondayFirst, 56, 5, 1, Avoid),
                  {{'M', 0, 0},
                   {'g', 46, 46},
                   {'G', 47, 50},
                   {'o', 51, 51},
                   {'B', 52, 52},
                   {'b', 53, 54},
                   {'m', 56, 56}}},
        // Every expected menstruation lands on offset 0, after the last menstruation.
        CodesCase{"CycleZero", settingsFor(MondayFirst, 0, 14, 1, Avoid), {{'m', 0, 0}}},
        CodesCase{
            "CycleZeroMensesFive", settingsFor(MondayFirst, 0, 14, 5), {{'m', 0, 0}, {'n', 1, 4}}},
        // Sixteen-bit extremes are used as they are, without wrap-around.
        CodesCase{"AllLengthsMaximal",
                  settingsFor(MondayFirst, 65535, 65535, 65535, Avoid),
                  {{'o', 0, 0}, {'B', 1, 1}, {'b', 2, 3}, {'n', 4, 96}}},
        CodesCase{"LutealPhaseMaximal",
                  settingsFor(QDate(2010, 8, 31), 28, 65535, 3),
                  {{'M', 0, 0},
                   {'n', 1, 2},
                   {'m', 28, 28},
                   {'n', 29, 30},
                   {'m', 56, 56},
                   {'n', 57, 58}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TimelineRebuildTest, LaterMonthDateClearsTheIndexesBeforeIt) {
    CycleTimeline timeline;
    timeline.rebuild(settingsFor(MondayFirst, 28, 14, 1, Avoid));
    // March 31 has index 31, so the codes the first call wrote from index 1 on now lie before the
    // date and must be gone. The goal changes as well: the old g at index 38 is offset 7 now and
    // has no code.
    timeline.rebuild(settingsFor(QDate(2010, 3, 31)));
    // Index 31 leaves 98 - 31 = 67 days, so the run of G from 66 to 69 shows its first day alone.
    EXPECT_EQ(codesByOffset(timeline), expectedCodes(67, DefaultConceive));
    for (int k = 1; k < 31; ++k)
        EXPECT_EQ(timeline.DayCodes[k], DayCode::NoCode) << "index " << k;
}

TEST(TimelineRebuildTest, ClearCodesKeepsDatesAndOffsets) {
    CycleTimeline timeline = rebuilt(settingsFor(QDate(2010, 5, 31)));
    // A copy, not a reference: otherwise the comparison after clearCodes would set the array
    // against itself.
    const auto dates = timeline.DayDates;
    timeline.clearCodes();
    for (const DayCode code : timeline.DayCodes)
        EXPECT_EQ(code, DayCode::NoCode);
    EXPECT_EQ(timeline.DayDates, dates);
    EXPECT_EQ(timeline.MDateIndex(), 36);
}

TEST(TimelineLookupTest, FindsOnlyTheDaysOfTheWindow) {
    CycleTimeline timeline;
    // Before the first rebuild there is no window, and a lookup has to answer with nothing rather
    // than with an index.
    EXPECT_EQ(timeline.indexOf(QDate(2010, 3, 10)), std::nullopt);

    timeline.rebuild(settingsFor(QDate(2010, 3, 10)));
    // An empty index means the date must not be found. March 1 and 9 belong to that group although
    // the window's month holds them, because lookups start at the last menstruation date.
    struct Lookup {
        QDate date;
        std::optional<int> index;
    };
    for (const Lookup& lookup : {Lookup{QDate(2010, 3, 10), 10}, Lookup{QDate(2010, 3, 11), 11},
                                 Lookup{QDate(2010, 6, 5), 97}, Lookup{QDate(2010, 3, 9), {}},
                                 Lookup{QDate(2010, 3, 1), {}}, Lookup{QDate(2010, 6, 6), {}},
                                 Lookup{QDate(2009, 3, 10), {}}, Lookup{QDate(), {}}}) {
        EXPECT_EQ(timeline.indexOf(lookup.date), lookup.index)
            << lookup.date.toString().toStdString();
        // A row is the index less that of the last menstruation, here 10, so June 5 at index 97 is
        // row 87. Both lookups must reject the same dates.
        EXPECT_EQ(timeline.rowOf(lookup.date),
                  lookup.index ? std::optional<int>(*lookup.index - 10) : std::nullopt);
    }
    EXPECT_EQ(timeline.dateOfRow(0), QDate(2010, 3, 10));
    EXPECT_EQ(timeline.dateOfRow(87), QDate(2010, 6, 5));
    // A row's code is its day's, the row counted from the last menstruation.
    for (const int index : {10, 11, 24, 97})
        EXPECT_EQ(timeline.codeOfRow(index - 10), timeline.DayCodes[index]) << index;
    EXPECT_EQ(timeline.codeOfRow(0), DayCode::LastMenstruation);
}

struct CodeCase {
    DayCode code;
    // The letters are the enumerators' values, and the string comparisons above depend on them; a
    // changed value must be changed in the run tables too.
    char letter;
    bool menstruation;
    bool fertile;

    friend void PrintTo(const CodeCase& c, std::ostream* os) { *os << dayCodeName(c.code); }
};

class DayCodeTest : public ::testing::TestWithParam<CodeCase> {};

// The two groups do not overlap in the table: each code but NoCode belongs to exactly one, and
// NoCode to neither.
TEST_P(DayCodeTest, LetterAndMarkingGroup) {
    const CodeCase& c = GetParam();
    EXPECT_EQ(static_cast<char>(c.code), c.letter);
    EXPECT_EQ(isInGroup(c.code, MarkGroup::Menstruation), c.menstruation);
    EXPECT_EQ(isInGroup(c.code, MarkGroup::FertileDays), c.fertile);
}

INSTANTIATE_TEST_SUITE_P(Codes, DayCodeTest,
                         ::testing::Values(CodeCase{DayCode::LastMenstruation, 'M', true, false},
                                           CodeCase{DayCode::Menstruation, 'n', true, false},
                                           CodeCase{DayCode::MenstruationDue, 'm', true, false},
                                           CodeCase{DayCode::LowFertilityGirl, 'g', false, true},
                                           CodeCase{DayCode::FertileDayGirl, 'G', false, true},
                                           CodeCase{DayCode::OvulationDue, 'o', false, true},
                                           CodeCase{DayCode::FertileDayBoy, 'B', false, true},
                                           CodeCase{DayCode::LowFertilityBoy, 'b', false, true},
                                           CodeCase{DayCode::NoCode, '\0', false, false}),
                         [](const auto& info) {
                             // gtest accepts letters, digits and underscores in a case name and
                             // needs the names to be unique, which the enumerator names satisfy.
                             return std::string(dayCodeName(info.param.code));
                         });

} // namespace
