#pragma once

#include "controls/date_field.h"
#include "controls/number_field.h"
#include "engine/cycle_settings.h"
#include "engine/date_text.h"
#include "settings_dialog/settings_form.h"
#include "tests/support/program_test.h"

#include <memory>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <string>

// The dialog as the program creates it at start-up, from what the main window loaded:
// today is 20 May 2024 late in the evening, and the settings file, as an earlier run left
// it, holds `settings`: the last menstruation on 1 May 2024.
class SettingsFormTest : public ProgramTest {
protected:
    SettingsFormTest() { clock.set(QDateTime(today, QTime(23, 59))); }

    // A settings file as an earlier run left it, with Windows line endings and the goal.
    static QByteArray earlierFile(const QString& date, int menses, int period, int luteal) {
        return settingsFile(date, "", menses, period, luteal);
    }
    // As Apply leaves it: the date with the locale it was written in, then the lengths.
    static QByteArray storedWith(const QString& date, int menses, int period, int luteal) {
        return settingsFile(date, "MDateLocale=en\r\n", menses, period, luteal);
    }
    static QByteArray settingsFile(const QString& date, const QByteArray& dateLocale, int menses,
                                   int period, int luteal) {
        return "; Zindara\r\n"
               "[LAST_MENSTRUATION]\r\n"
               "MDate=" +
               date.toUtf8() + "\r\n" + dateLocale +
               "[CYCLE]\r\n"
               "menses=" +
               QByteArray::number(menses) +
               "\r\n"
               "period=" +
               QByteArray::number(period) +
               "\r\n"
               "luteal_phase=" +
               QByteArray::number(luteal) +
               "\r\n"
               "[GOAL]\r\n"
               "pregnant=false\r\n";
    }

    // Starts the program on a settings file that holds `settings`.
    void create() {
        writeSettings(earlierFile(shortDateText(settings.MDate.date()), settings.MensesLength,
                                  settings.CycleLength, settings.LutealLength));
        start();
        form = &settingsDialog();
    }
    // A dialog of its own on the running program, from settings no file can hold.
    void createBeyondTheFile() {
        writeSettings(earlierFile(shortDateText(mDate), 5, 28, 14));
        start();
        ownDialog = std::make_unique<TSettingsForm>(app(), settings);
        form = ownDialog.get();
    }

    // Shown without a modal loop, for tests that only need real input.
    void showActive() {
        form->show();
        ASSERT_TRUE(activate());
    }

    // Runs `whileShown` inside the modal showing, then closes the dialog if it is
    // still open, so that a failing step cannot leave exec() running.
    void showModally(const std::function<void()>& whileShown) {
        QTimer::singleShot(0, form, [this, &whileShown] {
            if (activate())
                whileShown();
            else
                ADD_FAILURE() << "the dialog did not become active";
            if (form->isVisible())
                form->close();
        });
        form->exec();
    }

    // The offscreen platform does not always hand the activation from the shown main
    // window to the dialog; the user would click into it.
    bool activate() const {
        form->activateWindow();
        return QTest::qWaitFor([this] { return QApplication::activeWindow() == form; });
    }

    template <typename Widget> Widget* control(const char* name) const {
        auto* widget = form->findChild<Widget*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    NumberField* spinEdit(int number) const {
        return control<NumberField>(("SpinEdit" + std::to_string(number)).c_str());
    }
    DateField* datePicker() const { return control<DateField>("DateTimePicker"); }
    QPushButton* button(const char* name) const { return control<QPushButton>(name); }
    QString statusText() const {
        return control<QStatusBar>("StatusBar")->findChild<QLabel*>()->text();
    }

    // Replaces a number field's text by typing, the focus in the field.
    void type(NumberField* field, const QString& keys) {
        field->setFocus();
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClicks(field, keys);
    }

    void hover(QWidget* widget, QPoint at = {}) {
        const QPoint local = at.isNull() ? widget->rect().center() : at;
        QTest::mouseMove(form->windowHandle(), widget->mapTo(form, local));
    }

    const QDate today{2024, 5, 20};
    const QDate mDate{2024, 5, 1};
    CycleSettings settings{.MDate = DateValue::fromDate(mDate),
                           .CycleLength = 28,
                           .LutealLength = 14,
                           .MensesLength = 5,
                           .GoalConceive = false};
    TSettingsForm* form = nullptr;

private:
    std::unique_ptr<TSettingsForm> ownDialog;
};
