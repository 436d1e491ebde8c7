// A second running copy of the program's settings-file writers, for the tests of locking
// and of kills. Writes the settings file at PATH again and again and prints what became
// of the writes:
//   settings_writer PATH goal COUNT   the goal, alternately false and true
//   settings_writer PATH date COUNT   the date, a day later each time
//     Before each write the file must still hold the value this program wrote last;
//     prints "lost L refused R" at the end and exits 1 unless both are 0.
//   settings_writer PATH alternate    Apply's four keys, alternately two sets of values,
//     until killed; prints "written" or "refused" after the first write.
#include "engine/clock.h"
#include "engine/error.h"
#include "engine/settings_file.h"
#include "tests/support/settings_load.h"

#include <cstdio>
#include <QCoreApplication>
#include <QLocale>

namespace {

const QDate FirstDate(2010, 1, 1);

struct Tally {
    int lost = 0;
    int refused = 0;
};

// The value this program wrote last, as the file holds it now.
int storedValue(const SettingsFile& file, bool goal) {
    CycleSettings settings;
    loadSettings(file, settings);
    return goal ? int(settings.GoalConceive) : int(FirstDate.daysTo(settings.MDate.date()));
}

Tally writeRepeatedly(const SettingsFile& file, bool goal, int count) {
    Tally tally;
    int last = -1; // nothing written yet
    for (int i = 0; i <= count; ++i) {
        if (last >= 0 && storedValue(file, goal) != last)
            ++tally.lost;
        if (i == count)
            break;
        const int value = goal ? i % 2 : i;
        try {
            if (goal)
                file.WriteGoal(value == 1);
            else
                file.WriteLastMenstruation(DateValue::fromDate(FirstDate.addDays(value)));
            last = value;
        } catch (const Error&) {
            ++tally.refused;
        }
    }
    return tally;
}

bool writeParameters(const SettingsFile& file, int round) {
    try {
        if (round % 2 == 0)
            file.WriteCycleParameters(DateValue::fromDate(QDate(2010, 3, 1)), {5, 28, 14});
        else
            file.WriteCycleParameters(DateValue::fromDate(QDate(2010, 2, 2)), {4, 31, 12});
        return true;
    } catch (const Error&) {
        return false;
    }
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const QStringList args = app.arguments();
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: settings_writer PATH goal|date COUNT | PATH alternate\n");
        return 2;
    }
    const SystemClock clock;
    const SettingsFile file(args.at(1), clock);
    if (args.at(2) == u"alternate") {
        std::printf(writeParameters(file, 0) ? "written\n" : "refused\n");
        std::fflush(stdout);
        for (int round = 1;; ++round)
            writeParameters(file, round);
    }
    const Tally tally = writeRepeatedly(file, args.at(2) == u"goal", args.value(3).toInt());
    std::printf("lost %d refused %d\n", tally.lost, tally.refused);
    return tally.lost == 0 && tally.refused == 0 ? 0 : 1;
}
