#include "controls/date_field.h"
#include "controls/number_field.h"
#include "controls/radio_button.h"
#include "main_window_fixture.h"
#include "settings_dialog/settings_form.h"

#include <QPushButton>
#include <QTimer>

namespace {

const QByteArray stored = "[LAST_MENSTRUATION]\nMDate=3/1/2010\n[CYCLE]\nmenses=1\nperiod=28\n"
                          "luteal_phase=14\n";

} // namespace

// The main window with its settings dialog, created after it as at start-up.
class SettingsFlowTest : public MainWindowTest {
protected:
    TForm1& startWithDialog() {
        TForm1& window = start();
        dialog = std::make_unique<TSettingsForm>(app, window.settings(), &window);
        window.setDialogs(nullptr, dialog.get());
        return window;
    }

    // Opens the dialog from the main window, runs `steps` inside it, then closes it.
    void openDialog(const std::function<void()>& steps) {
        QTimer::singleShot(0, dialog.get(), [this, steps] {
            steps();
            dialog->CloseBtnClick();
        });
        form->SettingsBtnClick();
    }

    NumberField* field(const char* name) const {
        return dialog->findChild<NumberField*>(QString::fromLatin1(name));
    }

    std::unique_ptr<TSettingsForm> dialog;
};

TEST_F(SettingsFlowTest, ClosingWithoutAnyChangeDoesNotReload) {
    writeSettings(stored);
    TForm1& window = startWithDialog();
    QTest::mouseClick(window.AvoidRB, Qt::LeftButton, {}, QPoint(5, 8));
    window.ListBtnClick();

    openDialog([] {});

    EXPECT_TRUE(window.GoalChanged);
    EXPECT_TRUE(window.AvoidRB->isChecked());
    EXPECT_FALSE(window.ListCollapsed);
}

TEST_F(SettingsFlowTest, AChangeWithoutApplyStillReloadsTheUnchangedFile) {
    writeSettings(stored);
    TForm1& window = startWithDialog();
    QTest::mouseClick(window.AvoidRB, Qt::LeftButton, {}, QPoint(5, 8));
    window.ListBtnClick();
    window.Kalender->setSelectedDate(DateValue::fromDate(QDate(2010, 4, 2)));

    openDialog([this] { field("SpinEdit2")->setValue(30); });

    EXPECT_EQ(settingsBytes(), stored);
    EXPECT_EQ(window.settings().CycleLength, 28);
    EXPECT_TRUE(window.ConceiveRB->isChecked());
    EXPECT_FALSE(window.GoalChanged);
    EXPECT_TRUE(window.ListCollapsed);
    EXPECT_EQ(window.ListBtn->text(), u"Open &List ");
    EXPECT_EQ(window.Kalender->SelectedDate().date(), today());

    // From the first change on, every closing reloads.
    window.ListBtnClick();
    openDialog([] {});
    EXPECT_TRUE(window.ListCollapsed);
}

TEST_F(SettingsFlowTest, AppliedLengthsReachTheMainWindow) {
    writeSettings(stored);
    TForm1& window = startWithDialog();

    openDialog([this] {
        field("SpinEdit2")->setValue(30);
        dialog->ApplyBtnClick();
    });

    EXPECT_EQ(window.settings().CycleLength, 30);
    // The next expected menstruation moves to offset 30: 31 March.
    window.MenstruationRB->check(true);
    EXPECT_EQ(markedDays(), (QList<int>{1, 31}));
}

TEST_F(SettingsFlowTest, SetDateFarFromTheStartUpDateMovesTheDialogWithIt) {
    writeSettings("[LAST_MENSTRUATION]\nMDate=1/20/2010\n");
    TForm1& window = startWithDialog();
    const QDate chosen(2010, 3, 11); // 50 days after the start-up date
    window.Kalender->setSelectedDate(DateValue::fromDate(chosen));
    boxes.clear();
    boxes.answerNext(QMessageBox::Yes);

    app.guard().run([&] { window.MDateSetClick(); });

    EXPECT_EQ(boxes.shown().size(), 1) << boxes.texts().join(u" | ").toStdString();
    auto* date = dialog->findChild<DateField*>(u"DateTimePicker"_qs);
    EXPECT_EQ(date->date(), chosen);
    EXPECT_EQ(date->minimumDate(), chosen.addDays(-40));
    EXPECT_EQ(date->maximumDate(), chosen.addDays(40));
    EXPECT_FALSE(dialog->SettingsChanged());
}
