// Feeds arbitrary bytes as the settings file through the reader, the load and a write made
// through the lock, with the date written in one locale and read in another, and aborts
// when a write loses or changes a key it should not, leaves a lock or a temporary file
// behind, refuses a file it can write, or gives a date that does not read back. A date
// write records the date it replaces in the history, which must stay sorted, within its
// limit, before the new date, and keep every line it skipped as no date, in the future or
// after the new date.
//
// The first bytes of the input choose, as well as being part of the file: byte 0 the write,
// byte 1 the locale it runs in, byte 2 the locale that reads the file back, byte 3 whether
// a copy of the program that has ended left its lock beside the file.
#include "engine/date_text.h"
#include "engine/error.h"
#include "engine/profile_file.h"
#include "engine/settings_file.h"
#include "history/history_file.h"
#include "history/history_lines.h"
#include "history/period_history.h"
#include "history/profile_history_lines.h"
#include "tests/support/fixed_clock.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QSysInfo>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

struct Key {
    const char16_t* section;
    const char16_t* key;
};

enum KeyIndex { MDate, Menses, Period, LutealPhase, Pregnant, MDateLocale };

constexpr std::array<Key, 6> Keys = {{{u"LAST_MENSTRUATION", u"MDate"},
                                      {u"CYCLE", u"menses"},
                                      {u"CYCLE", u"period"},
                                      {u"CYCLE", u"luteal_phase"},
                                      {u"GOAL", u"pregnant"},
                                      {u"LAST_MENSTRUATION", u"MDateLocale"}}};

// Stands for a key that the file does not hold; no value can contain a line break.
const QString Missing = u"\n"_s;

using Values = std::array<QString, Keys.size()>;

[[noreturn]] void fail(const char* what) {
    std::fprintf(stderr, "settings_file_fuzzer: %s\n", what);
    std::abort();
}

class Environment {
public:
    Environment()
        : m_path(QDir(m_dir.path()).filePath(SettingsFile::FileName))
        , m_clock(QDateTime(QDate(2010, 3, 15), QTime(10, 30)))
        , m_locales(QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript,
                                             QLocale::AnyTerritory)) {}

    const QString& path() const { return m_path; }
    const Clock& clock() const { return m_clock; }
    const QLocale& locale(uint8_t choice) const { return m_locales.at(choice % m_locales.size()); }

    void write(const QString& path, QByteArrayView bytes) const {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            file.write(bytes.data(), bytes.size()) != bytes.size())
            fail("cannot write the input file");
    }

    QByteArray bytes() const {
        QFile file(m_path);
        if (!file.open(QIODevice::ReadOnly))
            fail("the settings file cannot be read back");
        return file.readAll();
    }

    Values readAll() const {
        const std::optional<ProfileText> text = ProfileFile(m_path).read();
        if (!text)
            fail("a file within the input size read as too large");
        Values values;
        for (size_t i = 0; i < Keys.size(); ++i)
            values[i] = text->value(Keys[i].section, Keys[i].key, Missing);
        return values;
    }

    // Nothing beside the settings file: no lock and no temporary file outlive a write.
    void checkNothingLeftBeside() const {
        const QStringList entries =
            QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        if (entries != QStringList{QString::fromLatin1(SettingsFile::FileName)})
            fail("a write left something beside the settings file");
    }

private:
    QTemporaryDir m_dir;
    QString m_path;
    FixedClock m_clock;
    QList<QLocale> m_locales;
};

void checkValues(const Values& actual, const Values& expected) {
    for (size_t i = 0; i < Keys.size(); ++i) {
        if (actual[i] != expected[i]) {
            std::fprintf(stderr, "key %s: \"%s\" instead of \"%s\"\n",
                         QString::fromUtf16(Keys[i].key).toUtf8().constData(),
                         actual[i].toUtf8().constData(), expected[i].toUtf8().constData());
            fail("a write changed the wrong key or lost its value");
        }
    }
}

// The skipped history lines, which a write must keep: the history drops no line.
QList<ProfileText::KeyLine> keptHistoryLines(ProfileText text, QDate newDate, QDate today) {
    const ProfileHistoryLines lines(text);
    const PeriodHistory history =
        PeriodHistory::read(lines, {.lastMenstruation = newDate, .today = today});
    QList<ProfileText::KeyLine> kept;
    for (const PeriodHistory::SkippedLine& line : history.skipped())
        kept.append({lines.key(line.line), lines.value(line.line)});
    return kept;
}

void checkHistory(ProfileText text, QDate newDate, QDate today,
                  const QList<ProfileText::KeyLine>& kept) {
    const ProfileHistoryLines lines(text);
    const QList<QDate> recorded =
        PeriodHistory::read(lines, {.lastMenstruation = newDate, .today = today}).recorded();
    for (qsizetype i = 0; i < recorded.size(); ++i) {
        if (recorded.at(i) >= newDate || (i > 0 && recorded.at(i - 1) >= recorded.at(i)))
            fail("the history's dates are not sorted before the new date");
    }
    qsizetype next = 0;
    for (qsizetype i = 0; i < lines.count() && next < kept.size(); ++i) {
        if (lines.key(i) == kept.at(next).key && lines.value(i) == kept.at(next).value)
            ++next;
    }
    if (next < kept.size())
        fail("a write lost a skipped history line");
}

// What a copy of the program on this machine that ended without removing its lock left
// beside the file: a process number above any the system hands out, and this machine's
// name, which says that nobody holding it shows in flock(). (A lock from elsewhere, or an
// empty one that a copy killed while making it leaves, is taken over only after a while:
// the engine tests cover them.)
void leaveLock(const Environment& environment, uint8_t choice) {
    if (choice & 1)
        environment.write(environment.path() + u".lock"_s,
                          "4194305\nzindara\n" + QSysInfo::machineHostName().toUtf8() + '\n');
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const Environment environment;
    const auto choice = [&](size_t i) -> uint8_t { return i < size ? data[i] : 0; };
    const QByteArrayView input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    environment.write(environment.path(), input);
    leaveLock(environment, choice(3));
    const QLocale writer = environment.locale(choice(1));
    const QLocale reader = environment.locale(choice(2));

    Values expected = environment.readAll();
    const SettingsFile settingsFile(environment.path(), environment.clock());
    CycleSettings settings;
    QLocale::setDefault(reader);
    try {
        settings.MDate = SettingsFile::ConvertDate(settingsFile.LoadSettings(settings));
    } catch (const Error&) {
        // Bad values are the input's business; the failure itself is what is tested.
    }

    QLocale::setDefault(writer);
    const bool goal = choice(0) & 1;
    const QDate date = QDate(2010, 3, 1).addDays(choice(0));
    const int menses = choice(0) % 10 + 1;
    const int cycle = choice(0) % 47 + 10;
    const int luteal = choice(0) % 24 + 5;
    const QDate today = environment.clock().todayDate();
    const QList<ProfileText::KeyLine> kept =
        keptHistoryLines(ProfileText(input.toByteArray()), date, today);
    try {
        if (goal)
            settingsFile.WriteGoal(choice(0) & 2);
        else
            HistoryFile(settingsFile, environment.clock())
                .replaceLastMenstruation(DateValue::fromDate(date),
                                         CycleLengths{menses, cycle, luteal});
    } catch (const Error&) {
        // Only a file that cannot be written back as it was may refuse, and it stays.
        if (ProfileText(input.toByteArray()).fileBytes())
            fail("a write was refused although the file could take it");
        if (environment.bytes() != input)
            fail("a refused write changed the file");
        environment.checkNothingLeftBeside();
        return 0;
    }
    environment.checkNothingLeftBeside();

    if (goal) {
        expected[Pregnant] = choice(0) & 2 ? u"true"_s : u"false"_s;
        checkValues(environment.readAll(), expected);
        return 0;
    }
    expected[MDate] = shortDateText(date, writer);
    expected[Menses] = QString::number(menses);
    expected[Period] = QString::number(cycle);
    expected[LutealPhase] = QString::number(luteal);
    Values actual = environment.readAll();
    expected[MDateLocale] = actual[MDateLocale]; // its spelling is the load's business below
    checkValues(actual, expected);
    checkHistory(*ProfileFile(environment.path()).read(), date, today, kept);

    // Read in another locale, the date is the day that was written.
    QLocale::setDefault(reader);
    CycleSettings loaded;
    try {
        loaded.MDate = SettingsFile::ConvertDate(settingsFile.LoadSettings(loaded));
    } catch (const Error& error) {
        std::fprintf(stderr, "%s\n", error.text().toUtf8().constData());
        fail("the written settings do not load");
    }
    if (loaded.MDate.date() != date || loaded.MensesLength != menses ||
        loaded.CycleLength != cycle || loaded.LutealLength != luteal)
        fail("the written settings load as other values");
    return 0;
}
