// The history in a real settings file: recorded by both writers in their one replacement,
// changed by the history window's edits, and read with damaged lines skipped and kept.
#include "engine/error.h"
#include "history/history_file.h"
#include "tests/engine/file_events.h"
#include "tests/engine/loaded_settings.h"
#include "tests/engine/plain_date_writes.h"
#include "tests/support/fixed_clock.h"
#include "tests/support/qt_printers.h"
#include "tests/support/temporary_directory.h"

#include <gtest/gtest.h>
#include <QLockFile>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// Far enough after the hand-edited files' 1 March for a new date today to begin a new cycle.
const QDate Today(2010, 3, 14);

class HistoryFileTest : public ::testing::Test {
protected:
    QString path() const { return dir.filePath(SettingsFile::FileName); }
    void writeFile(const QByteArray& bytes) const { dir.write(SettingsFile::FileName, bytes); }
    QByteArray fileBytes() const { return dir.read(SettingsFile::FileName); }

    Loaded load() const {
        CycleSettings settings;
        settings.MDate = SettingsFile::ConvertDate(file.LoadSettings(settings));
        return loaded(settings);
    }
    PeriodHistory history(QDate lastMenstruation) const {
        return HistoryFile(file, clock).read(lastMenstruation);
    }

    TemporaryDirectory dir;
    FixedClock clock{QDateTime(Today, QTime(10, 30))};
    SettingsFile file{path(), clock};
};

const QByteArray Settings("[LAST_MENSTRUATION]\r\n"
                          "MDate=2/1/2010\r\n"
                          "MDateLocale=en\r\n"
                          "[CYCLE]\r\n"
                          "menses=5\r\n"
                          "period=28\r\n"
                          "luteal_phase=14\r\n");
const QByteArray History("[PERIOD_HISTORY]\r\n"
                         "start=2010-01-04\r\n");

// Each way to set a new date: the history's, which records the replaced one, and the
// settings file's own, which records nothing.
struct Writer {
    const char* name;
    std::function<void(const HistoryFile&, QDate)> recording;
    std::function<void(const SettingsFile&, QDate)> plain;

    friend void PrintTo(const Writer& w, std::ostream* os) { *os << w.name; }
};

const Writer Writers[] = {
    {"SetDate",
     [](const HistoryFile& f, QDate date) { f.replaceLastMenstruation(DateValue::fromDate(date)); },
     [](const SettingsFile& f, QDate date) {
         writeLastMenstruation(f, DateValue::fromDate(date));
     }},
    {"Apply",
     [](const HistoryFile& f, QDate date) {
         f.replaceLastMenstruation(DateValue::fromDate(date), CycleLengths{4, 30, 13});
     },
     [](const SettingsFile& f, QDate date) {
         writeCycleParameters(f, DateValue::fromDate(date), {4, 30, 13});
     }},
};

struct RecordCase {
    const char* name;
    QByteArray before;
    QDate newDate;
    QByteArray added; // to the end of the file, beyond what the write itself changes

    friend void PrintTo(const RecordCase& r, std::ostream* os) { *os << r.name; }
};

class HistoryRecordingTest : public HistoryFileTest,
                             public ::testing::WithParamInterface<std::tuple<RecordCase, Writer>> {
};

// The settings file's own write, which keeps no history, changes every byte but
// the recorded line in the same way.
TEST_P(HistoryRecordingTest, RecordsTheReplacedDateInTheSameReplacement) {
    const auto& [c, writer] = GetParam();
    const TemporaryDirectory withoutHistory;
    if (!c.before.isEmpty())
        withoutHistory.write(SettingsFile::FileName, c.before);
    writer.plain(SettingsFile(withoutHistory.filePath(SettingsFile::FileName), clock), c.newDate);
    if (!c.before.isEmpty())
        writeFile(c.before);

    writer.recording(HistoryFile(file, clock), c.newDate);

    EXPECT_EQ(fileBytes(), withoutHistory.read(SettingsFile::FileName) + c.added);
    EXPECT_EQ(load().MDate, c.newDate);
}

INSTANTIATE_TEST_SUITE_P(
    Dates, HistoryRecordingTest,
    ::testing::Combine(
        ::testing::Values(
            RecordCase{"EarlierDateJoins", Settings + History, QDate(2010, 3, 1),
                       "start=2010-02-01\r\n"},
            RecordCase{"LaterDateCorrectsAMistake", Settings + History, QDate(2010, 1, 20), ""},
            RecordCase{"DayAfterNextCorrectsAMisClick", Settings + History, QDate(2010, 2, 3), ""},
            RecordCase{"SameDate", Settings + History, QDate(2010, 2, 1), ""},
            RecordCase{"RecordedOnce", Settings + History + "start=2010-02-01\r\n",
                       QDate(2010, 3, 1), ""},
            RecordCase{"FileWithoutHistoryGetsItsSection", Settings, QDate(2010, 3, 1),
                       "[PERIOD_HISTORY]\r\nstart=2010-02-01\r\n"},
            RecordCase{"DateThatDoesNotRead", "[LAST_MENSTRUATION]\r\nMDate=garbage\r\n",
                       QDate(2010, 3, 1), ""},
            RecordCase{"NoFile", "", QDate(2010, 3, 1), ""}),
        ::testing::ValuesIn(Writers)),
    [](const auto& info) {
        return std::string(std::get<0>(info.param).name) + std::get<1>(info.param).name;
    });

class HistoryWriterTest : public HistoryFileTest, public ::testing::WithParamInterface<Writer> {};

// The replaced date and the new one are read and written together, so that at no moment
// does the file hold the new date without the old one in its history.
TEST_P(HistoryWriterTest, ReadsTheFileOnceAndReplacesItOnce) {
    writeFile(Settings + History);
    FileEvents events(dir.path());

    GetParam().recording(HistoryFile(file, clock), QDate(2010, 3, 1));

    EXPECT_EQ(events.take(), (FileEvents::Counts{1, 1}));
    EXPECT_EQ(history(QDate(2010, 3, 1)).recorded(),
              (QList<QDate>{QDate(2010, 1, 4), QDate(2010, 2, 1)}));
    EXPECT_EQ(load().MDate, QDate(2010, 3, 1));
}

INSTANTIATE_TEST_SUITE_P(Writers, HistoryWriterTest, ::testing::ValuesIn(Writers),
                         [](const auto& info) { return std::string(info.param.name); });

const QByteArray Utf16Bom("\xff\xfe");

QByteArray utf16(const QByteArray& latin1) {
    QByteArray wide;
    for (const char c : latin1)
        wide += QByteArray(1, c) + '\0';
    return wide;
}

// A write that is refused records nothing and loses nothing: neither when it is refused
// before the history is touched (the lock), nor after (an encoding that cannot be written
// back, or a folder that takes no new file).
class HistoryRefusalTest : public HistoryFileTest,
                           public ::testing::WithParamInterface<std::tuple<const char*, Writer>> {};

TEST_P(HistoryRefusalTest, RecordsNothingAndLosesNothing) {
    const auto& [refusal, writer] = GetParam();
    const std::string name = refusal;
    QByteArray content = Settings + History;
    std::optional<QLockFile> otherCopy;
    if (name == "LockHeldByAnotherCopy") {
        otherCopy.emplace(path() + u".lock"_s);
        ASSERT_TRUE(otherCopy->tryLock(0));
    } else if (name == "Utf16WithABrokenCharacter") {
        content = Utf16Bom + utf16(Settings + History) + QByteArray("\x00\xd8\n\0", 4);
    } else if (geteuid() == 0) {
        GTEST_SKIP() << "root may write into a read-only folder";
    }
    writeFile(content);
    if (name == "ReadOnlyFolder")
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);

    try {
        writer.recording(HistoryFile(file, clock), QDate(2010, 3, 1));
        FAIL() << "the write was not refused";
    } catch (const Error& error) {
        EXPECT_EQ(error.text(), u"Unable to write to "_s + path());
    }
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(fileBytes(), content);
}

INSTANTIATE_TEST_SUITE_P(Obstacles, HistoryRefusalTest,
                         ::testing::Combine(::testing::Values("LockHeldByAnotherCopy",
                                                              "Utf16WithABrokenCharacter",
                                                              "ReadOnlyFolder"),
                                            ::testing::ValuesIn(Writers)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param)) +
                                    std::get<1>(info.param).name;
                         });

// Hand-edited histories read without an error and keep the five settings; a later write
// records the replaced date and keeps every skipped line as it stood.
struct DamagedCase {
    const char* name;
    QByteArray history;
    QList<QDate> recorded;
    qsizetype skipped;
    QByteArray historyAfterAWrite;

    friend void PrintTo(const DamagedCase& c, std::ostream* os) { *os << c.name; }
};

const QByteArray Settings1Mar("[LAST_MENSTRUATION]\r\n"
                              "MDate=3/1/2010\r\n"
                              "[CYCLE]\r\n"
                              "menses=5\r\n"
                              "period=28\r\n"
                              "luteal_phase=14\r\n");

QByteArray startLinesBefore(QDate newest, int count) {
    QByteArray lines;
    for (int i = count - 1; i >= 0; --i)
        lines += "start=" + newest.addDays(-28 * i).toString(Qt::ISODate).toLatin1() + "\r\n";
    return lines;
}

QList<QDate> datesBefore(QDate newest, int count) {
    QList<QDate> dates;
    for (int i = count - 1; i >= 0; --i)
        dates.append(newest.addDays(-28 * i));
    return dates;
}

class DamagedHistoryTest : public HistoryFileTest,
                           public ::testing::WithParamInterface<DamagedCase> {};

TEST_P(DamagedHistoryTest, ReadsSoundlyAndKeepsTheSkippedLines) {
    const DamagedCase& c = GetParam();
    writeFile(Settings1Mar + c.history);
    const Loaded five{QDate(2010, 3, 1), 28, 14, 5, true};

    EXPECT_EQ(load(), five);
    const PeriodHistory read = history(QDate(2010, 3, 1));
    EXPECT_EQ(read.recorded(), c.recorded);
    EXPECT_EQ(read.skipped().size(), c.skipped);

    HistoryFile(file, clock).replaceLastMenstruation(DateValue::fromDate(Today));
    EXPECT_EQ(fileBytes(), "[LAST_MENSTRUATION]\r\n"
                           "MDate=3/14/2010\r\n"
                           "MDateLocale=en\r\n"
                           "[CYCLE]\r\n"
                           "menses=5\r\n"
                           "period=28\r\n"
                           "luteal_phase=14\r\n" +
                               c.historyAfterAWrite);
    EXPECT_EQ(load(), (Loaded{Today, 28, 14, 5, true}));
}

INSTANTIATE_TEST_SUITE_P(
    HandEdits, DamagedHistoryTest,
    ::testing::Values(
        DamagedCase{"NotDates",
                    "[PERIOD_HISTORY]\r\nstart=garbage\r\nstart=1/4/2010\r\nstart=2010-01-04\r\n",
                    {QDate(2010, 1, 4)},
                    2,
                    "[PERIOD_HISTORY]\r\nstart=garbage\r\nstart=1/4/2010\r\nstart=2010-01-04\r\n"
                    "start=2010-03-01\r\n"},
        DamagedCase{"DatesInTheFuture",
                    "[PERIOD_HISTORY]\r\nstart=2010-03-20\r\n",
                    {},
                    1,
                    "[PERIOD_HISTORY]\r\nstart=2010-03-20\r\nstart=2010-03-01\r\n"},
        DamagedCase{"Duplicates",
                    "[PERIOD_HISTORY]\r\nstart=2010-01-04\r\nstart=2010-01-04\r\n"
                    "start=2010-03-01\r\n",
                    {QDate(2010, 1, 4)},
                    2,
                    "[PERIOD_HISTORY]\r\nstart=2010-01-04\r\nstart=2010-01-04\r\n"
                    "start=2010-03-01\r\n"},
        DamagedCase{"SectionTwiceIsMerged",
                    "[PERIOD_HISTORY]\r\nstart=2010-02-01\r\n[GOAL]\r\npregnant=true\r\n"
                    "[period_history]\r\nstart=2010-01-04\r\n",
                    {QDate(2010, 1, 4), QDate(2010, 2, 1)},
                    0,
                    "[PERIOD_HISTORY]\r\nstart=2010-02-01\r\n[GOAL]\r\npregnant=true\r\n"
                    "[period_history]\r\nstart=2010-01-04\r\nstart=2010-03-01\r\n"},
        DamagedCase{"BlanksQuotesAndCase",
                    "[Period_History]\r\n START = \"2010-02-01\" \r\n",
                    {QDate(2010, 2, 1)},
                    0,
                    "[Period_History]\r\n START = \"2010-02-01\" \r\nstart=2010-03-01\r\n"},
        DamagedCase{"MoreThanSixtyAllKept",
                    "[PERIOD_HISTORY]\r\n" + startLinesBefore(QDate(2010, 2, 1), 65),
                    datesBefore(QDate(2010, 2, 1), 65), 0,
                    "[PERIOD_HISTORY]\r\n" + startLinesBefore(QDate(2010, 2, 1), 65) +
                        "start=2010-03-01\r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// The window's edits: one replacement each, their own lines only.
TEST_F(HistoryFileTest, AddAndRemoveChangeOnlyTheirLines) {
    writeFile(Settings1Mar + "[PERIOD_HISTORY]\r\nstart=garbage\r\nstart=2010-02-01\r\n");
    const HistoryFile history(file, clock);
    const QDate last(2010, 3, 1);

    EXPECT_EQ(history.add(QDate(2010, 1, 4), last), HistoryEdit::AddResult::Added);
    EXPECT_EQ(history.add(QDate(2010, 2, 1), last), HistoryEdit::AddResult::AlreadyRecorded);
    EXPECT_EQ(fileBytes(), Settings1Mar + "[PERIOD_HISTORY]\r\nstart=garbage\r\n"
                                          "start=2010-01-04\r\nstart=2010-02-01\r\n");
    EXPECT_TRUE(history.remove(QDate(2010, 2, 1), last));
    EXPECT_FALSE(history.remove(QDate(2010, 2, 1), last));
    EXPECT_EQ(fileBytes(),
              Settings1Mar + "[PERIOD_HISTORY]\r\nstart=garbage\r\nstart=2010-01-04\r\n");
    EXPECT_EQ(load(), (Loaded{last, 28, 14, 5, true}));
}

// A replacement gives the file a new inode.
ino_t inodeOf(const QString& path) {
    struct stat status {};
    ::stat(QFile::encodeName(path).constData(), &status);
    return status.st_ino;
}

// An edit that changes nothing writes nothing, so it cannot fail where no write may go.
TEST_F(HistoryFileTest, AnEditThatChangesNothingDoesNotWrite) {
    writeFile(Settings1Mar);
    const HistoryFile history(file, clock);
    const ino_t inode = inodeOf(path());

    EXPECT_FALSE(history.remove(QDate(2010, 2, 1), QDate(2010, 3, 1)));
    EXPECT_EQ(history.add(QDate(2010, 3, 5), QDate(2010, 3, 1)),
              HistoryEdit::AddResult::AfterLastMenstruation);
    EXPECT_EQ(fileBytes(), Settings1Mar);
    EXPECT_EQ(inodeOf(path()), inode) << "the file was replaced";
}

} // namespace
