#include "command_line/sent_reminders_file.h"
#include "engine/settings_file.h"
#include "tests/support/fixed_clock.h"
#include "tests/support/qt_printers.h"
#include "tests/support/temporary_directory.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

class SentRemindersFileTest : public ::testing::Test {
protected:
    SettingsFile file() const { return {directory.filePath(u"Zindara.INI"_s), clock}; }

    TemporaryDirectory directory;
    FixedClock clock{QDateTime(QDate(2010, 3, 15), QTime(10, 30))};
};

TEST_F(SentRemindersFileTest, ReadsWhatItWroteInItsOwnSectionAndKeepsEveryOtherLine) {
    directory.write(u"Zindara.INI"_s, "; mine\r\n[GOAL]\r\npregnant=true\r\n");
    const SettingsFile settings = file();

    SentRemindersFile(settings).write({QDate(2010, 3, 29), QDate()});
    EXPECT_EQ(SentRemindersFile(settings).read(), (SentReminders{QDate(2010, 3, 29), QDate()}));
    SentRemindersFile(settings).write({QDate(2010, 3, 29), QDate(2010, 4, 8)});

    EXPECT_EQ(directory.read(u"Zindara.INI"_s),
              "; mine\r\n[GOAL]\r\npregnant=true\r\n[REMINDER]\r\nmenstruation_sent=2010-03-29\r\n"
              "fertile_days_sent=2010-04-08\r\n");
    EXPECT_EQ(SentRemindersFile(settings).read(),
              (SentReminders{QDate(2010, 3, 29), QDate(2010, 4, 8)}));
}

TEST_F(SentRemindersFileTest, WritesNothingWhenNothingChanged) {
    const QByteArray stored = "[REMINDER]\nmenstruation_sent=2010-03-29\n";
    directory.write(u"Zindara.INI"_s, stored);

    // The same date, or none for a kind: no write, so no file of a new name either.
    SentRemindersFile(file()).write({QDate(2010, 3, 29), QDate()});
    EXPECT_EQ(directory.read(u"Zindara.INI"_s), stored);
    SentRemindersFile(file()).write({});
    EXPECT_EQ(QDir(directory.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{u"Zindara.INI"_s});
}

TEST_F(SentRemindersFileTest, AValueThatIsNoIsoDateIsNothingSent) {
    directory.write(u"Zindara.INI"_s,
                    "[REMINDER]\nmenstruation_sent=3/29/2010\nfertile_days_sent=soon\n");
    EXPECT_EQ(SentRemindersFile(file()).read(), SentReminders());
}
