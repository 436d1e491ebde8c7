/*
 * Takes Qt's locales one by one through a load without a file, a write and a second load, with a
 * fixed clock supplying the date expected first.
 */
#include "engine/error.h"
#include "engine/settings_file.h"
#include "tests/engine/plain_date_writes.h"
#include "tests/support/fixed_clock.h"
#include "tests/support/qt_printers.h"
#include "tests/support/scoped_locale.h"
#include "tests/support/settings_load.h"
#include "tests/support/temporary_directory.h"

#include <gtest/gtest.h>

namespace {

// In every locale Qt knows, the program starts without a settings file, and a date it
// stores loads again as the same day.
TEST(SettingsFileLocaleTest, EveryLocaleStartsAndReadsTheDateItStored) {
    const QDate today(2024, 12, 31);
    // Both days are above 12, so reading day and month swapped cannot pass; the dates differ, so
    // the second load cannot pass with today's.
    const QDate stored(2024, 11, 22);
    const FixedClock clock{QDateTime(today, QTime(10, 30))};
    for (const QLocale& each : QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript,
                                                        QLocale::AnyTerritory)) {
        const ScopedLocale locale(each);
        // A new directory per locale, or the first load would find the previous locale's file.
        const TemporaryDirectory directory;
        const SettingsFile file(directory.filePath(SettingsFile::FileName), clock);
        const std::string name = each.name().toStdString();
        try {
            CycleSettings settings;
            loadSettings(file, settings);
            EXPECT_EQ(settings.MDate.date(), today) << name;
            writeLastMenstruation(file, DateValue::fromDate(stored));
            loadSettings(file, settings);
            EXPECT_EQ(settings.MDate.date(), stored) << name;
        } catch (const Error& error) {
            // Caught inside the loop, so the remaining locales still run.
            ADD_FAILURE() << name << ": " << error.text().toStdString();
        }
    }
}

} // namespace
