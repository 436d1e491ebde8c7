// The cycles the charts and the report show: their bounds from the history, their days from
// the journal.
#include "journal/journal.h"
#include "journal/journal_cycles.h"
#include "tests/support/temporary_directory.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Turns a list of cycle starts, today and a span of days into cycles, and checks their bounds and
// the entries that fall in each. The fixture saves five days in a database in a folder of its own,
// and its tests hand that journal to journalCycles(). The choice of the cycle to show for a day is
// tested apart, on cycles written out by hand, so cycleShowing() needs no journal there.
class JournalCyclesTest : public ::testing::Test {
protected:
    JournalCyclesTest() {
        // Both ends of the first cycle, the second's start alone, and both ends of the running
        // one: an entry put a day off lands in the wrong cycle.
        for (const QDate day : {QDate(2010, 1, 1), QDate(2010, 1, 28), QDate(2010, 1, 29),
                                QDate(2010, 2, 26), QDate(2010, 3, 10)}) {
            JournalDay entry;
            entry.bleeding = JournalDay::Bleeding::Light;
            journal.save(day, entry);
        }
    }

    TemporaryDirectory dir;
    // Stays below dir, whose filePath() it calls: members are made in the order they are declared.
    Journal journal{dir.filePath(u"Zindara.db"_s)};
    const QList<QDate> starts{QDate(2010, 1, 1), QDate(2010, 1, 29), QDate(2010, 2, 26)};
    const QDate today{2010, 3, 10};
};

TEST_F(JournalCyclesTest, EachCycleEndsTheDayBeforeTheNextAndTheRunningOneToday) {
    const QList<JournalCycle> cycles =
        journalCycles(journal, starts, today, QDate(2009, 1, 1), today);
    ASSERT_EQ(cycles.size(), 3);
    EXPECT_EQ(cycles[0].first, QDate(2010, 1, 1));
    EXPECT_EQ(cycles[0].last, QDate(2010, 1, 28));
    EXPECT_EQ(cycles[0].days.keys(), (QList{QDate(2010, 1, 1), QDate(2010, 1, 28)}));
    EXPECT_EQ(cycles[0].length(), 28);
    EXPECT_EQ(cycles[1].days.keys(), QList{QDate(2010, 1, 29)});
    EXPECT_EQ(cycles[2].last, today);
    // Counted from 1: February 26 is day 1, February 28 day 3, and March 10 day 13.
    EXPECT_EQ(cycles[2].dayOf(today), 13);
    EXPECT_EQ(cycles[2].days.keys(), (QList{QDate(2010, 2, 26), QDate(2010, 3, 10)}));
}

TEST_F(JournalCyclesTest, OnlyTheCyclesThatOverlapTheSpanAreGiven) {
    // The span meets the first cycle only on its last day, January 28, and ends before the third
    // starts on February 26.
    const QList<JournalCycle> cycles =
        journalCycles(journal, starts, today, QDate(2010, 1, 28), QDate(2010, 2, 1));
    ASSERT_EQ(cycles.size(), 2);
    EXPECT_EQ(cycles[0].first, QDate(2010, 1, 1));
    EXPECT_EQ(cycles[1].first, QDate(2010, 1, 29));
}

TEST_F(JournalCyclesTest, ATimeTooLongForACycleIsNone) {
    // The starts lie 365 days apart. The span takes in all of that year, so it is the length that
    // leaves it out.
    const QList<QDate> withGap{QDate(2009, 1, 1), QDate(2010, 1, 1)};
    const QList<JournalCycle> cycles =
        journalCycles(journal, withGap, QDate(2010, 1, 20), QDate(2008, 1, 1), today);
    ASSERT_EQ(cycles.size(), 1);
    EXPECT_EQ(cycles[0].first, QDate(2010, 1, 1));
}

struct ShowingCase {
    const char* name;
    QDate day;
    // An index into the list of cycles, or -1 when the list is empty, whatever the day.
    qsizetype shown;

    friend void PrintTo(const ShowingCase& c, std::ostream* os) { *os << c.name; }
};

class CycleShowingTest : public ::testing::TestWithParam<ShowingCase> {};

// The chart opened on a day shows the cycle it lies in, and near it when it lies in none.
TEST_P(CycleShowingTest, FindsTheCycleOfADay) {
    // A gap from July to December between the first cycle and the others.
    const QList<JournalCycle> cycles{{QDate(2009, 6, 1), QDate(2009, 6, 28), {}, {}},
                                     {QDate(2010, 1, 1), QDate(2010, 1, 28), {}, {}},
                                     {QDate(2010, 1, 29), QDate(2010, 3, 10), {}, {}}};
    EXPECT_EQ(cycleShowing(cycles, GetParam().day), GetParam().shown);
    EXPECT_EQ(cycleShowing({}, GetParam().day), -1);
}

// September 1, in the gap, gives the cycle before it, which ended 65 days earlier; the next starts
// 122 days later. Days outside the history give the first or the last cycle.
INSTANTIATE_TEST_SUITE_P(Days, CycleShowingTest,
                         ::testing::Values(ShowingCase{"FirstDay", QDate(2010, 1, 1), 1},
                                           ShowingCase{"LastDay", QDate(2010, 1, 28), 1},
                                           ShowingCase{"RunningCycle", QDate(2010, 3, 10), 2},
                                           ShowingCase{"InTheGap", QDate(2009, 9, 1), 0},
                                           ShowingCase{"BeforeTheHistory", QDate(2008, 1, 1), 0},
                                           ShowingCase{"AfterToday", QDate(2010, 4, 1), 2}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
