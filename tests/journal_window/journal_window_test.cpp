// The journal window by the user's keys and clicks, over a journal in the program's
// scratch folder, beside the running main window.
#include "controls/date_field.h"
#include "engine/date_text.h"
#include "journal/journal.h"
#include "journal/journal_words.h"
#include "journal_window/journal_window.h"
#include "tests/journal/journal_printers.h"
#include "tests/support/program_test.h"
#include "tests/support/qt_printers.h"
#include "tests/support/scoped_locale.h"

#include <memory>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

using Box = ScriptedMessageBoxes::Box;
using Day = JournalDay;

const QDate Today = TestProgram::defaultToday();
const QString FutureRefusal = u"A menstruation date cannot be set in the future"_s;

class JournalWindowTest : public ProgramTest {
protected:
    void SetUp() override { start(); }

    QString journalPath() const { return directory.filePath(u"Zindara.db"_s); }
    // The day as a journal opened anew reads it from the file.
    JournalDay stored(QDate day) const {
        Journal journal(journalPath());
        journal.open();
        return journal.day(day);
    }
    void store(QDate day, const JournalDay& entry) const {
        Journal journal(journalPath());
        journal.open();
        journal.save(day, entry);
    }

    // A window on `day`, shown and holding the keyboard as the desktop gives it to a window
    // that opens.
    JournalWindow& open(QDate day) {
        m_window.reset();
        m_window = std::make_unique<JournalWindow>(app(), m_journal, day, &mainWindow());
        m_window->show();
        m_window->activateWindow();
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return QApplication::activeWindow() == m_window.get(); }));
        return *m_window;
    }
    JournalWindow& window() const { return *m_window; }

    template <typename Widget> Widget& control(const char* name) const {
        return findControl<Widget>(window(), name);
    }
    // Each key goes where the keyboard is, as the user's keys do.
    static void typeKeys(std::string_view keys) {
        for (const char key : keys)
            QTest::keyClick(QApplication::focusWidget(), key);
    }
    void typeInto(const char* field, const QString& text) const {
        auto& edit = control<QWidget>(field);
        edit.setFocus();
        QTest::keyClicks(&edit, text);
    }
    // Chooses `word` with the arrow keys, as a keyboard user does.
    void choose(const char* box, const QString& word) const {
        auto& combo = control<QComboBox>(box);
        const int target = combo.findText(word);
        ASSERT_GE(target, 0) << word.toStdString();
        combo.setFocus();
        while (combo.currentIndex() != target)
            QTest::keyClick(&combo, combo.currentIndex() < target ? Qt::Key_Down : Qt::Key_Up);
    }
    static void leaveField() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); }
    void click(const char* button) const {
        QTest::mouseClick(&control<QPushButton>(button), Qt::LeftButton);
    }
    QString text(const char* field) const {
        if (auto* edit = window().findChild<QLineEdit*>(QString::fromLatin1(field)))
            return edit->text();
        if (auto* note = window().findChild<QPlainTextEdit*>(QString::fromLatin1(field)))
            return note->toPlainText();
        return control<QComboBox>(field).currentText();
    }

    Journal m_journal{journalPath()};
    std::unique_ptr<JournalWindow> m_window;
};

// Every field typed and chosen by keys, saved by the day change and read back from the
// file and by a new window.
TEST_F(JournalWindowTest, StoresEveryFieldAndShowsItAgain) {
    const QDate day = Today.addDays(-3);
    open(day);
    EXPECT_EQ(control<QLabel>("DayLbl").text(), QLocale().toString(day, QLocale::LongFormat));

    choose("BleedingBox", bleedingText(Day::Bleeding::Medium));
    typeInto("TemperatureEdit", u"97.61"_s);
    typeInto("TemperatureTimeEdit", u"6:45 AM"_s);
    choose("DisturbanceBox", disturbanceText(Day::Disturbance::ShortSleep));
    choose("MucusBox", mucusText(Day::Mucus::ClearStretchy));
    choose("PainBox", painText(Day::Pain::Moderate));
    for (const char* place : {"CrampsBox", "BackBox"}) {
        control<QCheckBox>(place).setFocus();
        QTest::keyClick(&control<QCheckBox>(place), Qt::Key_Space);
    }
    choose("MoodBox", moodText(Day::Mood::Irritable));
    choose("SexBox", sexText(Day::Sex::Protected));
    typeInto("NoteEdit", u"Two lines,"_s);
    QTest::keyClick(&control<QPlainTextEdit>("NoteEdit"), Qt::Key_Return);
    QTest::keyClicks(&control<QPlainTextEdit>("NoteEdit"), u"the second one."_s);
    click("NextDayBtn");

    JournalDay expected;
    expected.bleeding = Day::Bleeding::Medium;
    expected.temperature = 3645;
    expected.temperatureTime = QTime(6, 45);
    expected.disturbance = Day::Disturbance::ShortSleep;
    expected.mucus = Day::Mucus::ClearStretchy;
    expected.pain = Day::Pain::Moderate;
    expected.painPlaces = Day::PainPlace::Cramps | Day::PainPlace::Back;
    expected.mood = Day::Mood::Irritable;
    expected.sex = Day::Sex::Protected;
    expected.note = u"Two lines,\nthe second one."_s;
    EXPECT_EQ(stored(day), expected);
    EXPECT_TRUE(stored(day.addDays(1)).isEmpty());
    EXPECT_EQ(window().day(), day.addDays(1));
    EXPECT_EQ(text("BleedingBox"), QString()) << "the next day shows nothing recorded";
    EXPECT_TRUE(window().journalChanged());

    open(day);
    EXPECT_EQ(text("BleedingBox"), u"medium"_s);
    EXPECT_EQ(text("TemperatureEdit"), u"97.61"_s);
    EXPECT_EQ(QLocale().toTime(text("TemperatureTimeEdit"), QLocale::ShortFormat), QTime(6, 45));
    EXPECT_EQ(text("DisturbanceBox"), u"short or broken sleep"_s);
    EXPECT_EQ(text("MucusBox"), u"clear and stretchy"_s);
    EXPECT_EQ(text("PainBox"), u"moderate"_s);
    EXPECT_TRUE(control<QCheckBox>("CrampsBox").isChecked());
    EXPECT_FALSE(control<QCheckBox>("HeadacheBox").isChecked());
    EXPECT_FALSE(control<QCheckBox>("BreastsBox").isChecked());
    EXPECT_TRUE(control<QCheckBox>("BackBox").isChecked());
    EXPECT_EQ(text("MoodBox"), u"irritable"_s);
    EXPECT_EQ(text("SexBox"), u"protected"_s);
    EXPECT_EQ(text("NoteEdit"), expected.note);
    EXPECT_FALSE(window().journalChanged()) << "showing a day writes nothing";
    EXPECT_TRUE(boxes.shown().isEmpty());
}

// Nothing recorded and "none" are different answers, and taking a choice back to
// nothing removes the day's row.
TEST_F(JournalWindowTest, KeepsNoneApartFromNothingRecorded) {
    open(Today);
    choose("PainBox", painText(Day::Pain::None));
    leaveField();
    JournalDay none;
    none.pain = Day::Pain::None;
    EXPECT_EQ(stored(Today), none);

    choose("PainBox", QString());
    leaveField();
    EXPECT_TRUE(stored(Today).isEmpty());
}

struct ScaleCase {
    const char* name;
    QLocale locale;
    const char* caption;
    const char* typed;
    int hundredths;
    const char* shown; // the stored 36.70 °C

    friend void PrintTo(const ScaleCase& c, std::ostream* os) { *os << c.name; }
};

class JournalScaleTest : public JournalWindowTest,
                         public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(JournalScaleTest, TypesAndShowsTheTemperatureInTheLocalesScale) {
    const ScaleCase& c = GetParam();
    const ScopedLocale locale(c.locale);
    JournalDay earlier;
    earlier.temperature = 3670;
    store(Today.addDays(-1), earlier);

    open(Today);
    EXPECT_EQ(control<QLabel>("TemperatureLbl").text(), QString::fromUtf8(c.caption));
    typeInto("TemperatureEdit", QString::fromUtf8(c.typed));
    leaveField();
    EXPECT_EQ(stored(Today).temperature, c.hundredths);

    click("PreviousDayBtn");
    EXPECT_EQ(text("TemperatureEdit"), QString::fromUtf8(c.shown));
    EXPECT_EQ(stored(Today.addDays(-1)), earlier) << "a reading shown is not written again";
}

INSTANTIATE_TEST_SUITE_P(
    Locales, JournalScaleTest,
    ::testing::Values(ScaleCase{"UnitedStates", QLocale(QLocale::English, QLocale::UnitedStates),
                                "&Temperature (°F):", "97.61", 3645, "98.06"},
                      ScaleCase{"Germany", QLocale(QLocale::German, QLocale::Germany),
                                "&Temperature (°C):", "36,45", 3645, "36,70"}),
    [](const auto& info) { return std::string(info.param.name); });

// A temperature that does not read is said and stored as nothing else; the text stays.
TEST_F(JournalWindowTest, RefusesATemperatureThatDoesNotReadAndKeepsIt) {
    for (const QString& typed : {u"warm"_s, u"42.5"_s, u"33.99"_s}) {
        SCOPED_TRACE(typed.toStdString());
        boxes.clear();
        open(Today);
        choose("BleedingBox", bleedingText(Day::Bleeding::Spotting));
        typeInto("TemperatureEdit", typed);
        leaveField();

        ASSERT_EQ(boxes.shown().size(), 1);
        EXPECT_EQ(boxes.shown().at(0).icon, QMessageBox::Critical);
        EXPECT_EQ(boxes.texts().at(0),
                  u"The temperature '%1' is not a reading from 93.20 to 107.60 °F; nothing of "
                  u"the day was saved."_s.arg(typed));
        JournalDay spotting;
        spotting.bleeding = Day::Bleeding::Spotting; // saved as the focus left it
        EXPECT_EQ(stored(Today), spotting);
        EXPECT_EQ(text("TemperatureEdit"), typed);
        EXPECT_EQ(text("BleedingBox"), u"spotting"_s);

        // Nor does the day change leave it behind; it says so once.
        boxes.clear();
        click("PreviousDayBtn");
        EXPECT_EQ(boxes.shown().size(), 1);
        EXPECT_EQ(window().day(), Today);
        EXPECT_EQ(text("TemperatureEdit"), typed);
    }
}

TEST_F(JournalWindowTest, KeepsTheNoteAsPlainText) {
    open(Today);
    typeInto("NoteEdit", u"<b>x</b> &amp;"_s);
    leaveField();
    EXPECT_EQ(stored(Today).note, u"<b>x</b> &amp;"_s);

    open(Today);
    EXPECT_EQ(text("NoteEdit"), u"<b>x</b> &amp;"_s);
}

TEST_F(JournalWindowTest, TakesANoteUpToItsLimit) {
    open(Today);
    const QString limit(JournalDay::NoteLimit - 1, u'a');
    control<QPlainTextEdit>("NoteEdit").setPlainText(limit);
    control<QPlainTextEdit>("NoteEdit").moveCursor(QTextCursor::End);
    typeInto("NoteEdit", u"bcd"_s);
    leaveField();
    EXPECT_EQ(stored(Today).note, limit + u"b"_s);
}

// A day after today is refused with the program's one refusal; the window stays on its day.
TEST_F(JournalWindowTest, RefusesADayInTheFuture) {
    open(Today);
    typeInto("TemperatureEdit", u"97.70"_s);
    click("NextDayBtn");
    EXPECT_EQ(boxes.texts(), QStringList{FutureRefusal});
    EXPECT_EQ(window().day(), Today);
    EXPECT_EQ(text("TemperatureEdit"), u"97.70"_s);

    boxes.clear();
    auto& field = control<DateField>("DayField");
    auto* dateText = field.findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_NE(dateText, nullptr);
    QTest::mouseClick(dateText, Qt::LeftButton, {}, QPoint(3, dateText->height() / 2));
    typeKeys("3/16/2010");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(boxes.texts(), QStringList{FutureRefusal});
    EXPECT_EQ(window().day(), Today);
    EXPECT_EQ(field.shownDate(), Today);
    EXPECT_EQ(text("TemperatureEdit"), u"97.70"_s);
}

// Another day from the date field saves the shown one first.
TEST_F(JournalWindowTest, ADayTypedInTheDateFieldSavesTheShownDay) {
    open(Today);
    typeInto("TemperatureTimeEdit", u"7:10 AM"_s);
    auto& field = control<DateField>("DayField");
    auto* dateText = field.findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_NE(dateText, nullptr);
    QTest::mouseClick(dateText, Qt::LeftButton, {}, QPoint(3, dateText->height() / 2));
    typeKeys("2/28/2010");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);

    EXPECT_EQ(window().day(), QDate(2010, 2, 28));
    EXPECT_EQ(stored(Today).temperatureTime, QTime(7, 10));
    EXPECT_EQ(text("TemperatureTimeEdit"), QString());
    EXPECT_TRUE(boxes.shown().isEmpty());
}

struct CloseCase {
    const char* name;
    void (*close)(JournalWindow& window);

    friend void PrintTo(const CloseCase& c, std::ostream* os) { *os << c.name; }
};

class JournalCloseTest : public JournalWindowTest,
                         public ::testing::WithParamInterface<CloseCase> {};

// Closing saves what was typed and not yet left, however the window is closed.
TEST_P(JournalCloseTest, SavesTheDayOnClosing) {
    open(Today);
    choose("MoodBox", moodText(Day::Mood::Calm));
    typeInto("NoteEdit", u"typed, never left"_s);
    GetParam().close(window());

    EXPECT_FALSE(window().isVisible());
    EXPECT_EQ(stored(Today).note, u"typed, never left"_s);
    EXPECT_EQ(stored(Today).mood, Day::Mood::Calm);
    EXPECT_TRUE(window().journalChanged());
}

INSTANTIATE_TEST_SUITE_P(
    Ways, JournalCloseTest,
    ::testing::Values(CloseCase{"CloseButton",
                                [](JournalWindow& window) {
                                    QTest::mouseClick(&findControl<QPushButton>(window, "CloseBtn"),
                                                      Qt::LeftButton);
                                }},
                      CloseCase{"AltC",
                                [](JournalWindow& window) {
                                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_C,
                                                    Qt::AltModifier);
                                    // An accelerator clicks its button a moment later, as it is
                                    // drawn pressed.
                                    EXPECT_TRUE(
                                        QTest::qWaitFor([&] { return !window.isVisible(); }));
                                }},
                      CloseCase{"Escape",
                                [](JournalWindow&) {
                                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
                                }},
                      CloseCase{"CloseBox", [](JournalWindow& window) { window.close(); }}),
    [](const auto& info) { return std::string(info.param.name); });

// The journal in a folder that cannot hold it: every save is refused with the error box,
// and the window keeps what was typed, on its day, open unless the user lets it go.
struct Obstacle {
    const char* name; // ReadOnly... runs only for a user whom permission bits refuse
    // Lays the obstacle on the journal's folder; gives why it cannot, or "".
    QString (*lay)(const TemporaryDirectory& directory, const QString& folder);

    friend void PrintTo(const Obstacle& o, std::ostream* os) { *os << o.name; }
};

class JournalRefusedTest : public JournalWindowTest,
                           public ::testing::WithParamInterface<Obstacle> {};

TEST_P(JournalRefusedTest, KeepsTheTypedValuesInTheWindow) {
    const QString folder = directory.filePath(u"journal"_s);
    if (const QString failure = GetParam().lay(directory, folder); !failure.isEmpty())
        GTEST_SKIP() << failure.toStdString();
    Journal refused(folder + u"/Zindara.db"_s);
    m_window = std::make_unique<JournalWindow>(app(), refused, Today, &mainWindow());
    m_window->show();
    m_window->activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == m_window.get(); }));
    ASSERT_EQ(refused.open().access, Journal::Access::Writable) << "a write refused, not a read";
    const QString refusal = u"Unable to write to %1."_s.arg(refused.path());

    typeInto("TemperatureEdit", u"97.30"_s);
    leaveField();
    EXPECT_EQ(boxes.texts(), QStringList{refusal});
    EXPECT_EQ(text("TemperatureEdit"), u"97.30"_s);

    boxes.clear();
    click("PreviousDayBtn");
    EXPECT_EQ(boxes.texts(), QStringList{refusal});
    EXPECT_EQ(window().day(), Today);
    EXPECT_EQ(text("TemperatureEdit"), u"97.30"_s);

    boxes.clear();
    boxes.answerNext(QMessageBox::Ok); // the error box
    boxes.answerNext(QMessageBox::No);
    click("CloseBtn");
    ASSERT_EQ(boxes.shown().size(), 2);
    EXPECT_EQ(boxes.texts().at(0), refusal);
    EXPECT_EQ(offeredButtons(boxes.shown().at(1).buttons),
              (QList<QMessageBox::StandardButton>{QMessageBox::Yes, QMessageBox::No}));
    EXPECT_TRUE(window().isVisible());
    EXPECT_EQ(text("TemperatureEdit"), u"97.30"_s);
    EXPECT_FALSE(window().journalChanged());

    boxes.clear();
    boxes.answerNext(QMessageBox::Ok);
    boxes.answerNext(QMessageBox::Yes);
    click("CloseBtn");
    EXPECT_FALSE(window().isVisible()) << "the user chose to close it without the day";
    EXPECT_FALSE(QFile::exists(refused.path()));
    m_window.reset(); // before the journal it shows
}

INSTANTIATE_TEST_SUITE_P(
    Obstacles, JournalRefusedTest,
    ::testing::Values(Obstacle{"FolderIsAFile",
                               [](const TemporaryDirectory& directory, const QString&) {
                                   directory.write(u"journal"_s,
                                                   "a file where the journal's folder would be");
                                   return QString();
                               }},
                      Obstacle{"ReadOnlyFolder",
                               [](const TemporaryDirectory&, const QString& folder) {
                                   if (!QDir().mkdir(folder) ||
                                       ::chmod(QFile::encodeName(folder).constData(), 0555) != 0)
                                       return u"cannot make a read-only folder"_s;
                                   // Root, and whoever may override permission bits, is refused
                                   // nothing.
                                   if (::access(QFile::encodeName(folder).constData(), W_OK) == 0)
                                       return u"permission bits refuse nothing to this user"_s;
                                   return QString();
                               }}),
    [](const auto& info) { return std::string(info.param.name); });

// A journal that cannot be read as the program's own disables the fields and says why,
// and is never written.
TEST_F(JournalWindowTest, DisablesTheFieldsOfAnUnavailableJournal) {
    const QByteArray damaged = "not a database, just text";
    directory.write(u"Zindara.db"_s, damaged);
    open(Today.addDays(-1));

    const QLabel& access = control<QLabel>("AccessLbl");
    EXPECT_TRUE(access.isVisible());
    EXPECT_FALSE(access.text().isEmpty());
    EXPECT_EQ(access.text(), m_journal.open().reason);
    for (const char* field : {"BleedingBox", "TemperatureEdit", "TemperatureTimeEdit",
                              "DisturbanceBox", "MucusBox", "PainBox", "CrampsBox", "HeadacheBox",
                              "BreastsBox", "BackBox", "MoodBox", "SexBox", "NoteEdit"})
        EXPECT_FALSE(control<QWidget>(field).isEnabled()) << field;
    for (const char* free : {"PreviousDayBtn", "DayField", "NextDayBtn", "HelpBtn", "CloseBtn"})
        EXPECT_TRUE(control<QWidget>(free).isEnabled()) << free;

    click("NextDayBtn");
    click("CloseBtn");
    EXPECT_FALSE(window().isVisible());
    EXPECT_EQ(directory.read(u"Zindara.db"_s), damaged);
    EXPECT_FALSE(window().journalChanged());
}

// The period-start question, asked when light or stronger bleeding is left in the field.
struct QuestionCase {
    const char* name;
    int daysAfterLastMenstruation; // of the day shown
    Day::Bleeding chosen;
    std::optional<Day::Bleeding> dayBefore;
    bool asks;

    friend void PrintTo(const QuestionCase& c, std::ostream* os) { *os << c.name; }
};

class PeriodStartQuestionTest : public JournalWindowTest,
                                public ::testing::WithParamInterface<QuestionCase> {
protected:
    const QDate LastMenstruation = Today.addDays(-28);

    QDate openOnTheCase() {
        const QuestionCase& c = GetParam();
        const QDate day = LastMenstruation.addDays(c.daysAfterLastMenstruation);
        if (c.dayBefore) {
            JournalDay before;
            before.bleeding = c.dayBefore;
            store(day.addDays(-1), before);
        }
        open(day);
        window().LastMenstruation = [this] { return LastMenstruation; };
        window().OnPeriodStart = [this](QDate first) { periodStarts.append(first); };
        return day;
    }
    const Box question(QDate day) const {
        return {u"A new period"_s,
                u"Is %1 the first day of your last menstruation?"_s.arg(shortDateText(day)),
                QMessageBox::Question, QMessageBox::Yes | QMessageBox::No};
    }

    QList<QDate> periodStarts;
};

TEST_P(PeriodStartQuestionTest, YesSetsTheDayAsTheFirstDay) {
    const QuestionCase& c = GetParam();
    const QDate day = openOnTheCase();
    boxes.answerNext(QMessageBox::Yes);
    choose("BleedingBox", bleedingText(c.chosen));
    leaveField();

    EXPECT_EQ(stored(day).bleeding, c.chosen);
    if (c.asks) {
        EXPECT_EQ(boxes.shown(), QList<Box>{question(day)});
        EXPECT_EQ(periodStarts, QList<QDate>{day});
    } else {
        EXPECT_TRUE(boxes.shown().isEmpty());
        EXPECT_TRUE(periodStarts.isEmpty());
    }

    // Saving the day again for another field asks no more.
    boxes.clear();
    typeInto("NoteEdit", u"later"_s);
    leaveField();
    EXPECT_TRUE(boxes.shown().isEmpty());
    EXPECT_EQ(periodStarts.size(), c.asks ? 1 : 0);
}

TEST_P(PeriodStartQuestionTest, NoChangesNothing) {
    const QuestionCase& c = GetParam();
    const QDate day = openOnTheCase();
    const QByteArray settings = settingsBytes();
    boxes.answerNext(QMessageBox::No);
    choose("BleedingBox", bleedingText(c.chosen));
    click("CloseBtn");

    EXPECT_EQ(boxes.shown().size(), c.asks ? 1 : 0);
    EXPECT_TRUE(periodStarts.isEmpty());
    EXPECT_EQ(stored(day).bleeding, c.chosen) << "the bleeding is kept either way";
    EXPECT_EQ(settingsBytes(), settings);
}

INSTANTIATE_TEST_SUITE_P(
    Days, PeriodStartQuestionTest,
    ::testing::Values(
        QuestionCase{"LightAfterNothing", 26, Day::Bleeding::Light, std::nullopt, true},
        QuestionCase{"HeavyAfterSpotting", 27, Day::Bleeding::Heavy, Day::Bleeding::Spotting, true},
        QuestionCase{"TenDaysAfter", 10, Day::Bleeding::Medium, Day::Bleeding::None, true},
        QuestionCase{"NineDaysAfter", 9, Day::Bleeding::Medium, std::nullopt, false},
        QuestionCase{"Spotting", 26, Day::Bleeding::Spotting, std::nullopt, false},
        QuestionCase{"DayBeforeBleeds", 27, Day::Bleeding::Light, Day::Bleeding::Medium, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Every control explains itself and has an accelerator in its caption or its own name.
struct ExplainedCase {
    const char* control;
    const char* caption; // the label or button whose text holds the accelerator

    friend void PrintTo(const ExplainedCase& c, std::ostream* os) { *os << c.control; }
};

class JournalControlTest : public JournalWindowTest,
                           public ::testing::WithParamInterface<ExplainedCase> {};

TEST_P(JournalControlTest, HasATooltipAHoverTextAndAnAccelerator) {
    const ExplainedCase& c = GetParam();
    open(Today);
    QWidget& shown = control<QWidget>(c.control);
    EXPECT_FALSE(shown.toolTip().isEmpty());

    QWidget* watched = &shown;
    if (auto* note = qobject_cast<QPlainTextEdit*>(watched))
        watched = note->viewport();
    if (auto* field = qobject_cast<DateField*>(watched))
        watched = field->findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly);
    // The pointer moves onto it, as the window system reports it.
    QTest::mouseMove(window().windowHandle(), watched->mapTo(&window(), watched->rect().center()));
    const QString hover = control<QLabel>("StatusText").text();
    EXPECT_NE(hover, ProgramDialog::generalHelp());
    EXPECT_FALSE(hover.isEmpty());

    const QWidget& caption = control<QWidget>(c.caption);
    const QString captionText = caption.property("text").toString();
    const qsizetype amp = captionText.indexOf(u'&');
    ASSERT_GE(amp, 0) << captionText.toStdString();
    if (const auto* label = qobject_cast<const QLabel*>(&caption)) {
        EXPECT_EQ(label->buddy(), &shown);
    }

    // The accelerator reaches the control.
    control<QPushButton>("HelpBtn").setFocus();
    const QChar key = captionText.at(amp + 1).toUpper();
    if (qobject_cast<QAbstractButton*>(&shown) == nullptr) {
        QTest::keyClick(&window(), key.toLatin1(), Qt::AltModifier);
        EXPECT_TRUE(shown.hasFocus() || shown.isAncestorOf(QApplication::focusWidget()))
            << "Alt+" << key.toLatin1();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Controls, JournalControlTest,
    ::testing::Values(
        ExplainedCase{"PreviousDayBtn", "PreviousDayBtn"}, ExplainedCase{"DayField", "DayFieldLbl"},
        ExplainedCase{"NextDayBtn", "NextDayBtn"}, ExplainedCase{"BleedingBox", "BleedingLbl"},
        ExplainedCase{"TemperatureEdit", "TemperatureLbl"},
        ExplainedCase{"TemperatureTimeEdit", "TemperatureTimeLbl"},
        ExplainedCase{"DisturbanceBox", "DisturbanceLbl"}, ExplainedCase{"MucusBox", "MucusLbl"},
        ExplainedCase{"PainBox", "PainLbl"}, ExplainedCase{"CrampsBox", "CrampsBox"},
        ExplainedCase{"HeadacheBox", "HeadacheBox"}, ExplainedCase{"BreastsBox", "BreastsBox"},
        ExplainedCase{"BackBox", "BackBox"}, ExplainedCase{"MoodBox", "MoodLbl"},
        ExplainedCase{"SexBox", "SexLbl"}, ExplainedCase{"NoteEdit", "NoteLbl"},
        ExplainedCase{"HelpBtn", "HelpBtn"}, ExplainedCase{"CloseBtn", "CloseBtn"}),
    [](const auto& info) { return std::string(info.param.control); });

TEST_F(JournalWindowTest, NoTwoControlsShareAnAccelerator) {
    open(Today);
    QStringList keys;
    for (const QWidget* child : window().findChildren<QWidget*>()) {
        const QString caption = child->property("text").toString();
        const qsizetype amp = caption.indexOf(u'&');
        if (amp >= 0 && (qobject_cast<const QLabel*>(child) == nullptr ||
                         qobject_cast<const QLabel*>(child)->buddy()))
            keys.append(caption.at(amp + 1).toUpper());
    }
    QStringList unique = keys;
    unique.removeDuplicates();
    EXPECT_EQ(keys.size(), unique.size()) << keys.join(u' ').toStdString();
}

TEST_F(JournalWindowTest, HelpOpensTheJournalTopicAndTheWindowIsModalToTheMainWindowAlone) {
    open(Today);
    EXPECT_EQ(window().windowModality(), Qt::WindowModal);
    EXPECT_EQ(window().parentWidget(), &mainWindow());
    click("HelpBtn");
    EXPECT_EQ(requestedTopics(), QList<HelpTopicId>{HelpTopicId::Journal});
}

} // namespace
