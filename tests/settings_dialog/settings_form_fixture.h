#pragma once

#include "controls/date_field.h"
#include "controls/number_field.h"
#include "engine/cycle_settings.h"
#include "services/application.h"
#include "settings_dialog/settings_form.h"
#include "tests/support/fixed_clock.h"
#include "tests/support/scripted_message_boxes.h"
#include "tests/support/temporary_directory.h"

#include <gtest/gtest.h>
#include <memory>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <string>

// The dialog as the program creates it at start-up: the last menstruation on
// 1 May 2024, today 20 May 2024 late in the evening, the settings file in a scratch
// directory.
class SettingsFormTest : public ::testing::Test {
protected:
    SettingsFormTest() { app.setTitle(u"Zindara"_qs); }

    void create() { form = std::make_unique<TSettingsForm>(app, settings); }

    QString settingsPath() const { return directory.filePath(u"Zindara.INI"_qs); }
    QByteArray settingsBytes() const { return directory.read(u"Zindara.INI"_qs); }

    // Shown without a modal loop, for tests that only need real input.
    void showActive() {
        form->show();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }

    // Runs `whileShown` inside the modal showing, then closes the dialog if it is
    // still open, so that a failing step cannot leave exec() running.
    void showModally(const std::function<void()>& whileShown) {
        QTimer::singleShot(0, form.get(), [this, &whileShown] {
            if (QTest::qWaitForWindowActive(form.get()))
                whileShown();
            else
                ADD_FAILURE() << "the dialog did not become active";
            if (form->isVisible())
                form->close();
        });
        form->exec();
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
        QTest::mouseMove(form->windowHandle(), widget->mapTo(form.get(), local));
    }

    const QDate today{2024, 5, 20};
    const QDate mDate{2024, 5, 1};
    FixedClock clock{QDateTime(today, QTime(23, 59))};
    ScriptedMessageBoxes boxes;
    TemporaryDirectory directory;
    Application app{clock, boxes, directory.path()};
    CycleSettings settings{.MDate = DateValue::fromDate(mDate),
                           .CycleLength = 28,
                           .LutealLength = 14,
                           .MensesLength = 5,
                           .GoalConceive = true};
    std::unique_ptr<TSettingsForm> form;
};
