// Before gtest, so that it prints Qt values readably.
#include "engine/settings_file.h"
#include "main_window/form1.h"
#include "tests/settings_dialog/settings_form_fixture.h"
#include "tests/support/qt_printers.h"
#include "tests/support/settings_load.h"

using namespace Qt::StringLiterals;

namespace {

// Dates and texts compared as standard strings print readably when a check fails.
std::string iso(QDate date) {
    return date.toString(Qt::ISODate).toStdString();
}

std::string text(const QString& text) {
    return text.toStdString();
}

const QString GeneralHelp = u"Hover with mouse over components for immediate help"_s;

struct StoredDate {
    const char* text; // MDate in the settings file
    QDate date;
    QDate minimum; // of the date field
    QDate maximum;

    friend void PrintTo(const StoredDate& c, std::ostream* os) { *os << c.text; }
};

// The program's start-up: the main window loads the file, then the dialog is created
// from what it loaded.
class SettingsFormStoredDateTest : public SettingsFormTest,
                                   public ::testing::WithParamInterface<StoredDate> {
protected:
    void startWith(const QByteArray& mDate) {
        writeSettings("[LAST_MENSTRUATION]\nMDate=" + mDate +
                      "\n[CYCLE]\nmenses=3\nperiod=30\nluteal_phase=12\n");
        start();
        window = &mainWindow();
        form = &settingsDialog();
    }

    TForm1* window = nullptr;
};

TEST_P(SettingsFormStoredDateTest, ShowsTheLoadedDateAndLengthsAndApplyKeepsThem) {
    const StoredDate& c = GetParam();
    startWith(c.text);

    EXPECT_EQ(boxes.texts(), QStringList());
    EXPECT_EQ(iso(window->settings().MDate.date()), iso(c.date));
    EXPECT_EQ(iso(datePicker()->date()), iso(c.date));
    EXPECT_EQ(text(datePicker()->text()), c.text);
    EXPECT_EQ(iso(datePicker()->minimumDate()), iso(c.minimum));
    EXPECT_EQ(iso(datePicker()->maximumDate()), iso(c.maximum));
    EXPECT_EQ(spinEdit(1)->value(), 3);
    EXPECT_EQ(spinEdit(2)->value(), 30);
    EXPECT_EQ(spinEdit(3)->value(), 12);
    EXPECT_FALSE(form->SettingsChanged());

    // A past day is stored again as it was; a future one is refused and nothing changes.
    const QByteArray before = settingsBytes();
    form->ApplyBtnClick();
    CycleSettings reloaded;
    loadSettings(app().settingsFile(), reloaded);
    EXPECT_EQ(iso(reloaded.MDate.date()), iso(c.date));
    EXPECT_EQ(reloaded.MensesLength, 3);
    EXPECT_EQ(reloaded.CycleLength, 30);
    EXPECT_EQ(reloaded.LutealLength, 12);
    if (c.date > today) {
        EXPECT_EQ(settingsBytes(), before);
    }
}

// The field's range stops at the first and last days a short date holds.
INSTANTIATE_TEST_SUITE_P(
    EarlyAndLateYears, SettingsFormStoredDateTest,
    ::testing::Values(
        StoredDate{"1/1/0001", QDate(1, 1, 1), QDate(1, 1, 1), QDate(1, 2, 10)},
        StoredDate{"1/20/0001", QDate(1, 1, 20), QDate(1, 1, 1), QDate(1, 3, 1)},
        StoredDate{"12/31/0099", QDate(99, 12, 31), QDate(99, 11, 21), QDate(100, 2, 9)},
        StoredDate{"1/1/0100", QDate(100, 1, 1), QDate(99, 11, 22), QDate(100, 2, 10)},
        StoredDate{"2/10/0100", QDate(100, 2, 10), QDate(100, 1, 1), QDate(100, 3, 22)},
        StoredDate{"11/21/9999", QDate(9999, 11, 21), QDate(9999, 10, 12), QDate(9999, 12, 31)},
        StoredDate{"12/31/9999", QDate(9999, 12, 31), QDate(9999, 11, 21), QDate(9999, 12, 31)}),
    [](const auto& info) { return info.param.date.toString(u"'Day'yyyyMMdd"_s).toStdString(); });

// A date no short date holds is reported, and the lengths are shown all the same.
TEST_F(SettingsFormTest, ADateBeyondTheFieldIsReportedAndTheLengthsStillShow) {
    settings.MDate = DateValue::fromDate(QDate(12000, 6, 1));
    createBeyondTheFile();

    EXPECT_EQ(boxes.texts(), QStringList({u"Date exceeds maximum of 12/31/9999."_s}));
    EXPECT_EQ(spinEdit(1)->value(), settings.MensesLength);
    EXPECT_EQ(spinEdit(2)->value(), settings.CycleLength);
    EXPECT_EQ(spinEdit(3)->value(), settings.LutealLength);
    EXPECT_FALSE(form->SettingsChanged());
    EXPECT_FALSE(button("ApplyBtn")->isEnabled());
    EXPECT_EQ(text(statusText()), text(GeneralHelp));
}

} // namespace
