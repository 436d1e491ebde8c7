#include "engine/design_colours.h"
#include "journal/journal.h"
#include "journal_window/journal_window.h"
#include "main_window_fixture.h"
#include "tests/support/qt_printers.h"

#include <functional>
#include <optional>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QMenu>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

// Last menstruation Monday 1 March 2010, the default lengths, goal "conceive".
const QByteArray marchFirst = "[LAST_MENSTRUATION]\nMDate=3/1/2010\n"
                              "[CYCLE]\nmenses=1\nperiod=28\nluteal_phase=14\n";

const QColor bleedingMark = QColor::fromRgb(design_colours::JournalBleedingMark);
const QColor entryMark = QColor::fromRgb(design_colours::JournalEntryMark);

JournalDay bleeding(JournalDay::Bleeding strength, std::optional<int> temperature = {}) {
    JournalDay day;
    day.bleeding = strength;
    day.temperature = temperature;
    return day;
}

JournalDay temperatureOnly(int hundredths) {
    JournalDay day;
    day.temperature = hundredths;
    return day;
}

// What a way into the journal brought up: the day menu's entry, when a menu came, and the
// day the journal window opened on, invalid when none opened.
struct Opened {
    QString menuEntry;
    QDate windowDay;
};

// Runs `input`. A day menu it brings up is answered with its accelerator, and the journal
// window that comes is closed at once.
Opened openThrough(const std::function<void()>& input) {
    Opened opened;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&opened] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            if (!menu->actions().isEmpty())
                opened.menuEntry = menu->actions().first()->text();
            QTest::keyClick(menu, Qt::Key_J);
            return;
        }
        if (auto* window = qobject_cast<JournalWindow*>(QApplication::activeModalWidget())) {
            opened.windowDay = window->day();
            window->close();
        }
    });
    poll.start();
    input();
    return opened;
}

// Records, at the main window's first paint, whether the journal's file was open then.
class FirstPaintWatch : public QObject {
public:
    explicit FirstPaintWatch(const TestProgram& program)
        : m_program(program) {
        qApp->installEventFilter(this);
    }
    ~FirstPaintWatch() override { qApp->removeEventFilter(this); }

    std::optional<bool> journalOpenAtFirstPaint;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !journalOpenAtFirstPaint && m_program.isRunning() &&
            watched == &m_program.mainWindow())
            journalOpenAtFirstPaint = m_program.journal().isOpen();
        return false;
    }

private:
    const TestProgram& m_program;
};

} // namespace

// The program on Monday 15 March 2010, last menstruation 1 March, with the journal's file in
// its scratch folder.
class JournalTest : public MainWindowTest {
protected:
    QString journalPath() const {
        return directory.filePath(QString::fromLatin1(ProgramFiles::JournalFileName));
    }

    // Days written to the journal before the program starts, as an earlier run left them.
    void writeJournal(const QMap<QDate, JournalDay>& days) const {
        Journal journal(journalPath());
        for (auto day = days.cbegin(); day != days.cend(); ++day)
            journal.save(day.key(), day.value());
    }

    // Starts the program and waits until its main window has opened the journal.
    TForm1& startAndOpen() {
        TForm1& window = start();
        EXPECT_TRUE(QTest::qWaitFor([this] { return journal().isOpen(); }))
            << "the journal was not opened after the first paint";
        return window;
    }

    QColor markOn(QDate day) const { return calendar().CornerMark(day); }

    QString description(QDate day) const {
        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(&calendar());
        const std::optional<MonthCalendar::Cell> cell =
            calendar().cellAt(calendar().dayRect(day.day()).center());
        return table->child(cell->index())->text(QAccessible::Description);
    }

    // Opens the journal of `day` as the main window does, chooses `bleeding` in its window
    // and closes it, which saves the day.
    void recordBleeding(QDate day, const QString& bleeding) const {
        QTimer::singleShot(0, &mainWindow(), [bleeding] {
            auto* journalWindow = qobject_cast<JournalWindow*>(QApplication::activeModalWidget());
            ASSERT_NE(journalWindow, nullptr);
            auto& box = findControl<QComboBox>(*journalWindow, "BleedingBox");
            box.setCurrentIndex(box.findText(bleeding));
            journalWindow->close();
        });
        mainWindow().openJournal(day);
    }

    QPoint inWindow(QDate day) const {
        return calendar().mapTo(&mainWindow(), calendar().dayRect(day.day()).center());
    }
};

TEST_F(JournalTest, TheFileIsOpenedOnlyAfterTheFirstPaint) {
    writeSettings(marchFirst);
    writeJournal({{QDate(2010, 3, 5), bleeding(JournalDay::Bleeding::Light)}});
    FirstPaintWatch watch(*this);

    startAndOpen();

    ASSERT_TRUE(watch.journalOpenAtFirstPaint.has_value()) << "the window was never painted";
    EXPECT_FALSE(*watch.journalOpenAtFirstPaint);
    // Opened after it, the month's days are marked without any input.
    EXPECT_TRUE(QTest::qWaitFor([this] { return markOn(QDate(2010, 3, 5)) == bleedingMark; }));
}

TEST_F(JournalTest, EachWayInOpensTheJournalWindowForItsDay) {
    struct WayIn {
        const char* name;
        std::function<void()> input;
        QString menuEntry; // empty where no menu comes
        QDate day;
    };
    const QDate selected(2010, 3, 9);
    const std::vector<WayIn> ways{
        {"right-click on another day",
         [this] {
             QTest::mouseClick(mainWindow().windowHandle(), Qt::RightButton, {},
                               inWindow(QDate(2010, 3, 3)));
         },
         u"&Journal for 3/3/2010..."_s, QDate(2010, 3, 3)},
        {"right-click on the selected day",
         [this, selected] {
             QTest::mouseClick(mainWindow().windowHandle(), Qt::RightButton, {},
                               inWindow(selected));
         },
         u"&Journal for 3/9/2010...\tCtrl+J"_s, selected},
        {"context-menu key", [this] { QTest::keyClick(&calendar(), Qt::Key_Menu); },
         u"&Journal for 3/9/2010...\tCtrl+J"_s, selected},
        {"Shift+F10", [this] { QTest::keyClick(&calendar(), Qt::Key_F10, Qt::ShiftModifier); },
         u"&Journal for 3/9/2010...\tCtrl+J"_s, selected},
        {"Ctrl+J on the calendar",
         [this] { QTest::keyClick(&calendar(), Qt::Key_J, Qt::ControlModifier); }, QString(),
         selected},
        {"Ctrl+J on a button",
         [this] {
             button("SettingsBtn").setFocus();
             QTest::keyClick(&button("SettingsBtn"), Qt::Key_J, Qt::ControlModifier);
         },
         QString(), selected},
    };
    writeSettings(marchFirst);
    TForm1& window = startAndOpen();
    for (const WayIn& way : ways) {
        SCOPED_TRACE(way.name);
        // The desktop gives the keyboard back after a modal window; offscreen, the test does.
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        clickCell(selected);
        calendar().setFocus();

        const Opened opened = openThrough(way.input);

        EXPECT_EQ(opened.menuEntry, way.menuEntry);
        EXPECT_EQ(opened.windowDay, way.day);
        // The way in leaves the selection and the day panel as they were.
        EXPECT_EQ(calendar().SelectedDate().date(), selected);
        EXPECT_EQ(mainControl<QLabel>("TodayLbl").text(), u"Selected day:  3/9/2010"_s);
        EXPECT_FALSE(window.hasQuit());
    }
}

TEST_F(JournalTest, AFutureDayIsRefusedAsEverywhere) {
    writeSettings(marchFirst);
    TForm1& window = startAndOpen();
    calendar().setSelectedDate(DateValue::fromDate(today().addDays(1)));
    boxes.clear();

    const Opened opened = openThrough([&] { window.JournalKeyPress(); });

    EXPECT_FALSE(opened.windowDay.isValid());
    EXPECT_EQ(boxes.texts(), QStringList{u"A menstruation date cannot be set in the future"_s});
}

TEST_F(JournalTest, TheMenuEntryExplainsItselfInTheStatusBar) {
    writeSettings(marchFirst);
    TForm1& window = startAndOpen();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QString hover;
    QString toolTip;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        QAction* entry = menu->actions().first();
        toolTip = entry->toolTip();
        QTest::mouseMove(menu->windowHandle(), menu->actionGeometry(entry).center());
        hover = statusBar().panelText(0);
        menu->close();
    });
    poll.start();
    QTest::mouseClick(window.windowHandle(), Qt::RightButton, {}, inWindow(QDate(2010, 3, 3)));

    EXPECT_EQ(hover, u"Open the journal of this day."_s);
    EXPECT_EQ(toolTip, u"Bleeding, temperature, mucus, pain, mood and a note for this day"_s);
}

TEST_F(JournalTest, JournalDaysAreMarkedOverThePrognosisAndSaidInTheirDescriptions) {
    writeSettings(marchFirst);
    writeJournal({
        // The last menstruation, marked red in the menstruation mode.
        {QDate(2010, 3, 1), bleeding(JournalDay::Bleeding::Medium)},
        // Fertile days, marked green.
        {QDate(2010, 3, 12), bleeding(JournalDay::Bleeding::Light, 3645)},
        {QDate(2010, 3, 13), temperatureOnly(3672)},
        // No bleeding recorded is an entry without bleeding.
        {QDate(2010, 3, 4), bleeding(JournalDay::Bleeding::None)},
        {QDate(2010, 4, 20), temperatureOnly(3650)},
    });
    TForm1& window = startAndOpen();

    EXPECT_EQ(markOn(QDate(2010, 3, 1)), bleedingMark);
    EXPECT_EQ(markOn(QDate(2010, 3, 12)), bleedingMark);
    EXPECT_EQ(markOn(QDate(2010, 3, 13)), entryMark);
    EXPECT_EQ(markOn(QDate(2010, 3, 4)), entryMark);
    EXPECT_FALSE(markOn(QDate(2010, 3, 14)).isValid());

    // The corner has the journal's colour; beside the number the cell keeps its prognosis
    // colour.
    const auto expectCorner = [this](const QImage& image, QDate day, const QColor& cell) {
        SCOPED_TRACE(day.toString(Qt::ISODate).toStdString());
        const QRect area = calendar().dayRect(day.day());
        EXPECT_EQ(image.pixelColor(area.topRight() + QPoint(-1, 1)), markOn(day));
        EXPECT_EQ(image.pixelColor(QPoint(area.left() + 3, area.center().y())), cell);
    };
    const QColor green = QColor::fromRgb(design_colours::FertileMark);
    const QColor white = calendar().palette().color(QPalette::Base);
    const QImage fertile = calendar().grab().toImage();
    expectCorner(fertile, QDate(2010, 3, 12), green);
    expectCorner(fertile, QDate(2010, 3, 13), green);
    expectCorner(fertile, QDate(2010, 3, 4), white);
    const QRect plain = calendar().dayRect(14);
    EXPECT_EQ(fertile.pixelColor(plain.topRight() + QPoint(-1, 1)), green);

    // In the measurement system of the test's locale, the United States'.
    EXPECT_EQ(description(QDate(2010, 3, 12)),
              u"fertile day (girl), journal: light bleeding, 97.61 °F"_s);
    EXPECT_EQ(description(QDate(2010, 3, 13)), u"fertile day (girl), journal: 98.10 °F"_s);
    EXPECT_EQ(description(QDate(2010, 3, 14)), u"fertile day (girl)"_s);

    QTest::mouseClick(&radio("MenstruationRB"), Qt::LeftButton, {}, QPoint(5, 8));
    expectCorner(calendar().grab().toImage(), QDate(2010, 3, 1),
                 QColor::fromRgb(design_colours::MenstruationMark));

    // The next month shows its own days.
    window.SpeedButton5Click();
    EXPECT_EQ(markOn(QDate(2010, 4, 20)), entryMark);
    EXPECT_FALSE(markOn(QDate(2010, 3, 12)).isValid());
    EXPECT_TRUE(description(QDate(2010, 4, 20)).endsWith(u", journal: 97.70 °F"_s))
        << description(QDate(2010, 4, 20)).toStdString();
}

TEST_F(JournalTest, ADayWrittenInTheWindowIsMarkedWhenItCloses) {
    writeSettings(marchFirst);
    startAndOpen();
    const QDate day(2010, 3, 8);
    ASSERT_FALSE(markOn(day).isValid());

    recordBleeding(day, u"spotting"_s);

    EXPECT_EQ(markOn(day), bleedingMark);
    EXPECT_EQ(description(day), u"no prognosis, journal: spotting"_s);
}

// A file the journal cannot use is told once; the program goes on and leaves it alone.
TEST_F(JournalTest, AnUnusableFileIsToldOnceAndTheProgramGoesOn) {
    struct FileCase {
        const char* name;
        std::function<void()> prepare;
        QMessageBox::Icon icon;
    };
    const std::vector<FileCase> cases{
        {"random bytes",
         [this] {
             QByteArray bytes(8192, '\0');
             QRandomGenerator generator(22);
             for (char& byte : bytes)
                 byte = static_cast<char>(generator.bounded(256));
             directory.write(QString::fromLatin1(ProgramFiles::JournalFileName), bytes);
         },
         QMessageBox::Critical},
        {"a newer schema",
         [this] {
             writeJournal({{QDate(2010, 3, 5), bleeding(JournalDay::Bleeding::Light)}});
             {
                 QSqlDatabase database = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"newer schema"_s);
                 database.setDatabaseName(journalPath());
                 ASSERT_TRUE(database.open());
                 QSqlQuery(database).exec(u"PRAGMA user_version = 999"_s);
                 database.close();
             }
             QSqlDatabase::removeDatabase(u"newer schema"_s);
         },
         QMessageBox::NoIcon},
    };
    for (const FileCase& test : cases) {
        SCOPED_TRACE(test.name);
        writeSettings(marchFirst);
        QFile::remove(journalPath());
        test.prepare();
        const QByteArray before =
            directory.read(QString::fromLatin1(ProgramFiles::JournalFileName));
        boxes.clear();

        TForm1& window = start();
        ASSERT_TRUE(QTest::qWaitFor([this] { return !boxes.shown().isEmpty(); }));
        ASSERT_EQ(boxes.shown().size(), 1);
        const ScriptedMessageBoxes::Box& box = boxes.shown().first();
        EXPECT_EQ(box.icon, test.icon);
        EXPECT_TRUE(box.text.contains(journalPath())) << box.text.toStdString();

        // The program goes on: days are chosen, the journal window opens, and no second box.
        clickCell(QDate(2010, 3, 10));
        EXPECT_EQ(calendar().SelectedDate().date(), QDate(2010, 3, 10));
        EXPECT_EQ(openThrough([&] { window.JournalKeyPress(); }).windowDay, QDate(2010, 3, 10));
        window.SpeedButton5Click();
        EXPECT_EQ(boxes.shown().size(), 1);
        EXPECT_FALSE(window.hasQuit());
        EXPECT_EQ(directory.read(QString::fromLatin1(ProgramFiles::JournalFileName)), before);
        stop();
    }
}

// Light bleeding on a day long enough after the last menstruation, the day before without:
// the window asks, and Yes is the set-date flow's write and reload without its question.
TEST_F(JournalTest, APeriodStartFromTheJournalIsSetAsTheCalendarSetsIt) {
    for (const bool yes : {true, false}) {
        SCOPED_TRACE(yes ? "Yes" : "No");
        writeSettings(marchFirst);
        QFile::remove(journalPath());
        TForm1& window = startAndOpen();
        const QDate day(2010, 3, 12);
        boxes.clear();
        boxes.answerNext(yes ? QMessageBox::Yes : QMessageBox::No);

        recordBleeding(day, u"light"_s);

        ASSERT_EQ(boxes.shown().size(), 1);
        EXPECT_EQ(boxes.shown().first().buttons, QMessageBox::Yes | QMessageBox::No);
        if (yes) {
            // The date it replaced joins the history.
            EXPECT_EQ(settingsBytes(),
                      QByteArray(marchFirst)
                              .replace("MDate=3/1/2010\n", "MDate=3/12/2010\nMDateLocale=en\n") +
                          "[PERIOD_HISTORY]\nstart=2010-03-01\n");
            EXPECT_EQ(window.settings().MDate.date(), day);
            EXPECT_EQ(button("MDateSet").toolTip(), u"Fri 12 Mar last menstruation");
        } else {
            EXPECT_EQ(settingsBytes(), marchFirst);
            EXPECT_EQ(window.settings().MDate.date(), QDate(2010, 3, 1));
        }
        // The day is marked either way.
        EXPECT_EQ(markOn(day), bleedingMark);
        stop();
    }
}
