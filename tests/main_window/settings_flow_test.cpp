#include "controls/date_field.h"
#include "controls/number_field.h"
#include "controls/radio_button.h"
#include "main_window_fixture.h"
#include "settings_dialog/settings_form.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <string_view>

namespace {

const QByteArray stored = "[LAST_MENSTRUATION]\nMDate=3/1/2010\n[CYCLE]\nmenses=1\nperiod=28\n"
                          "luteal_phase=14\n";

} // namespace

// The main window with its settings dialog, which the start creates after it.
class SettingsFlowTest : public MainWindowTest {
protected:
    TForm1& startWithDialog() {
        TForm1& window = start();
        dialog = &settingsDialog();
        return window;
    }

    // Opens the dialog from the main window, runs `steps` inside it, then closes it.
    void openDialog(const std::function<void()>& steps) {
        QTimer::singleShot(0, dialog, [this, steps] {
            steps();
            dialog->CloseBtnClick();
        });
        mainWindow().SettingsBtnClick();
    }

    NumberField& field(const char* name) const { return findControl<NumberField>(*dialog, name); }

    TSettingsForm* dialog = nullptr;
};

TEST_F(SettingsFlowTest, ClosingWithoutAnyChangeDoesNotReload) {
    writeSettings(stored);
    TForm1& window = startWithDialog();
    QTest::mouseClick(&radio("AvoidRB"), Qt::LeftButton, {}, QPoint(5, 8));
    window.ListBtnClick();

    openDialog([] {});

    EXPECT_TRUE(window.goalChanged());
    EXPECT_TRUE(radio("AvoidRB").isChecked());
    EXPECT_FALSE(window.listCollapsed());
}

TEST_F(SettingsFlowTest, AChangeWithoutApplyStillReloadsTheUnchangedFile) {
    writeSettings(stored);
    TForm1& window = startWithDialog();
    QTest::mouseClick(&radio("AvoidRB"), Qt::LeftButton, {}, QPoint(5, 8));
    window.ListBtnClick();
    calendar().setSelectedDate(DateValue::fromDate(QDate(2010, 4, 2)));

    openDialog([this] { field("SpinEdit2").setValue(30); });

    EXPECT_EQ(settingsBytes(), stored);
    EXPECT_EQ(window.settings().CycleLength, 28);
    EXPECT_TRUE(radio("ConceiveRB").isChecked());
    EXPECT_FALSE(window.goalChanged());
    EXPECT_TRUE(window.listCollapsed());
    EXPECT_EQ(button("ListBtn").text(), u"Open &List ");
    EXPECT_EQ(calendar().SelectedDate().date(), today());

    // From the first change on, every closing reloads.
    window.ListBtnClick();
    openDialog([] {});
    EXPECT_TRUE(window.listCollapsed());
}

TEST_F(SettingsFlowTest, AppliedLengthsReachTheMainWindow) {
    writeSettings(stored);
    TForm1& window = startWithDialog();

    openDialog([this] {
        field("SpinEdit2").setValue(30);
        dialog->ApplyBtnClick();
    });

    EXPECT_EQ(window.settings().CycleLength, 30);
    // The next expected menstruation moves to offset 30: 31 March.
    radio("MenstruationRB").check(true);
    EXPECT_EQ(markedDays(), (QList<int>{1, 31}));
}

TEST_F(SettingsFlowTest, SetDateFarFromTheStartUpDateMovesTheDialogWithIt) {
    writeSettings("[LAST_MENSTRUATION]\nMDate=1/20/2010\n");
    TForm1& window = startWithDialog();
    const QDate chosen(2010, 3, 11); // 50 days after the start-up date
    calendar().setSelectedDate(DateValue::fromDate(chosen));
    boxes.clear();
    boxes.answerNext(QMessageBox::Yes);

    app().guard().run([&] { window.MDateSetClick(); });

    EXPECT_EQ(boxes.shown().size(), 1) << boxes.texts().join(u" | ").toStdString();
    const auto& date = findControl<DateField>(*dialog, "DateTimePicker");
    EXPECT_EQ(date.date(), chosen);
    EXPECT_EQ(date.minimumDate(), chosen.addDays(-40));
    EXPECT_EQ(date.maximumDate(), chosen.addDays(40));
    EXPECT_FALSE(dialog->SettingsChanged());
}

TEST_F(SettingsFlowTest, ADateTypedWithItsSeparatorsIsApplied) {
    writeSettings("[LAST_MENSTRUATION]\nMDate=2/10/2010\n[CYCLE]\nmenses=1\nperiod=28\n"
                  "luteal_phase=14\n");
    TForm1& window = startWithDialog();

    openDialog([this] {
        // The keyboard, as the desktop gives it to a dialog that opens.
        dialog->activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == dialog; }));
        auto& date = findControl<DateField>(*dialog, "DateTimePicker");
        auto* text = date.findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly);
        ASSERT_NE(text, nullptr);
        // The month part.
        QTest::mouseClick(text, Qt::LeftButton, {}, QPoint(3, text->height() / 2));
        // Each key goes where the keyboard is, as the user's keys do.
        for (const char key : std::string_view("3/1/2010"))
            QTest::keyClick(QApplication::focusWidget(), key);
        QTest::mouseClick(&findControl<QPushButton>(*dialog, "ApplyBtn"), Qt::LeftButton);
    });

    const QByteArray written = settingsBytes();
    EXPECT_TRUE(written.contains("MDate=3/1/2010\n")) << written.toStdString();
    EXPECT_TRUE(written.contains("menses=1\n")) << written.toStdString();
    EXPECT_EQ(window.settings().MDate.date(), QDate(2010, 3, 1));
}
