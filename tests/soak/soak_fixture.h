#pragma once

#include "calendar_export/export_choices.h"
#include "engine/cycle_settings.h"
#include "engine/menstruation_reminder.h"
#include "help/about_frm.h"
#include "settings_dialog/settings_form.h"
#include "tests/main_window/main_window_fixture.h"
#include "tests/soak/soak_doubles.h"
#include "tests/support/temporary_directory.h"

#include <deque>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <QApplication>
#include <QTest>
#include <QUrl>
#include <random>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

class HistoryWindow;
class NumberField;
class ReminderOptionsBox;

// The program's three windows as it starts them, on a fixed day with a fixed seed,
// driven by random user input. Each action adds its details to `step`, so that a
// failure names what was done.
class GuiSoak : public MainWindowTest {
protected:
    static constexpr std::uint32_t Seed = 20100315;

    static inline const QString SetDateTitle = u"Set first day of menstrual cycle"_s;
    static inline const QString SetDateQuestion =
        u"Are you sure to set the selected date as the new menstruation date?"_s;
    static inline const QString FutureDate = u"A menstruation date cannot be set in the future"_s;
    static inline const QString PrintTitle = u"Print listbox. Prepare printer."_s;
    static inline const QString PrintQuestion = u"You are about to print the list. Continue?..."_s;
    static inline const QString PrintError = u"Error Printing text."_s;

    using Step = void (GuiSoak::*)();
    struct Action {
        const char* name;
        int weight;
        Step run;
    };

    // What an action is checked against afterwards.
    struct Before {
        QByteArray file;
        bool goalChanged = false;
        bool goalConceive = false;
        qsizetype boxes = 0;
        std::size_t jobs = 0;
        int printsAnsweredOk = 0;
        QStringList lines;
    };

    struct Counts {
        int boxes = 0;
        int setDateYes = 0;
        int setDateNo = 0;
        int settingsShown = 0;
        int applies = 0;
        int aboutShown = 0;
        int historyShown = 0;
        int historySteps = 0;
        int exports = 0;
        int exportsWritten = 0;
        int calendarsWritten = 0;
        int printed = 0;
        int restarts = 0;
        int goalsStored = 0;
    };

    GuiSoak();

    // The program's start, with the soak's printer, links and dialog steps.
    void start();
    void stop();
    // Answers a box with one of its own buttons, picked at random.
    QMessageBox::StandardButton answerAtRandom(const ScriptedMessageBoxes::Box& box);
    // The topic of the last help request, which is expected to ask for the program's
    // help file without an owner window.
    HelpTopicId lastHelpTopic() const;

    // ---- helpers ----

    static std::string text(const QString& value) { return value.toStdString(); }
    static QString iso(QDate date) { return date.toString(Qt::ISODate); }
    static QString nameOf(const QWidget* widget);
    static QString keyName(Qt::Key key);

    int uniform(int low, int high) { return std::uniform_int_distribution(low, high)(random); }
    template <typename T> T pick(std::initializer_list<T> choices) {
        return *(choices.begin() + uniform(0, static_cast<int>(choices.size()) - 1));
    }

    // Adds to the log line of the running step.
    void note(const QString& detail) { step += u' ' + detail; }

    // The offscreen platform does not always hand the activation to a window that
    // shows, nor back when a dialog closes; the user would click into the window.
    static bool activate(QWidget& window);
    void ensureActive() { EXPECT_TRUE(activate(*form)) << "the main window is not active"; }
    // Activates a window that has just been shown; one that does not become active is
    // closed, failing the step.
    static bool activateShown(QWidget& window);

    static void click(QWidget* widget, QPoint at = {});
    // A button's keyboard accelerator clicks it after a short press animation.
    static void pressAccelerator(QWidget* receiver, Qt::Key letter, QAbstractButton* button);
    // The focused control of `window`, or the window itself.
    static QWidget* focusedIn(QWidget* window);

    QDate selectedDay() const;
    QDate today() const { return clock.todayDate(); }

    // ---- main window actions ----

    std::pair<QWidget*, QPoint> randomPoint();
    void clickAnywhere();
    void wheel();
    void dragInCalendar();
    void dragInList();
    void keysDuringPress();
    void clickCell();
    void doubleClickDay();
    void calendarKey();
    // The day an arrow key leads to, by the calendar's rules for the grid's edges.
    static QDate afterArrow(QDate day, Qt::Key key);
    void focusedKey();
    void clickListLine();
    void listKey();
    void switchMode();
    void switchGoal();
    void navigate();
    void toggleList();
    void accelerator();
    void print();
    void openSettings();
    void openAbout();
    void hover();
    void setDateButton();
    void help();
    void quit();
    // The buttons above the list show with the list only.
    void showListStrip();
    void exportPrognosis();
    void openHistory();

    // ---- the dialogs, driven from inside their modal showing ----

    // Every showing of a dialog runs its random steps from the dialog's own event loop.
    void watchShowing(QDialog* window, Step drive);

    template <typename Widget> Widget* dialogControl(const char* name) const {
        auto* widget = dialog->findChild<Widget*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }

    void driveSettings();
    NumberField* numberField();
    void settingsStep(TSettingsForm& settings);
    void pickFromCalendarPopup();
    // Apply stores what the fields show, or refuses a day after today.
    void apply(TSettingsForm& settings);
    void closeSettings(TSettingsForm& settings);
    void driveAbout();
    void aboutStep(TAboutFrm& box);
    void closeAbout(TAboutFrm& box);
    void driveReminderBox(ReminderOptionsBox& box);
    void expectCalendarRevision(const QByteArray& file, const CalendarRevision& last,
                                const CalendarRevision& now);
    void driveHistory(HistoryWindow& window);
    void historyStep(HistoryWindow& window);
    void addPastDate(HistoryWindow& window);
    void removePastDate(HistoryWindow& window);
    void useAverage(HistoryWindow& window);

    // Closes `window` with `closeButton`, Escape or the close box; one that stays open
    // fails the step.
    void closeDialog(QDialog& window, QAbstractButton& closeButton);
    // Clicks a dialog's Help button or presses Alt+H; one request for `topic` must follow.
    void pressHelp(QWidget& window, QAbstractButton& helpButton, HelpTopicId topic);
    // What the settings file holds; one that does not load fails the step.
    std::optional<CycleSettings> storedSettings(const char* after) const;

    // Enter clicks the focused button; in the list, which is no button, it clicks the
    // window's default button, which opens and closes the panel.
    void pressEnter(QWidget* target);

    // ---- checks after every action ----

    Before snapshot() const;
    void expectBoxesAndPrints(const Before& before);
    void expectQuitKeptTheFile(const Before& before);
    void expectFileKeepsItsForm();
    void expectConsistent();
    void afterAction(const Before& before);
    void reportRecentSteps() const;
    const Action& chooseAction();

    std::mt19937 random{Seed};
    TForm1* form = nullptr;
    TAboutFrm* about = nullptr;
    TSettingsForm* dialog = nullptr;

    QList<QUrl> openedLinks;
    std::deque<PrintJob> jobs;
    std::optional<QDate> setDateAnswered;
    // Every answer given to a box, in order.
    QList<QMessageBox::StandardButton> answers;
    // The export's and the history window's boxes are theirs to word: while they run, any
    // box passes that offers a button to answer it with.
    bool anyAnsweredBoxPasses = false;
    // Where exports go, away from the program's own folder.
    TemporaryDirectory exports;
    bool reminderAsked = false;
    std::optional<MenstruationReminder> reminderChosen; // empty: the box was cancelled
    // The last calendar file written, without its time stamps and sequence numbers.
    QByteArray lastCalendar;
    int printsAnsweredOk = 0;
    QString step;
    std::deque<QString> recent;
    Counts counts;
};
