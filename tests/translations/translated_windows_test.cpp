#include "app/program_layout.h"
#include "help/about_frm.h"
#include "journal/journal.h"
#include "main_window/form1.h"
#include "settings_dialog/settings_form.h"
#include "tests/support/scoped_locale.h"
#include "tests/support/test_program.h"
#include "tests/translations/shown_texts.h"
#include "translations/program_translations.h"

#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

// What the walk saw of one window.
struct WindowTexts {
    QString name;
    QList<ShownText> texts;
    QList<std::pair<QChar, QString>> accelerators;
};

WindowTexts readWindow(const QString& name, QWidget& window) {
    return {name, shownTexts(window), accelerators(window)};
}

// A window shown since `before`, the modal one first.
QWidget* newWindow(const QSet<QWidget*>& before) {
    if (QWidget* modal = QApplication::activeModalWidget(); modal && !before.contains(modal))
        return modal;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && !before.contains(window))
            return window;
    }
    return nullptr;
}

QSet<QWidget*> visibleWindows() {
    QSet<QWidget*> windows;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible())
            windows.insert(window);
    }
    return windows;
}

// Runs `open`, which shows a window and waits for it when it is modal, reads the window it
// shows, and closes it.
std::optional<WindowTexts> whileShown(const QString& name, const std::function<void()>& open) {
    const QSet<QWidget*> before = visibleWindows();
    std::optional<WindowTexts> seen;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* shown = seen ? nullptr : newWindow(before);
        if (!shown)
            return;
        seen = readWindow(name, *shown);
        if (auto* dialog = qobject_cast<QDialog*>(shown))
            dialog->reject();
        else
            shown->close();
    });
    poll.start();
    open();
    if (!QTest::qWaitFor([&] { return seen.has_value(); }, 5000))
        return std::nullopt;
    return seen;
}

const QDate Today = TestProgram::defaultToday();

// A user of some months: cycles of different lengths, enough for the calendar method, and
// a journal whose current cycle shows a temperature rise, so that the windows say all they
// can say.
const QDate LastMenstruation(2010, 2, 20);

QByteArray settingsWithHistory() {
    QByteArray text = "[LAST_MENSTRUATION]\nMDate=2/20/2010\nMDateLocale=en\n"
                      "[CYCLE]\nmenses=5\nperiod=28\nluteal_phase=14\n[PERIOD_HISTORY]\n";
    QDate start = LastMenstruation;
    for (const int length : {27, 29, 28, 31, 26, 28, 30, 28}) {
        start = start.addDays(-length);
        text += "start=" + start.toString(Qt::ISODate).toLatin1() + '\n';
    }
    return text;
}

void writeJournal(const QString& path) {
    Journal journal(path);
    for (int day = 0; day <= LastMenstruation.daysTo(Today); ++day) {
        JournalDay entry;
        if (day < 5)
            entry.bleeding = day < 2 ? JournalDay::Bleeding::Heavy : JournalDay::Bleeding::Light;
        entry.temperature = day < 13 ? 3640 + day % 3 * 5 : 3690 + day % 2 * 5;
        entry.temperatureTime = QTime(6, 30);
        entry.mucus = day < 13 ? JournalDay::Mucus::Creamy : JournalDay::Mucus::Dry;
        journal.save(LastMenstruation.addDays(day), entry);
    }
    JournalDay today = journal.day(Today);
    today.pain = JournalDay::Pain::Mild;
    today.painPlaces = JournalDay::PainPlace::Back;
    today.mood = JournalDay::Mood::Tired;
    today.disturbance = JournalDay::Disturbance::ShortSleep;
    today.note = u"Zindara"_s;
    journal.save(Today, today);
}

QLocale usersLocale(const QString& language) {
    return QLocale(language.isEmpty() ? u"en_US"_s : language);
}

// The program in `language` ("" for English) with the locale of its users, every window
// and box opened in turn from the main window as a user opens them.
class ProgramWalk : public TestProgram {
public:
    ProgramWalk(const QString& language, const QLocale& locale)
        : m_locale(locale)
        , m_translations(QStringList{language.isEmpty() ? u"en"_s : language}) {
        copyHelpFiles(language);
        writeSettings(settingsWithHistory());
        writeJournal(directory.filePath(u"Zindara.db"_s));
        useHelpWindow();
        fileDialog.answer = {{directory.filePath(u"prognosis.ics"_s), 0}};
        started = start(ProgramLayout::portableIn(directory.path()).withHelpIn(language));
    }

    const ProgramTranslations& translations() const { return m_translations; }

    QList<WindowTexts> walk() {
        QList<WindowTexts> windows{readWindow(u"main window"_s, mainWindow())};
        mainWindow().ListBtnClick();
        windows.append(readWindow(u"main window with the list"_s, mainWindow()));
        windows.append(everyDaysTexts());
        const std::pair<QString, std::function<void()>> openers[] = {
            {u"settings dialog"_s, [this] { mainWindow().SettingsBtnClick(); }},
            {u"about box"_s, [this] { mainWindow().AboutBtnClick(); }},
            {u"history window"_s, [this] { mainWindow().HistoryBtnClick(); }},
            {u"journal window"_s, [this] { mainWindow().openJournal(Today); }},
            {u"cycle chart window"_s, [this] { mainWindow().openCycleChart(Today); }},
            {u"reminder box"_s, [this] { mainWindow().ExportBtnClick(); }},
            {u"help window"_s, [this] { mainWindow().HelpBtnClick(); }},
        };
        for (const auto& [name, open] : openers) {
            if (std::optional<WindowTexts> seen = whileShown(name, open))
                windows.append(*seen);
            else
                ADD_FAILURE() << "the " << name.toStdString() << " did not open";
        }
        windows.append(fileDialogTexts());
        return windows;
    }

    bool started = false;

private:
    void copyHelpFiles(const QString& language) const {
        const QString english = QString::fromUtf8(ZINDARA_HELP_FILE);
        QFile::copy(english, directory.filePath(u"Zindara.qch"_s));
        if (!language.isEmpty()) {
            const QString translated =
                QString(english).replace(u".qch"_s, u'_' + language + u".qch"_s);
            QFile::copy(translated, directory.filePath(u"Zindara_%1.qch"_s.arg(language)));
        }
    }

    // What the main window says of each day of a cycle and a half, as the user steps through
    // them in the calendar.
    WindowTexts everyDaysTexts() {
        WindowTexts texts{u"main window, day by day"_s, {}, {}};
        auto* calendar = mainWindow().findChild<QWidget*>(u"Kalender"_s);
        const auto* today = mainWindow().findChild<QLabel*>(u"TodayLbl"_s);
        const auto* info = mainWindow().findChild<QLabel*>(u"InfoLbl"_s);
        if (!calendar || !today || !info) {
            ADD_FAILURE() << "the main window has no calendar or day labels";
            return texts;
        }
        for (int day = 0; day < 42; ++day) {
            QTest::keyClick(calendar, Qt::Key_Right);
            texts.texts << shownLabel(mainWindow(), *today) << shownLabel(mainWindow(), *info);
        }
        return texts;
    }

    // The file dialog is the desktop's; what the program puts in it is its own.
    WindowTexts fileDialogTexts() const {
        WindowTexts texts{u"file dialog"_s, {}, {}};
        for (const SaveFileDialog::Request& request : fileDialog.requests) {
            texts.texts.append({texts.name, {}, u"caption"_s, request.caption, true, {}});
            for (qsizetype index = 0; index < request.filters.size(); ++index) {
                texts.texts.append(
                    {texts.name, {}, u"filter %1"_s.arg(index), request.filters[index], true, {}});
            }
        }
        return texts;
    }

    ScopedLocale m_locale;
    ProgramTranslations m_translations;
};

// The words a date in `locale` is written with besides its day and month names, such as
// Portuguese "de": the quoted parts of its formats.
QStringList dateFormatWords(const QLocale& locale) {
    static const QRegularExpression quoted(u"'([^']+)'"_s);
    QStringList words;
    for (const QLocale::FormatType format : {QLocale::LongFormat, QLocale::ShortFormat}) {
        for (const QString& pattern : {locale.dateFormat(format), locale.dateTimeFormat(format)}) {
            for (const QRegularExpressionMatch& match : quoted.globalMatch(pattern))
                words.append(match.captured(1).trimmed());
        }
    }
    return words;
}

// Whether `text` holds a word that is neither the locale's (in its dates) nor a name that
// every language writes alike, an address among them. "OK" is the word of every desktop.
bool holdsWords(QString text, const QLocale& locale) {
    static const QRegularExpression address(u"\\S+@\\S+|https?://\\S+"_s);
    text.remove(address);
    static const QStringList names{u"Zindara"_s, u"iCalendar"_s, u"PDF"_s, u"CSV"_s,
                                   u"OK"_s,      u"Ctrl"_s,      u"Alt"_s, u"Shift"_s};
    QStringList localeWords = names + dateFormatWords(locale);
    for (int month = 1; month <= 12; ++month) {
        for (const QLocale::FormatType format : {QLocale::LongFormat, QLocale::ShortFormat}) {
            localeWords << locale.monthName(month, format)
                        << locale.standaloneMonthName(month, format);
        }
    }
    for (int day = 1; day <= 7; ++day) {
        for (const QLocale::FormatType format : {QLocale::LongFormat, QLocale::ShortFormat})
            localeWords << locale.dayName(day, format) << locale.standaloneDayName(day, format);
    }
    // The longest first, so that "March" goes before "Mar" could leave "ch".
    std::sort(localeWords.begin(), localeWords.end(),
              [](const QString& a, const QString& b) { return a.size() > b.size(); });
    for (const QString& word : localeWords)
        text.remove(word);
    static const QRegularExpression word(u"\\p{L}{2,}"_s);
    return word.match(text).hasMatch();
}

std::string describe(const ShownText& shown) {
    return (shown.window + u": "_s + shown.control + u" ("_s + shown.role + u"): \""_s +
            shown.text + u'"')
        .toStdString();
}

class TranslatedWindowsTest : public ::testing::TestWithParam<const char*> {
protected:
    QString language() const { return QString::fromLatin1(GetParam()); }
};

TEST_P(TranslatedWindowsTest, EveryTextFitsItsControl) {
    ProgramWalk program(language(), usersLocale(language()));
    ASSERT_TRUE(program.started);
    ASSERT_EQ(program.translations().language(), language());
    for (const WindowTexts& window : program.walk()) {
        for (const ShownText& shown : window.texts)
            EXPECT_TRUE(shown.fits) << describe(shown) << ": " << shown.room.toStdString();
    }
}

TEST_P(TranslatedWindowsTest, AcceleratorsAreUniqueInEachWindow) {
    ProgramWalk program(language(), usersLocale(language()));
    ASSERT_TRUE(program.started);
    for (const WindowTexts& window : program.walk()) {
        std::map<QChar, QString> first;
        for (const auto& [letter, control] : window.accelerators) {
            const auto [taken, added] = first.emplace(letter, control);
            EXPECT_TRUE(added) << window.name.toStdString() << ": Alt+"
                               << QString(letter).toStdString() << " is both "
                               << taken->second.toStdString() << " and " << control.toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, TranslatedWindowsTest,
                         ::testing::Values("", "de", "es", "fr", "it", "pt_BR"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return *info.param ? std::string(info.param) : std::string("en");
                         });

class TranslationTest : public TranslatedWindowsTest {};

// The English walk and the translated one in the same locale: a text that stays the same
// is English left untranslated unless it holds no word of its own.
TEST_P(TranslationTest, NoEnglishTextIsLeftInAnyWindow) {
    std::map<std::tuple<QString, QString, QString>, QString> english;
    {
        ProgramWalk program(QString{}, usersLocale(language()));
        ASSERT_TRUE(program.started);
        for (const WindowTexts& window : program.walk()) {
            for (const ShownText& shown : window.texts)
                english.emplace(std::tuple{shown.window, shown.control, shown.role}, shown.text);
        }
    }
    ProgramWalk program(language(), usersLocale(language()));
    ASSERT_TRUE(program.started);
    for (const WindowTexts& window : program.walk()) {
        for (const ShownText& shown : window.texts) {
            const auto same = english.find({shown.window, shown.control, shown.role});
            if (same != english.end() && same->second == shown.text) {
                EXPECT_FALSE(holdsWords(shown.text, QLocale(language()))) << describe(shown);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, TranslationTest,
                         ::testing::Values("de", "es", "fr", "it", "pt_BR"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param);
                         });

} // namespace
