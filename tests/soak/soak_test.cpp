// A long run of random user input on the shown windows, checking after every action
// that the windows still agree with the timeline, the settings file and each other.
//
// The run has a fixed seed and a fixed clock, so every run takes the same steps.
// ZINDARA_SOAK_ACTIONS=10000 runs the long soak; without it the short run of
// DefaultActions is made, which CI runs. ZINDARA_SOAK_TRACE=1 prints every step as it
// starts, for a failure that ends the process before gtest can name the step.
#include "controls/application.h"
#include "controls/date_field.h"
#include "controls/gradient_background.h"
#include "controls/link_label.h"
#include "controls/list_box.h"
#include "controls/month_button.h"
#include "controls/month_calendar.h"
#include "controls/number_field.h"
#include "controls/radio_button.h"
#include "controls/shadow_label.h"
#include "engine/date_text.h"
#include "engine/error.h"
#include "engine/settings_file.h"
#include "help/about_frm.h"
#include "main_window/form1.h"
#include "settings_dialog/settings_form.h"
#include "tests/soak/soak_checks.h"
#include "tests/soak/soak_doubles.h"
#include "tests/support/fixed_clock.h"
#include "tests/support/scripted_message_boxes.h"
#include "tests/support/temporary_directory.h"

#include <cstdio>
#include <deque>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QMap>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <random>
#include <vector>

namespace {

constexpr std::uint32_t Seed = 20100315;
constexpr int DefaultActions = 1000;
// Steps shown when a check fails.
constexpr std::size_t RecentSteps = 25;

int actionCount() {
    bool ok = false;
    const int count = qEnvironmentVariableIntValue("ZINDARA_SOAK_ACTIONS", &ok);
    return ok && count > 0 ? count : DefaultActions;
}

const QString SetDateTitle = u"Set first day of menstrual cycle"_qs;
const QString SetDateQuestion =
    u"Are you sure to set the selected date as the new menstruation date?"_qs;
const QString FutureDate = u"A menstruation date cannot be set in the future"_qs;
const QString PrintTitle = u"Print listbox. Prepare printer."_qs;
const QString PrintQuestion = u"You are about to print the list. Continue?..."_qs;
const QString PrintError = u"Error Printing text."_qs;

// Lines by hand that every write must keep, with the file's own line endings.
const QByteArray StartingFile = "; kept by hand\r\n"
                                "[LAST_MENSTRUATION]\r\n"
                                "MDate=3/1/2010\r\n"
                                "[NOTES]\r\n"
                                "mood=fine\r\n";

struct HelpRequest {
    quint16 command;
    qint32 topic;
};

// What an action can be checked against afterwards.
struct Before {
    QByteArray file;
    bool goalChanged = false;
    bool goalConceive = false;
    qsizetype boxes = 0;
    std::size_t jobs = 0;
    int printsAnsweredOk = 0;
    QStringList lines;
};

std::string text(const QString& value) {
    return value.toStdString();
}

QString iso(QDate date) {
    return date.toString(Qt::ISODate);
}

} // namespace

class GuiSoak : public ::testing::Test {
protected:
    using Step = void (GuiSoak::*)();
    struct Action {
        const char* name;
        int weight;
        Step run;
    };

    GuiSoak() {
        app.setTitle(u"Zindara"_qs);
        app.setHelpHook([this](quint16 command, qint32 data, bool& callHelp) {
            helpRequests.push_back({command, data});
            callHelp = false;
            return true;
        });
        boxes.OnAnswered = [this](const ScriptedMessageBoxes::Box& box,
                                  QMessageBox::StandardButton answer) {
            if (box.title == SetDateTitle && answer == QMessageBox::Yes)
                setDateAnswered = form->Kalender->SelectedDate().date();
            if (box.title == SetDateTitle)
                ++(answer == QMessageBox::Yes ? counts.setDateYes : counts.setDateNo);
            if (box.title == PrintTitle && answer == QMessageBox::Ok)
                ++printsAnsweredOk;
        };
    }

    ~GuiSoak() override { stop(); }

    // The program's start order: main window, about box, settings dialog.
    void start() {
        form = std::make_unique<TForm1>(app);
        about = std::make_unique<TAboutFrm>(app, form.get());
        dialog = std::make_unique<TSettingsForm>(
            app, form->settings(), [window = form.get()] { return window->SettingsFilePath; },
            form.get());
        form->setDialogs(about.get(), dialog.get());
        form->setPrinterFactory([this] {
            PrintJob& job = jobs.emplace_back();
            // Most jobs print; the others fail at one point of the job.
            if (uniform(0, 3) == 0)
                job.failAt = uniform(0, static_cast<int>(form->ListBox1->count()) + 5);
            return std::make_unique<RecordingPrinter>(job);
        });
        for (LinkLabel* link : {about->SRLabel5, about->SRLabel6})
            link->setOpener([this](const QUrl& url) { openedLinks.append(url); });
        watchShowing(about.get(), &GuiSoak::driveAbout);
        watchShowing(dialog.get(), &GuiSoak::driveSettings);

        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        ensureActive();
    }

    void stop() {
        dialog.reset();
        about.reset();
        form.reset();
    }

    // Every showing of a dialog runs its random steps from the dialog's own event loop.
    void watchShowing(QDialog* window, Step drive) {
        auto* watcher = new ShowWatcher(window, [this, window, drive] {
            QTimer::singleShot(0, window, [this, drive] { (this->*drive)(); });
        });
        window->installEventFilter(watcher);
    }

    class ShowWatcher : public QObject {
    public:
        ShowWatcher(QObject* parent, std::function<void()> shown)
            : QObject(parent)
            , m_shown(std::move(shown)) {}

    protected:
        bool eventFilter(QObject* watched, QEvent* event) override {
            if (event->type() == QEvent::Show)
                m_shown();
            return QObject::eventFilter(watched, event);
        }

    private:
        std::function<void()> m_shown;
    };

    int uniform(int low, int high) { return std::uniform_int_distribution(low, high)(random); }
    template <typename T> T pick(std::initializer_list<T> choices) {
        return *(choices.begin() + uniform(0, static_cast<int>(choices.size()) - 1));
    }

    // Adds to the log line of the running step.
    void note(const QString& detail) { step += u' ' + detail; }

    // The offscreen platform does not always hand the activation to a window that
    // shows, nor back when a dialog closes; the user would click into the window.
    static bool activate(QWidget& window) {
        if (QApplication::activeWindow() == &window)
            return true;
        window.activateWindow();
        return QTest::qWaitFor([&window] { return QApplication::activeWindow() == &window; });
    }

    void ensureActive() { EXPECT_TRUE(activate(*form)) << "the main window is not active"; }

    static QString nameOf(const QWidget* widget) {
        return widget->objectName().isEmpty()
                   ? QString::fromLatin1(widget->metaObject()->className())
                   : widget->objectName();
    }

    void click(QWidget* widget, QPoint at = {}) {
        QTest::mouseClick(widget, Qt::LeftButton, {}, at.isNull() ? widget->rect().center() : at);
    }

    // A button's keyboard accelerator clicks it after a short press animation.
    void pressAccelerator(QWidget* receiver, Qt::Key letter, QAbstractButton* button) {
        QTest::keyClick(receiver, letter, Qt::AltModifier);
        if (button) {
            EXPECT_TRUE(QTest::qWaitFor([button] { return !button->isDown(); }))
                << text(nameOf(button)) << " stays pressed";
        }
    }

    QWidget* focusedIn(QWidget* window) const {
        QWidget* focused = QApplication::focusWidget();
        return focused && focused->window() == window ? focused : window;
    }

    QDate selectedDay() const { return form->Kalender->SelectedDate().date(); }
    QDate today() const { return clock.todayDate(); }

    // ---- main window actions ----

    void clickAnywhere() {
        const QPoint at(uniform(0, form->width() - 1), uniform(0, form->height() - 1));
        QWidget* target = form->childAt(at);
        if (!target)
            target = form.get();
        note(u"(%1,%2) on %3"_qs.arg(at.x()).arg(at.y()).arg(nameOf(target)));
        click(target, target->mapFrom(form.get(), at));
    }

    void clickCell() {
        MonthCalendar& calendar = *form->Kalender;
        const int row = uniform(0, MonthCalendar::rowCount - 1);
        const int column = uniform(0, MonthCalendar::columnCount - 1);
        const int day = calendar.dayAt({row, column});
        const QDate before = selectedDay();
        note(u"row %1 column %2 day %3"_qs.arg(row).arg(column).arg(day));
        click(&calendar, calendar.cellRect(row, column).center());
        EXPECT_EQ(iso(selectedDay()),
                  iso(day > 0 ? QDate(before.year(), before.month(), day) : before));
    }

    void doubleClickDay() {
        MonthCalendar& calendar = *form->Kalender;
        // Mostly days; now and then a blank cell, which double-clicks the selected day.
        int row = 0;
        int column = 0;
        do {
            row = uniform(1, MonthCalendar::rowCount - 1);
            column = uniform(0, MonthCalendar::columnCount - 1);
        } while (calendar.dayAt({row, column}) == 0 && uniform(0, 4) != 0);
        const QPoint at = calendar.cellRect(row, column).center();
        note(u"row %1 column %2 day %3"_qs.arg(row).arg(column).arg(calendar.dayAt({row, column})));
        QTest::mouseClick(&calendar, Qt::LeftButton, {}, at);
        QTest::mouseDClick(&calendar, Qt::LeftButton, {}, at);
        QTest::mouseRelease(&calendar, Qt::LeftButton, {}, at);
        // The set-date flow always ends in a reload, back on today.
        EXPECT_EQ(iso(selectedDay()), iso(today()));
        EXPECT_TRUE(form->ListCollapsed);
    }

    // The day an arrow key leads to, by the calendar's rules for the grid's edges.
    static QDate afterArrow(QDate day, Qt::Key key) {
        const QDate first(day.year(), day.month(), 1);
        const int firstColumn = first.dayOfWeek() % 7; // Sunday first
        const int row = (firstColumn + day.day() - 1) / 7 + 1;
        switch (key) {
        case Qt::Key_Left:
            return day.addDays(-1);
        case Qt::Key_Right:
            return day.addDays(1);
        case Qt::Key_Up:
            if (row == 1)
                return first.addDays(-1);
            return day.day() > 7 ? day.addDays(-7) : day;
        case Qt::Key_Down:
            if (row == 6)
                return first.addMonths(1);
            return day.day() + 7 <= day.daysInMonth() ? day.addDays(7) : day;
        default:
            return day;
        }
    }

    void calendarKey() {
        form->Kalender->setFocus(Qt::TabFocusReason);
        const int presses = uniform(1, 3);
        for (int press = 0; press < presses; ++press) {
            const Qt::Key key = pick({Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down});
            const QDate before = selectedDay();
            note(keyName(key));
            QTest::keyClick(form->Kalender, key);
            EXPECT_EQ(iso(selectedDay()), iso(afterArrow(before, key)))
                << "from " << text(iso(before));
        }
    }

    static QString keyName(Qt::Key key) {
        static const QMap<int, QString> names{{Qt::Key_Left, u"Left"_qs},
                                              {Qt::Key_Right, u"Right"_qs},
                                              {Qt::Key_Up, u"Up"_qs},
                                              {Qt::Key_Down, u"Down"_qs},
                                              {Qt::Key_Tab, u"Tab"_qs},
                                              {Qt::Key_Backtab, u"Backtab"_qs},
                                              {Qt::Key_Return, u"Enter"_qs},
                                              {Qt::Key_Space, u"Space"_qs},
                                              {Qt::Key_Escape, u"Escape"_qs},
                                              {Qt::Key_Home, u"Home"_qs},
                                              {Qt::Key_End, u"End"_qs},
                                              {Qt::Key_PageUp, u"PageUp"_qs},
                                              {Qt::Key_PageDown, u"PageDown"_qs}};
        return names.value(key, QString::number(key, 16));
    }

    void focusedKey() {
        QWidget* target = focusedIn(form.get());
        const Qt::Key key =
            pick({Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Left, Qt::Key_Right, Qt::Key_Up,
                  Qt::Key_Down, Qt::Key_Return, Qt::Key_Space, Qt::Key_Escape, Qt::Key_Home,
                  Qt::Key_End, Qt::Key_PageUp, Qt::Key_PageDown});
        note(keyName(key) + u" on "_qs + nameOf(target));
        QTest::keyClick(target, key, key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
    }

    void clickListLine() {
        if (form->ListCollapsed) {
            note(u"list closed: opens it"_qs);
            click(form->ListBtn);
            return;
        }
        ListBox& list = *form->ListBox1;
        const int row = uniform(0, static_cast<int>(list.count()) - 1);
        const QDate day = form->timeline().dateOfRow(row);
        note(u"row %1 (%2)"_qs.arg(row).arg(iso(day)));
        list.scrollToItem(list.item(row));
        click(list.viewport(), list.visualItemRect(list.item(row)).center());
        EXPECT_EQ(iso(selectedDay()), iso(day));
        EXPECT_EQ(list.currentRow(), row);
        EXPECT_EQ(text(form->TodayBtn->text()), text(MonthYearText(day)));
    }

    void listKey() {
        form->ListBox1->setFocus(Qt::TabFocusReason);
        const Qt::Key key =
            pick({Qt::Key_Up, Qt::Key_Down, Qt::Key_Up, Qt::Key_Down, Qt::Key_PageUp,
                  Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End, Qt::Key_Return});
        const bool collapsed = form->ListCollapsed;
        note(keyName(key));
        QTest::keyClick(form->ListBox1, key);
        if (key == Qt::Key_Return) {
            EXPECT_NE(form->ListCollapsed, collapsed) << "Enter in the list toggles the panel";
        }
    }

    void switchMode() {
        RadioButton* radio = pick({form->MenstruationRB, form->FertileDaysRB});
        note(nameOf(radio));
        click(radio);
        EXPECT_TRUE(radio->isChecked());
    }

    void switchGoal() {
        if (!form->GroupBox2->isVisible()) {
            note(u"goal hidden: FertileDaysRB"_qs);
            click(form->FertileDaysRB);
            return;
        }
        RadioButton* radio = pick({form->ConceiveRB, form->AvoidRB});
        const bool wasChecked = radio->isChecked();
        const bool goalChanged = form->GoalChanged;
        note(nameOf(radio));
        click(radio);
        EXPECT_TRUE(radio->isChecked());
        EXPECT_EQ(form->settings().GoalConceive, radio == form->ConceiveRB);
        EXPECT_EQ(form->GoalChanged, goalChanged || !wasChecked);
    }

    void navigate() {
        QAbstractButton* button =
            pick<QAbstractButton*>({form->SpeedButton4, form->SpeedButton5, form->TodayBtn});
        const QDate before = selectedDay();
        const QDate first(before.year(), before.month(), 1);
        note(nameOf(button) + u" from "_qs + iso(before));
        click(button);
        const QDate expected = button == form->SpeedButton5   ? first.addMonths(1)
                               : button == form->SpeedButton4 ? first.addDays(-1)
                                                              : today();
        EXPECT_EQ(iso(selectedDay()), iso(expected));
        EXPECT_EQ(text(form->TodayBtn->text()), text(MonthYearText(expected)));
    }

    void toggleList() {
        const bool collapsed = form->ListCollapsed;
        if (!collapsed && uniform(0, 1) == 0) {
            note(u"CloseListBtn"_qs);
            click(form->CloseListBtn);
        } else {
            note(u"ListBtn"_qs);
            click(form->ListBtn);
        }
        EXPECT_EQ(form->ListCollapsed, !collapsed);
        EXPECT_EQ(form->HelpTopic, collapsed ? 1 : 2);
    }

    void accelerator() {
        struct Accelerator {
            Qt::Key letter;
            QAbstractButton* button;
        };
        const Accelerator accelerators[] = {
            {Qt::Key_S, form->SettingsBtn},  {Qt::Key_L, form->ListBtn},
            {Qt::Key_H, form->HelpBtn},      {Qt::Key_A, form->AboutBtn},
            {Qt::Key_C, form->CloseListBtn}, {Qt::Key_P, form->BitBtn4},
            {Qt::Key_S, form->SettingsBtn},  {Qt::Key_L, form->ListBtn},
            {Qt::Key_Q, form->QuitBtn},      {Qt::Key_X, nullptr}};
        const Accelerator& chosen =
            accelerators[uniform(0, static_cast<int>(std::size(accelerators)) - 1)];
        QWidget* receiver = focusedIn(form.get());
        note(u"Alt+%1 on %2"_qs.arg(QChar(chosen.letter)).arg(nameOf(receiver)));
        pressAccelerator(receiver, chosen.letter, chosen.button);
    }

    void print() {
        if (form->ListCollapsed) {
            note(u"Alt+P"_qs);
            pressAccelerator(focusedIn(form.get()), Qt::Key_P, form->BitBtn4);
        } else {
            note(u"BitBtn4"_qs);
            click(form->BitBtn4);
        }
    }

    void openSettings() { click(form->SettingsBtn); }
    void openAbout() { click(form->AboutBtn); }

    void hover() {
        const QPoint at(uniform(0, form->width() - 1), uniform(0, form->height() - 1));
        QWidget* target = form->childAt(at);
        if (!target)
            target = form.get();
        note(u"(%1,%2) over %3"_qs.arg(at.x()).arg(at.y()).arg(nameOf(target)));
        QTest::mouseMove(target, target->mapFrom(form.get(), at));
    }

    void setDateButton() {
        if (!form->MDateSet->isVisible() || form->GroupBox2->isVisible()) {
            note(u"button covered: MenstruationRB"_qs);
            click(form->MenstruationRB);
            return;
        }
        note(u"for "_qs + iso(selectedDay()));
        click(form->MDateSet);
        EXPECT_EQ(iso(selectedDay()), iso(today()));
    }

    void help() {
        const int topic = form->HelpTopic;
        const std::size_t requests = helpRequests.size();
        note(u"topic %1"_qs.arg(topic));
        click(form->HelpBtn);
        ASSERT_EQ(helpRequests.size(), requests + 1);
        EXPECT_EQ(helpRequests.back().command, HelpCommand::Context);
        EXPECT_EQ(helpRequests.back().topic, topic);
    }

    void quit() {
        if (uniform(0, 1) == 0) {
            note(u"QuitBtn"_qs);
            click(form->QuitBtn);
        } else {
            note(u"close box"_qs);
            form->close();
        }
        EXPECT_TRUE(form->hasQuit());
    }

    // ---- the settings dialog, run inside its modal showing ----

    template <typename Widget> Widget* dialogControl(const char* name) const {
        auto* widget = dialog->findChild<Widget*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }

    void driveSettings() {
        TSettingsForm& settings = *dialog;
        ++counts.settingsShown;
        note(u"| dialog:"_qs);
        if (!settings.isVisible()) {
            ADD_FAILURE() << "the settings dialog closed before its steps ran";
            return;
        }
        if (!activate(settings)) {
            ADD_FAILURE() << "the settings dialog did not become active";
            settings.close();
            return;
        }
        const int steps = uniform(0, 6);
        for (int index = 0; index < steps && settings.isVisible(); ++index)
            settingsStep(settings);
        closeSettings(settings);
        if (settings.isVisible()) {
            ADD_FAILURE() << "the settings dialog stayed open";
            settings.close();
        }
    }

    NumberField* numberField() {
        return dialogControl<NumberField>(pick({"SpinEdit1", "SpinEdit2", "SpinEdit3"}));
    }

    void settingsStep(TSettingsForm& settings) {
        switch (uniform(0, 8)) {
        case 0:
        case 1: {
            NumberField* field = numberField();
            const QString typed =
                pick({QString::number(uniform(0, 99)), QString::number(uniform(0, 99)), QString(),
                      u"+%1"_qs.arg(uniform(0, 30)), u"-%1"_qs.arg(uniform(0, 9)), u"7x"_qs});
            note(u"type '%1' in %2"_qs.arg(typed, nameOf(field)));
            click(field, QPoint(4, field->height() / 2));
            QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(field, Qt::Key_Backspace);
            QTest::keyClicks(field, typed);
            break;
        }
        case 2: {
            NumberField* field = numberField();
            const Qt::Key key = pick({Qt::Key_Up, Qt::Key_Down});
            note(keyName(key) + u" in "_qs + nameOf(field));
            click(field, QPoint(4, field->height() / 2));
            QTest::keyClick(field, key);
            break;
        }
        case 3: {
            NumberField* field = numberField();
            const QList<QToolButton*> buttons = field->findChildren<QToolButton*>();
            ASSERT_FALSE(buttons.isEmpty());
            QToolButton* button = buttons[uniform(0, static_cast<int>(buttons.size()) - 1)];
            note(nameOf(button) + u" of "_qs + nameOf(field));
            click(button);
            break;
        }
        case 4: {
            auto* field = dialogControl<DateField>("DateTimePicker");
            // Inside the text, away from the drop-down button.
            const QPoint at(uniform(3, field->width() - 24), field->height() / 2);
            const Qt::Key key = pick({Qt::Key_Up, Qt::Key_Down, Qt::Key_PageUp, Qt::Key_PageDown});
            const int presses = uniform(1, 3);
            note(u"date field at x %1: %2 x %3"_qs.arg(at.x()).arg(presses).arg(keyName(key)));
            click(field, at);
            for (int press = 0; press < presses; ++press)
                QTest::keyClick(field, key);
            break;
        }
        case 5: {
            QWidget* focused = focusedIn(&settings);
            note(u"Tab on "_qs + nameOf(focused));
            QTest::keyClick(focused, Qt::Key_Tab);
            break;
        }
        case 6: {
            const QList<QWidget*> children = settings.findChildren<QWidget*>();
            QWidget* target = children[uniform(0, static_cast<int>(children.size()) - 1)];
            note(u"hover "_qs + nameOf(target));
            if (target->isVisible())
                QTest::mouseMove(target, target->rect().center());
            break;
        }
        case 7:
            apply(settings);
            break;
        default: {
            const std::size_t requests = helpRequests.size();
            auto* button = dialogControl<QPushButton>("HelpBtn");
            if (uniform(0, 1) == 0) {
                note(u"HelpBtn"_qs);
                click(button);
            } else {
                note(u"Alt+H"_qs);
                pressAccelerator(focusedIn(&settings), Qt::Key_H, button);
            }
            ASSERT_EQ(helpRequests.size(), requests + 1);
            EXPECT_EQ(helpRequests.back().topic, 4);
        }
        }
    }

    // Apply stores what the fields show, or refuses a day after today.
    void apply(TSettingsForm& settings) {
        auto* button = dialogControl<QPushButton>("ApplyBtn");
        const bool enabled = button->isEnabled();
        const QByteArray file = directory.read(u"Zindara.INI"_qs);
        const qsizetype boxesBefore = script.shown().size();
        if (uniform(0, 1) == 0) {
            note(u"ApplyBtn"_qs);
            click(button);
        } else {
            note(u"Alt+A"_qs);
            pressAccelerator(focusedIn(&settings), Qt::Key_A, button);
        }
        if (!enabled) {
            EXPECT_EQ(directory.read(u"Zindara.INI"_qs), file) << "a disabled Apply wrote";
            return;
        }
        ++counts.applies;
        const QDate date = dialogControl<DateField>("DateTimePicker")->date();
        if (date > today()) {
            ASSERT_EQ(script.shown().size(), boxesBefore + 1);
            EXPECT_EQ(text(script.shown().last().text), text(FutureDate));
            EXPECT_TRUE(button->isEnabled());
            EXPECT_EQ(directory.read(u"Zindara.INI"_qs), file);
            return;
        }
        CycleSettings stored;
        try {
            SettingsFile(form->SettingsFilePath, clock).LoadSettings(stored);
        } catch (const Error& error) {
            FAIL() << "the settings file does not load after Apply: " << error.what();
        }
        EXPECT_EQ(iso(stored.MDate.date()), iso(date));
        EXPECT_EQ(stored.MensesLength, dialogControl<NumberField>("SpinEdit1")->value());
        EXPECT_EQ(stored.CycleLength, dialogControl<NumberField>("SpinEdit2")->value());
        EXPECT_EQ(stored.LutealLength, dialogControl<NumberField>("SpinEdit3")->value());
        EXPECT_FALSE(button->isEnabled());
    }

    void closeSettings(TSettingsForm& settings) {
        auto* button = dialogControl<QPushButton>("CloseBtn");
        switch (uniform(0, 3)) {
        case 0:
            note(u"CloseBtn"_qs);
            click(button);
            break;
        case 1:
            note(u"Alt+C"_qs);
            pressAccelerator(focusedIn(&settings), Qt::Key_C, button);
            break;
        case 2:
            note(u"Escape"_qs);
            QTest::keyClick(focusedIn(&settings), Qt::Key_Escape);
            if (settings.isVisible())
                settings.close();
            break;
        default:
            note(u"close box"_qs);
            settings.close();
        }
    }

    // ---- the about box ----

    void driveAbout() {
        TAboutFrm& box = *about;
        ++counts.aboutShown;
        note(u"| about:"_qs);
        if (!box.isVisible()) {
            ADD_FAILURE() << "the about box closed before its steps ran";
            return;
        }
        if (!activate(box)) {
            ADD_FAILURE() << "the about box did not become active";
            box.close();
            return;
        }
        const int steps = uniform(0, 3);
        for (int index = 0; index < steps; ++index) {
            const std::size_t requests = helpRequests.size();
            const qsizetype links = openedLinks.size();
            switch (uniform(0, 5)) {
            case 0:
                note(u"More"_qs);
                click(box.BitBtn2);
                ASSERT_EQ(helpRequests.size(), requests + 1);
                EXPECT_EQ(helpRequests.back().topic, 8);
                break;
            case 1:
                note(u"title"_qs);
                click(box.SRLabel1);
                ASSERT_EQ(helpRequests.size(), requests + 1);
                EXPECT_EQ(helpRequests.back().topic, 0);
                break;
            case 2:
                note(u"copyright"_qs);
                click(box.SRLabel2);
                ASSERT_EQ(helpRequests.size(), requests + 1);
                EXPECT_EQ(helpRequests.back().topic, 9);
                break;
            case 3: {
                LinkLabel* link = pick({box.SRLabel5, box.SRLabel6});
                note(nameOf(link));
                click(link);
                ASSERT_EQ(openedLinks.size(), links + 1);
                EXPECT_EQ(openedLinks.last(), link->target());
                break;
            }
            case 4:
                note(u"Escape"_qs);
                QTest::keyClick(focusedIn(&box), Qt::Key_Escape);
                EXPECT_TRUE(box.isVisible()) << "the about box closes through OK only";
                break;
            default: {
                QWidget* target = pick<QWidget*>(
                    {box.Image1, box.Image2, box.SRLabel3, box.SRLabel4, box.SRGradient1});
                note(u"hover "_qs + nameOf(target));
                QTest::mouseMove(target, target->rect().center());
            }
            }
        }
        switch (uniform(0, 3)) {
        case 0:
            note(u"OK"_qs);
            click(box.BitBtn1);
            break;
        case 1: {
            // Enter clicks the focused button, which is OK unless More took the focus.
            QWidget* focused = focusedIn(&box);
            note(u"Enter on "_qs + nameOf(focused));
            const std::size_t requests = helpRequests.size();
            QTest::keyClick(focused, Qt::Key_Return);
            if (focused == box.BitBtn2) {
                EXPECT_TRUE(box.isVisible());
                ASSERT_EQ(helpRequests.size(), requests + 1);
                EXPECT_EQ(helpRequests.back().topic, 8);
                note(u"OK"_qs);
                click(box.BitBtn1);
            }
            break;
        }
        case 2:
            note(u"Alt+O"_qs);
            pressAccelerator(focusedIn(&box), Qt::Key_O, box.BitBtn1);
            break;
        default:
            note(u"close box"_qs);
            box.close();
        }
        if (box.isVisible()) {
            ADD_FAILURE() << "the about box stayed open";
            box.close();
        }
    }

    // ---- checks after every action ----

    Before snapshot() const {
        return {directory.read(u"Zindara.INI"_qs),
                form->GoalChanged,
                form->settings().GoalConceive,
                script.shown().size(),
                jobs.size(),
                printsAnsweredOk,
                form->ListBox1->lines()};
    }

    void expectBoxesAndPrints(const Before& before) {
        int printErrors = 0;
        for (qsizetype index = before.boxes; index < script.shown().size(); ++index) {
            const ScriptedMessageBoxes::Box& box = script.shown()[index];
            ++counts.boxes;
            if (box == ScriptedMessageBoxes::Box{SetDateTitle, SetDateQuestion,
                                                 QMessageBox::Question,
                                                 QMessageBox::Yes | QMessageBox::No})
                continue;
            if (box == ScriptedMessageBoxes::Box{u"Zindara"_qs, FutureDate, QMessageBox::NoIcon,
                                                 QMessageBox::Ok})
                continue;
            if (box == ScriptedMessageBoxes::Box{PrintTitle, PrintQuestion,
                                                 QMessageBox::Information,
                                                 QMessageBox::Ok | QMessageBox::Cancel})
                continue;
            if (box == ScriptedMessageBoxes::Box{u"Error"_qs, PrintError, QMessageBox::Critical,
                                                 QMessageBox::Ok}) {
                ++printErrors;
                continue;
            }
            ADD_FAILURE() << "unexpected box: " << ::testing::PrintToString(box);
        }

        QStringList printed{QString(), QString(), QString(), QString()};
        for (const QString& line : before.lines)
            printed.append(u"    "_qs + line);
        int failedJobs = 0;
        for (std::size_t index = before.jobs; index < jobs.size(); ++index) {
            const PrintJob& job = jobs[index];
            ++counts.printed;
            if (job.failAt < 0 || job.failAt > printed.size() + 1) {
                EXPECT_FALSE(job.failed);
                EXPECT_TRUE(sameLines(job.lines, printed)) << "printed";
                EXPECT_EQ(job.closeCalls, 1);
                continue;
            }
            ++failedJobs;
            EXPECT_TRUE(job.failed);
            EXPECT_EQ(job.opened, job.failAt > 0);
            EXPECT_EQ(job.closeCalls, job.failAt > 0 ? 1 : 0);
            // The job keeps what was written before the failing line.
            const QStringList beforeFailure =
                job.failAt == 0 ? QStringList()
                                : printed.first(qMin(job.failAt - 1, printed.size()));
            EXPECT_TRUE(sameLines(job.lines, beforeFailure)) << "printed before the failure";
        }
        EXPECT_EQ(jobs.size() - before.jobs,
                  static_cast<std::size_t>(printsAnsweredOk - before.printsAnsweredOk))
            << "one print job for each OK in the print question";
        EXPECT_EQ(printErrors, failedJobs) << "one error box per failed print job";
    }

    void expectQuitKeptTheFile(const Before& before) {
        EXPECT_FALSE(form->isVisible());
        if (!before.goalChanged) {
            EXPECT_EQ(directory.read(u"Zindara.INI"_qs), before.file) << "quit wrote";
            return;
        }
        ++counts.goalsStored;
        CycleSettings stored;
        SettingsFile(form->SettingsFilePath, clock).LoadSettings(stored);
        EXPECT_EQ(stored.GoalConceive, before.goalConceive) << "quit did not store the goal";
    }

    void expectFileKeepsItsForm() {
        const QByteArray file = directory.read(u"Zindara.INI"_qs);
        EXPECT_TRUE(file.startsWith("; kept by hand\r\n")) << file.toStdString();
        EXPECT_TRUE(file.contains("[NOTES]\r\nmood=fine\r\n")) << file.toStdString();
        EXPECT_EQ(file.count("\n"), file.count("\r\n")) << "line endings changed";
        EXPECT_EQ(QDir(directory.path())
                      .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                  QStringList{u"Zindara.INI"_qs});
    }

    void expectConsistent() {
        expectMarksMatchTimeline(*form);
        expectDayPanelMatchesSelectedDay(*form, clock);
        expectListMatchesTimeline(*form);
        expectControlsAgree(*form);
        expectSettingsFileMatches(*form, form->SettingsFilePath, clock);
        expectFileKeepsItsForm();
    }

    void afterAction(const Before& before) {
        // Let the windows paint and the dialogs' leftovers run.
        QCoreApplication::processEvents();
        expectBoxesAndPrints(before);
        if (setDateAnswered) {
            CycleSettings stored;
            SettingsFile(form->SettingsFilePath, clock).LoadSettings(stored);
            EXPECT_EQ(iso(stored.MDate.date()), iso(*setDateAnswered)) << "Yes did not store";
            setDateAnswered.reset();
        }
        if (form->hasQuit()) {
            expectQuitKeptTheFile(before);
            ++counts.restarts;
            stop();
            start();
        }
        expectConsistent();
    }

    void reportRecentSteps() const {
        std::fprintf(stderr, "Last steps before the failure:\n");
        for (const QString& line : recent)
            std::fprintf(stderr, "  %s\n", qPrintable(line));
    }

    const Action& chooseAction() {
        static const Action actions[] = {
            {"click anywhere", 12, &GuiSoak::clickAnywhere},
            {"click calendar cell", 14, &GuiSoak::clickCell},
            {"double-click day", 3, &GuiSoak::doubleClickDay},
            {"calendar arrow keys", 12, &GuiSoak::calendarKey},
            {"key on focus", 8, &GuiSoak::focusedKey},
            {"click list line", 7, &GuiSoak::clickListLine},
            {"list key", 6, &GuiSoak::listKey},
            {"display mode", 5, &GuiSoak::switchMode},
            {"goal", 4, &GuiSoak::switchGoal},
            {"navigate", 10, &GuiSoak::navigate},
            {"list toggle", 4, &GuiSoak::toggleList},
            {"accelerator", 3, &GuiSoak::accelerator},
            {"print", 2, &GuiSoak::print},
            {"settings dialog", 4, &GuiSoak::openSettings},
            {"about box", 2, &GuiSoak::openAbout},
            {"hover", 5, &GuiSoak::hover},
            {"set-date button", 2, &GuiSoak::setDateButton},
            {"help", 2, &GuiSoak::help},
            {"quit and start again", 1, &GuiSoak::quit},
        };
        int total = 0;
        for (const Action& action : actions)
            total += action.weight;
        int roll = uniform(0, total - 1);
        for (const Action& action : actions) {
            if (roll < action.weight)
                return action;
            roll -= action.weight;
        }
        return actions[0];
    }

    struct Counts {
        int boxes = 0;
        int setDateYes = 0;
        int setDateNo = 0;
        int settingsShown = 0;
        int applies = 0;
        int aboutShown = 0;
        int printed = 0;
        int restarts = 0;
        int goalsStored = 0;
    };

    FixedClock clock{QDateTime(QDate(2010, 3, 15), QTime(10, 30))};
    std::mt19937 random{Seed};
    ScriptedMessageBoxes script;
    RandomAnswers boxes{script, random};
    TemporaryDirectory directory;
    Application app{clock, boxes, directory.path()};
    std::unique_ptr<TForm1> form;
    std::unique_ptr<TAboutFrm> about;
    std::unique_ptr<TSettingsForm> dialog;

    std::vector<HelpRequest> helpRequests;
    QList<QUrl> openedLinks;
    std::deque<PrintJob> jobs;
    std::optional<QDate> setDateAnswered;
    int printsAnsweredOk = 0;
    QString step;
    std::deque<QString> recent;
    Counts counts;
};

TEST_F(GuiSoak, RandomUserInputKeepsTheWindowsConsistent) {
    const int actions = actionCount();
    const bool trace = qEnvironmentVariableIsSet("ZINDARA_SOAK_TRACE");
    directory.write(u"Zindara.INI"_qs, StartingFile);
    QElapsedTimer elapsed;
    elapsed.start();

    start();
    expectConsistent();
    ASSERT_FALSE(HasFailure()) << "inconsistent right after start-up";

    for (int index = 1; index <= actions; ++index) {
        ensureActive();
        const Action& action = chooseAction();
        step = u"#%1 %2"_qs.arg(index).arg(QString::fromLatin1(action.name));
        SCOPED_TRACE(text(step));
        if (trace)
            std::fprintf(stderr, "%s\n", qPrintable(step));
        const Before before = snapshot();
        (this->*action.run)();
        afterAction(before);

        recent.push_back(step);
        if (recent.size() > RecentSteps)
            recent.pop_front();
        if (HasFailure()) {
            reportRecentSteps();
            FAIL() << "stopped at step " << index << " of " << actions;
        }
    }

    std::printf("soak: %d actions, seed %u, %.1f s; %d boxes (set date: %d yes, %d no), "
                "%d settings dialogs with %d applies, %d about boxes, %d print jobs, "
                "%d restarts (%d storing the goal)\n",
                actions, Seed, elapsed.elapsed() / 1000.0, counts.boxes, counts.setDateYes,
                counts.setDateNo, counts.settingsShown, counts.applies, counts.aboutShown,
                counts.printed, counts.restarts, counts.goalsStored);
}
