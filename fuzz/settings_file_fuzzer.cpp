// Feeds arbitrary bytes as the settings file through the reader, the load and a write,
// and aborts when a write loses a key or fails to read back.
#include "engine/date_text.h"
#include "engine/error.h"
#include "engine/profile_file.h"
#include "engine/settings_file.h"
#include "tests/support/fixed_clock.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

namespace {

struct Key {
    const char16_t* section;
    const char16_t* key;
};

constexpr std::array<Key, 5> Keys = {{{u"LAST_MENSTRUATION", u"MDate"},
                                      {u"CYCLE", u"menses"},
                                      {u"CYCLE", u"period"},
                                      {u"CYCLE", u"luteal_phase"},
                                      {u"GOAL", u"pregnant"}}};

// Stands for a key that the file does not hold; no value can contain a line break.
const QString Missing = u"\n"_qs;

using Values = std::array<QString, Keys.size()>;

class Environment {
public:
    Environment()
        : m_path(QDir(m_dir.path()).filePath(SettingsFile::FileName))
        , m_clock(QDateTime(QDate(2010, 3, 15), QTime(10, 30))) {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    const QString& path() const { return m_path; }
    const Clock& clock() const { return m_clock; }

    void write(const uint8_t* data, size_t size) const {
        QFile file(m_path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size)) !=
                static_cast<qint64>(size))
            fail("cannot write the input file");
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

    [[noreturn]] static void fail(const char* what) {
        std::fprintf(stderr, "settings_file_fuzzer: %s\n", what);
        std::abort();
    }

private:
    QTemporaryDir m_dir;
    QString m_path;
    FixedClock m_clock;
};

void checkValues(const Values& actual, const Values& expected) {
    for (size_t i = 0; i < Keys.size(); ++i) {
        if (actual[i] != expected[i]) {
            std::fprintf(stderr, "key %s: \"%s\" instead of \"%s\"\n",
                         QString::fromUtf16(Keys[i].key).toUtf8().constData(),
                         actual[i].toUtf8().constData(), expected[i].toUtf8().constData());
            Environment::fail("a write changed the wrong key or lost its value");
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const Environment environment;
    environment.write(data, size);

    Values expected = environment.readAll();
    const SettingsFile settingsFile(environment.path(), environment.clock());
    CycleSettings settings;
    try {
        settingsFile.LoadSettings(settings);
    } catch (const Error&) {
        // Bad values are the input's business; the failure itself is what is tested.
    }

    // The input's first byte picks the write, so the corpus explores both.
    const uint8_t choice = size > 0 ? data[0] : 0;
    if (choice & 1) {
        const bool goalConceive = choice & 2;
        settingsFile.WriteGoal(goalConceive);
        expected[4] = goalConceive ? u"true"_qs : u"false"_qs;
    } else {
        const QDate date = QDate(2010, 3, 1).addDays(choice);
        const int menses = choice % 10 + 1;
        const int cycle = choice % 47 + 10;
        const int luteal = choice % 24 + 5;
        settingsFile.WriteCycleParameters(DateValue::fromDate(date), menses, cycle, luteal);
        expected[0] = shortDateText(date);
        expected[1] = QString::number(menses);
        expected[2] = QString::number(cycle);
        expected[3] = QString::number(luteal);
    }
    checkValues(environment.readAll(), expected);
    return 0;
}
