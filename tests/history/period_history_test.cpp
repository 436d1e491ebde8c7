#include "history/period_history.h"
#include "tests/history/listed_history_lines.h"
#include "tests/support/qt_printers.h"

#include <functional>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using Skip = PeriodHistory::Skip;
using AddResult = HistoryEdit::AddResult;

const QDate LastMenstruation(2010, 3, 1);
const QDate Today(2010, 3, 10);

// `count` dates 28 days apart, the newest on `newest`, oldest first.
QList<QDate> datesBefore(QDate newest, int count) {
    QList<QDate> dates;
    for (int i = count - 1; i >= 0; --i)
        dates.append(newest.addDays(-28 * i));
    return dates;
}

struct SkippedAt {
    qsizetype line;
    Skip reason;
    friend bool operator==(const SkippedAt&, const SkippedAt&) = default;
};

struct ReadCase {
    const char* name;
    QStringList lines;
    QList<QDate> recorded;
    QList<SkippedAt> skipped;

    friend void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }
};

class PeriodHistoryReadTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(PeriodHistoryReadTest, CountsPastDatesAndSkipsTheRest) {
    const ReadCase& c = GetParam();
    const ListedHistoryLines lines(c.lines);
    const PeriodHistory history =
        PeriodHistory::read(lines, {.lastMenstruation = LastMenstruation, .today = Today});

    EXPECT_EQ(history.recorded(), c.recorded);
    QList<QDate> starts = c.recorded;
    starts.append(LastMenstruation);
    EXPECT_EQ(history.starts(), starts);
    QList<SkippedAt> skipped;
    for (const PeriodHistory::SkippedLine& line : history.skipped()) {
        skipped.append({line.line, line.reason});
        EXPECT_EQ(line.value, lines.value(line.line));
    }
    EXPECT_EQ(skipped, c.skipped);
}

const QList<QDate> Sixty = datesBefore(QDate(2010, 2, 1), 60);

INSTANTIATE_TEST_SUITE_P(
    Histories, PeriodHistoryReadTest,
    ::testing::Values(
        ReadCase{"NoHistory", {}, {}, {}},
        ReadCase{"OldestFirstInAnyOrder",
                 {u"start=2010-01-04"_s, u"start=2009-12-07"_s, u"start=2010-02-01"_s},
                 {QDate(2009, 12, 7), QDate(2010, 1, 4), QDate(2010, 2, 1)},
                 {}},
        ReadCase{"NotDates",
                 {u"start=garbage"_s, u"start=2010-2-1"_s, u"start=02/01/2010"_s,
                  u"start=2010-02-30"_s, u"start="_s, u"start=0000-01-01"_s,
                  u"start=2010-02-01T00:00"_s, u"start=2010-01-04"_s},
                 {QDate(2010, 1, 4)},
                 {{0, Skip::NotADate},
                  {1, Skip::NotADate},
                  {2, Skip::NotADate},
                  {3, Skip::NotADate},
                  {4, Skip::NotADate},
                  {5, Skip::NotADate},
                  {6, Skip::NotADate}}},
        ReadCase{"FutureAndAfterTheLastMenstruation",
                 {u"start=2010-03-11"_s, u"start=2010-03-05"_s, u"start=2010-02-01"_s},
                 {QDate(2010, 2, 1)},
                 {{0, Skip::InTheFuture}, {1, Skip::AfterLastMenstruation}}},
        ReadCase{"Duplicates",
                 {u"start=2010-02-01"_s, u"start=2010-01-04"_s, u"start=2010-02-01"_s,
                  u"start=2010-03-01"_s},
                 {QDate(2010, 1, 4), QDate(2010, 2, 1)},
                 {{2, Skip::Duplicate}, {3, Skip::Duplicate}}},
        ReadCase{"OtherKeysAreNoPartAndTheKeyHasNoCase",
                 {u"end=2010-01-01"_s, u"START=2010-01-04"_s, u"starts=2010-02-01"_s},
                 {QDate(2010, 1, 4)},
                 {}},
        ReadCase{"EveryOneOfSixtyFive",
                 startLines(datesBefore(QDate(2010, 2, 1), 65)),
                 datesBefore(QDate(2010, 2, 1), 65),
                 {}}),
    [](const auto& info) { return std::string(info.param.name); });

struct AddCase {
    const char* name;
    QStringList before;
    QDate date;
    AddResult result;
    QStringList after;

    friend void PrintTo(const AddCase& c, std::ostream* os) { *os << c.name; }
};

class HistoryAddTest : public ::testing::TestWithParam<AddCase> {};

TEST_P(HistoryAddTest, KeepsTheLinesOldestFirstAndEveryDate) {
    const AddCase& c = GetParam();
    ListedHistoryLines lines(c.before);
    EXPECT_EQ(
        HistoryEdit(lines, {.lastMenstruation = LastMenstruation, .today = Today}).add(c.date),
        c.result);
    EXPECT_EQ(lines.lines(), c.after);
}

QStringList sixtyWith(QStringList lines) {
    return startLines(Sixty) + lines;
}

INSTANTIATE_TEST_SUITE_P(
    Dates, HistoryAddTest,
    ::testing::Values(
        AddCase{"NewestAtTheEnd",
                {u"start=2010-01-04"_s},
                QDate(2010, 2, 1),
                AddResult::Added,
                {u"start=2010-01-04"_s, u"start=2010-02-01"_s}},
        AddCase{"FirstOfAll", {}, QDate(2010, 2, 1), AddResult::Added, {u"start=2010-02-01"_s}},
        AddCase{"ForgottenBeforeTheLaterOnes",
                {u"start=garbage"_s, u"start=2010-02-01"_s, u"start=2009-12-07"_s},
                QDate(2010, 1, 4),
                AddResult::Added,
                {u"start=garbage"_s, u"start=2010-01-04"_s, u"start=2010-02-01"_s,
                 u"start=2009-12-07"_s}},
        AddCase{"InTheFuture",
                {u"start=2010-02-01"_s},
                QDate(2010, 3, 11),
                AddResult::InTheFuture,
                {u"start=2010-02-01"_s}},
        AddCase{"AfterTheLastMenstruation",
                {u"start=2010-02-01"_s},
                QDate(2010, 3, 2),
                AddResult::AfterLastMenstruation,
                {u"start=2010-02-01"_s}},
        AddCase{"TheLastMenstruationItself",
                {u"start=2010-02-01"_s},
                LastMenstruation,
                AddResult::AlreadyRecorded,
                {u"start=2010-02-01"_s}},
        AddCase{"Recorded",
                {u"start=2010-02-01"_s},
                QDate(2010, 2, 1),
                AddResult::AlreadyRecorded,
                {u"start=2010-02-01"_s}},
        AddCase{"OlderThanSixtyRecorded", startLines(Sixty), Sixty.first().addDays(-1),
                AddResult::Added, startLines(QList<QDate>{Sixty.first().addDays(-1)} + Sixty)},
        AddCase{"NothingDroppedBeyondSixty",
                sixtyWith({u"start=garbage"_s, u"start="_s + Sixty.first().toString(Qt::ISODate),
                           u"start=2010-03-11"_s}),
                QDate(2010, 2, 15), AddResult::Added,
                sixtyWith({u"start=garbage"_s, u"start="_s + Sixty.first().toString(Qt::ISODate),
                           u"start=2010-03-11"_s, u"start=2010-02-15"_s})},
        AddCase{"HandEditedBeyondSixtyKept", startLines(datesBefore(QDate(2010, 1, 4), 62)),
                QDate(2010, 2, 1), AddResult::Added,
                startLines(datesBefore(QDate(2010, 1, 4), 62) + QList<QDate>{QDate(2010, 2, 1)})}),
    [](const auto& info) { return std::string(info.param.name); });

struct RecordCase {
    const char* name;
    QDate replaced;
    QDate newDate;
    bool recorded;

    friend void PrintTo(const RecordCase& c, std::ostream* os) { *os << c.name; }
};

class RecordReplacedTest : public ::testing::TestWithParam<RecordCase> {};

TEST_P(RecordReplacedTest, OnlyADateACycleEarlierJoinsOnce) {
    const RecordCase& c = GetParam();
    ListedHistoryLines lines({u"start=2010-01-04"_s});
    EXPECT_EQ(HistoryEdit(lines, {.lastMenstruation = c.newDate, .today = c.newDate})
                  .recordReplaced(c.replaced),
              c.recorded);

    const PeriodHistory history =
        PeriodHistory::read(lines, {.lastMenstruation = c.newDate, .today = c.newDate});
    EXPECT_EQ(history.recorded().contains(c.replaced),
              c.recorded || c.replaced == QDate(2010, 1, 4));
    EXPECT_EQ(lines.count(), c.recorded ? 2 : 1);
}

INSTANTIATE_TEST_SUITE_P(
    Writes, RecordReplacedTest,
    ::testing::Values(
        RecordCase{"EarlierDate", QDate(2010, 2, 1), QDate(2010, 3, 1), true},
        RecordCase{"SameDate", QDate(2010, 3, 1), QDate(2010, 3, 1), false},
        RecordCase{"LaterDateCorrected", QDate(2010, 3, 5), QDate(2010, 3, 1), false},
        // The 1st set, then the 3rd meant: a mis-click, no cycle of two days.
        RecordCase{"EarlierDayCorrected", QDate(2010, 3, 1), QDate(2010, 3, 3), false},
        RecordCase{"NineDaysEarlierCorrected", QDate(2010, 2, 20), QDate(2010, 3, 1), false},
        RecordCase{"TheShortestCycleEarlier", QDate(2010, 2, 19), QDate(2010, 3, 1), true},
        RecordCase{"RecordedBefore", QDate(2010, 1, 4), QDate(2010, 3, 1), false},
        RecordCase{"NoDateInTheFile", QDate(), QDate(2010, 3, 1), false}),
    [](const auto& info) { return std::string(info.param.name); });

// History lines that count what an edit costs: a read of a line's key or value costs one
// line, a removal a pass over all of them, as a removal from the file's text does.
class CountingHistoryLines final : public HistoryLines {
public:
    explicit CountingHistoryLines(QStringList lines)
        : m_lines(std::move(lines)) {}

    qsizetype linesPassed() const { return m_passed; }

    qsizetype count() const override { return m_lines.count(); }
    QString key(qsizetype i) const override {
        ++m_passed;
        return m_lines.key(i);
    }
    QString value(qsizetype i) const override {
        ++m_passed;
        return m_lines.value(i);
    }
    void remove(const QList<qsizetype>& lines) override {
        m_passed += m_lines.count();
        m_lines.remove(lines);
    }
    void insert(qsizetype i, const QString& key, const QString& value) override {
        m_passed += m_lines.count();
        m_lines.insert(i, key, value);
    }

private:
    ListedHistoryLines m_lines;
    mutable qsizetype m_passed = 0;
};

struct CostCase {
    const char* name;
    QStringList lines;
    std::function<void(HistoryEdit&)> edit;

    friend void PrintTo(const CostCase& c, std::ostream* os) { *os << c.name; }
};

class HistoryEditCostTest : public ::testing::TestWithParam<CostCase> {};

// However long the history, an edit passes over its lines a few times, not once per line.
TEST_P(HistoryEditCostTest, PassesOverTheLinesAFewTimes) {
    const CostCase& c = GetParam();
    CountingHistoryLines lines(c.lines);
    HistoryEdit edit(lines, {.lastMenstruation = LastMenstruation, .today = Today});
    c.edit(edit);
    EXPECT_LE(lines.linesPassed(), 4 * c.lines.size());
}

const QStringList TwoThousand = startLines(datesBefore(QDate(2010, 2, 1), 2000));

INSTANTIATE_TEST_SUITE_P(
    Edits, HistoryEditCostTest,
    ::testing::Values(
        CostCase{"RecordingTheReplacedDate", TwoThousand,
                 [](HistoryEdit& edit) { EXPECT_TRUE(edit.recordReplaced(QDate(2010, 2, 15))); }},
        CostCase{
            "AddingAForgottenDate", TwoThousand,
            [](HistoryEdit& edit) { EXPECT_EQ(edit.add(QDate(2010, 1, 20)), AddResult::Added); }},
        CostCase{"RemovingADateOfAThousandLines",
                 TwoThousand.first(1000) + QStringList(1000, u"start=2010-02-01"_s),
                 [](HistoryEdit& edit) { EXPECT_TRUE(edit.remove(QDate(2010, 2, 1))); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HistoryRemoveTest, TakesEveryLineOfTheDateAndNothingElse) {
    ListedHistoryLines lines({u"start=2010-01-04"_s, u"start=2010-02-01"_s, u"start=garbage"_s,
                              u"start=2010-02-01"_s, u"end=2010-02-01"_s});
    HistoryEdit edit(lines, {.lastMenstruation = LastMenstruation, .today = Today});

    EXPECT_FALSE(edit.remove(QDate(2009, 12, 7)));
    EXPECT_EQ(lines.count(), 5);
    EXPECT_TRUE(edit.remove(QDate(2010, 2, 1)));
    EXPECT_EQ(lines.lines(),
              QStringList({u"start=2010-01-04"_s, u"start=garbage"_s, u"end=2010-02-01"_s}));
    EXPECT_EQ(PeriodHistory::read(lines, {.lastMenstruation = LastMenstruation, .today = Today})
                  .recorded(),
              QList<QDate>{QDate(2010, 1, 4)});
}

} // namespace
