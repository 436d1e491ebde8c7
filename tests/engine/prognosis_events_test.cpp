#include "engine/cycle_settings.h"
#include "engine/prognosis_events.h"
#include "tests/engine/loaded_settings.h"
#include "tests/support/qt_printers.h"

#include <gtest/gtest.h>
#include <vector>

using namespace Qt::StringLiterals;

// Outside the unnamed namespace, where gtest finds it beside the type.
void PrintTo(const PrognosisEvent& e, std::ostream* os);

namespace {

using Kind = PrognosisEventKind;

// An event as days after the last menstruation date, which keeps the table readable.
struct Expected {
    Kind kind;
    int cycle;
    int first;
    int last;
};

struct EventsCase {
    const char* name;
    Loaded values;
    std::vector<Expected> events;

    friend void PrintTo(const EventsCase& c, std::ostream* os) { *os << c.name; }
};

class PrognosisEventsTest : public ::testing::TestWithParam<EventsCase> {};

TEST_P(PrognosisEventsTest, RunsOfTheTimelineBecomeNumberedEvents) {
    const EventsCase& c = GetParam();
    CycleTimeline timeline;
    timeline.rebuild(toSettings(c.values));

    std::vector<PrognosisEvent> expected;
    for (const Expected& e : c.events)
        expected.push_back(
            {e.kind, e.cycle, c.values.MDate.addDays(e.first), c.values.MDate.addDays(e.last)});
    EXPECT_EQ(prognosisEvents(timeline), expected);
}

constexpr bool Conceive = true;
constexpr bool Avoid = false;
constexpr Kind M = Kind::Menstruation;
constexpr Kind F = Kind::FertileDays;
constexpr Kind O = Kind::Ovulation;

INSTANTIATE_TEST_SUITE_P(
    Settings, PrognosisEventsTest,
    ::testing::Values(
        // A 97-day window: the fourth fertile window is cut at its end, its ovulation
        // falls beyond it.
        EventsCase{"FiveDayMenstruationConceive",
                   {QDate(2010, 3, 1), 28, 14, 5, Conceive},
                   {{F, 1, 10, 15},
                    {O, 1, 14, 14},
                    {M, 1, 28, 32},
                    {F, 2, 38, 43},
                    {O, 2, 42, 42},
                    {M, 2, 56, 60},
                    {F, 3, 66, 71},
                    {O, 3, 70, 70},
                    {M, 3, 84, 88},
                    {F, 4, 94, 96}}},
        EventsCase{"AvoidWidensTheWindows",
                   {QDate(2010, 3, 10), 28, 14, 1, Avoid},
                   {{F, 1, 9, 17},
                    {O, 1, 14, 14},
                    {M, 1, 28, 28},
                    {F, 2, 37, 45},
                    {O, 2, 42, 42},
                    {M, 2, 56, 56},
                    {F, 3, 65, 73},
                    {O, 3, 70, 70},
                    {M, 3, 84, 84}}},
        // The first cycle's fertile days fall before the date: numbers follow the
        // timeline, not the computation's cycles.
        EventsCase{"LutealLongerThanCycle",
                   {QDate(2010, 3, 1), 10, 14, 1, Conceive},
                   {{F, 1, 2, 7},
                    {O, 1, 6, 6},
                    {M, 1, 10, 10},
                    {F, 2, 12, 17},
                    {O, 2, 16, 16},
                    {M, 2, 20, 20},
                    {F, 3, 22, 27},
                    {O, 3, 26, 26},
                    {M, 3, 30, 30}}},
        // Every due day lands on the date itself.
        EventsCase{"CycleLengthZero", {QDate(2010, 3, 1), 0, 14, 1, Conceive}, {{M, 1, 0, 0}}},
        // Overlapping cycles give one window with two ovulations and overwrite a due
        // day; the numbers stay distinct.
        EventsCase{"CycleShorterThanAnyWindow",
                   {QDate(2010, 3, 1), 5, 14, 1, Conceive},
                   {{F, 1, 0, 7}, {O, 1, 1, 1}, {O, 2, 6, 6}, {M, 1, 10, 10}, {M, 2, 15, 15}}},
        // A month that begins on a Sunday, and the longest cycle of the dialog: only the
        // first cycle reaches the shortest window, cutting the menstruation short.
        EventsCase{"LongestCycleFromASundayMonth",
                   {QDate(2010, 8, 31), 56, 14, 10, Avoid},
                   {{F, 1, 37, 45}, {O, 1, 42, 42}, {M, 1, 56, 60}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PrognosisEventSummaryTest, UsesTheListsWords) {
    EXPECT_EQ(prognosisEventSummary(Kind::Menstruation), u"menstruation is due"_s);
    EXPECT_EQ(prognosisEventSummary(Kind::FertileDays), u"fertile days"_s);
    EXPECT_EQ(prognosisEventSummary(Kind::Ovulation), u"ovulation due"_s);
}

} // namespace

void PrintTo(const PrognosisEvent& e, std::ostream* os) {
    *os << "{" << prognosisEventSummary(e.kind).toStdString() << ", cycle " << e.cycle << ", ";
    PrintTo(e.first, os);
    *os << " .. ";
    PrintTo(e.last, os);
    *os << "}";
}
