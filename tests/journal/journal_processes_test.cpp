// The journal against other running copies of the program (journal_writer) and against
// a writer killed at any moment.
#include "journal/journal.h"
#include "tests/journal/journal_files.h"
#include "tests/journal/journal_printers.h"
#include "tests/journal/numbered_day.h"
#include "tests/support/temporary_directory.h"

#include <csignal>
#include <gtest/gtest.h>
#include <QProcess>
#include <QRandomGenerator>
#include <QThread>

using namespace Qt::StringLiterals;

namespace {

QString writerProgram() {
    return QString::fromUtf8(ZINDARA_JOURNAL_WRITER);
}

// Two copies start on a missing file and write a thousand days each, every other day,
// as fast as they can: both make the file at once, and each write waits for the other's.
TEST(JournalCopiesTest, TwoCopiesWritingDifferentDaysLoseNoRow) {
    const TemporaryDirectory dir;
    const QString path = dir.filePath(u"Zindara.db"_s);
    const QDate first(2000, 1, 1);
    QProcess odd;
    QProcess even;
    odd.start(writerProgram(), {path, u"days"_s, u"2000-01-01"_s, u"2"_s, u"1000"_s});
    even.start(writerProgram(), {path, u"days"_s, u"2000-01-02"_s, u"2"_s, u"1000"_s});
    ASSERT_TRUE(odd.waitForStarted()) << odd.errorString().toStdString();
    ASSERT_TRUE(even.waitForStarted()) << even.errorString().toStdString();

    ASSERT_TRUE(odd.waitForFinished(-1));
    ASSERT_TRUE(even.waitForFinished(-1));

    EXPECT_EQ(odd.readAllStandardOutput(), QByteArray("lost 0 refused 0\n"))
        << odd.readAllStandardError().toStdString();
    EXPECT_EQ(even.readAllStandardOutput(), QByteArray("lost 0 refused 0\n"))
        << even.readAllStandardError().toStdString();
    const QMap<QDate, JournalDay> days = Journal(path).days(first, first.addDays(2000));
    ASSERT_EQ(days.size(), 2000);
    for (int i = 0; i < 1000; ++i) {
        EXPECT_EQ(days.value(first.addDays(2 * i)), numberedDay(i)) << i;
        EXPECT_EQ(days.value(first.addDays(2 * i + 1)), numberedDay(i)) << i;
    }
    EXPECT_EQ(entriesOf(dir.path()), QStringList{u"Zindara.db"_s});
}

// A writer that rewrites a month of days is killed again and again, at random moments:
// its first, making the file, as well. The file stays whole, and each row is one whole
// write.
TEST(JournalKillTest, AWriterKilledAtAnyMomentLeavesOnlyWholeRows) {
    ASSERT_HAS_SQLITE3();
    const TemporaryDirectory dir;
    const QString path = dir.filePath(u"Zindara.db"_s);
    const quint32 seed = QRandomGenerator::global()->generate();
    SCOPED_TRACE(seed);
    QRandomGenerator random(seed);
    for (int round = 0; round < 20; ++round) {
        QProcess writer;
        writer.start(writerProgram(), {path, u"endless"_s});
        ASSERT_TRUE(writer.waitForStarted()) << writer.errorString().toStdString();
        // Every other kill once the writer is at work, the others from its start on.
        if (round % 2 == 1) {
            ASSERT_TRUE(writer.waitForReadyRead(60'000))
                << writer.readAllStandardError().toStdString();
        }
        QThread::usleep(random.bounded(40'000));
        ::kill(pid_t(writer.processId()), SIGKILL);
        ASSERT_TRUE(writer.waitForFinished(60'000));
        ASSERT_EQ(writer.exitStatus(), QProcess::CrashExit)
            << "round " << round << ": " << writer.readAllStandardError().toStdString();
        if (!QFileInfo::exists(path)) {
            // Killed before its first save: nothing at all, not an empty file.
            EXPECT_EQ(round % 2, 0);
            continue;
        }

        EXPECT_EQ(sqliteAnswer(path, u"PRAGMA quick_check"_s), u"ok"_s) << "round " << round;
        Journal journal(path);
        EXPECT_EQ(journal.open().access, Journal::Access::Writable) << "round " << round;
        const QMap<QDate, JournalDay> days = journal.days(QDate(2010, 1, 1), QDate(2010, 1, 31));
        for (auto day = days.begin(); day != days.end(); ++day)
            EXPECT_TRUE(writeNumberOf(day.value()))
                << "round " << round << ": a mixed row on "
                << day.key().toString(Qt::ISODate).toStdString();
    }
    EXPECT_TRUE(QFileInfo::exists(path));
}

} // namespace
