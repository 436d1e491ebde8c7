// What the journal keeps of a day, read back by this program.
#include "journal/journal.h"
#include "tests/journal/journal_printers.h"
#include "tests/support/temporary_directory.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A day with every part recorded, each at a value other than its first.
JournalDay everything() {
    JournalDay day;
    day.bleeding = JournalDay::Bleeding::Heavy;
    day.temperature = 3645;
    day.temperatureTime = QTime(6, 5);
    day.disturbance = JournalDay::Disturbance::ShortSleep;
    day.mucus = JournalDay::Mucus::ClearStretchy;
    day.pain = JournalDay::Pain::Moderate;
    day.painPlaces = JournalDay::PainPlace::Cramps | JournalDay::PainPlace::Back;
    day.mood = JournalDay::Mood::Anxious;
    day.sex = JournalDay::Sex::Unprotected;
    day.note = u"<b>not bold</b>\nline two, ünïcödé 🌙"_s;
    return day;
}

class JournalStoreTest : public ::testing::Test {
protected:
    QString path() const { return dir.filePath(u"Zindara.db"_s); }

    TemporaryDirectory dir;
};

TEST_F(JournalStoreTest, EveryFieldIsReadBackByAnotherJournalOnTheFile) {
    const QDate date(2010, 3, 15);
    {
        Journal journal(path());
        journal.save(date, everything());
        EXPECT_EQ(journal.day(date), everything());
    }
    Journal reopened(path());
    EXPECT_EQ(reopened.open().access, Journal::Access::Writable);
    EXPECT_EQ(reopened.day(date), everything());
    EXPECT_EQ(reopened.day(date.addDays(1)), JournalDay());
}
 
} // namespace
