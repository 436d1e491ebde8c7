#include "tests/settings_dialog/settings_form_fixture.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QSignalSpy>

using namespace Qt::StringLiterals;

namespace {

const QString GeneralHelp = u"Hover with mouse over components for immediate help"_s;

class SettingsFormApplyTest : public SettingsFormTest {
protected:
    // What the file holds before a test changes it.
    const QByteArray StoredFile = earlierFile(u"5/1/2024"_s, 5, 28, 14);

    void clickApply() { QTest::mouseClick(button("ApplyBtn"), Qt::LeftButton); }

    // Apply with the mouse, or by its accelerator with the focus left in `focused`.
    void apply(bool byAccelerator, QWidget* focused) {
        if (!byAccelerator) {
            clickApply();
            return;
        }
        QSignalSpy applied(button("ApplyBtn"), &QPushButton::clicked);
        QTest::keyClick(focused, Qt::Key_A, Qt::AltModifier);
        ASSERT_TRUE(applied.wait());
        EXPECT_TRUE(focused->hasFocus());
    }
};

TEST_F(SettingsFormApplyTest, CreationShowsTheStoredValuesInsideTheRanges) {
    const struct {
        quint16 menses;
        quint16 cycle;
        quint16 luteal;
        const char* shown[3];
    } cases[] = {
        {5, 28, 14, {"5", "28", "14"}},   {1, 10, 5, {"1", "10", "5"}},
        {10, 56, 28, {"10", "56", "28"}}, {0, 60, 30, {"1", "56", "28"}},
        {11, 9, 4, {"10", "10", "5"}},
    };
    for (const auto& c : cases) {
        settings.MensesLength = c.menses;
        settings.CycleLength = c.cycle;
        settings.LutealLength = c.luteal;
        create();
        for (int field = 1; field <= 3; ++field)
            EXPECT_EQ(spinEdit(field)->text(), QString::fromLatin1(c.shown[field - 1]))
                << "SpinEdit" << field << " from " << c.menses << "/" << c.cycle << "/" << c.luteal;
        EXPECT_FALSE(form->SettingsChanged());
        EXPECT_FALSE(button("ApplyBtn")->isEnabled());
    }
}

TEST_F(SettingsFormApplyTest, CreationSetsTheDateInsideItsRangeAndTheStatusText) {
    create();
    EXPECT_EQ(datePicker()->date(), mDate);
    EXPECT_EQ(datePicker()->minimumDate(), QDate(2024, 3, 22));
    EXPECT_EQ(datePicker()->maximumDate(), QDate(2024, 6, 10));
    EXPECT_EQ(statusText(), GeneralHelp);
}

TEST_F(SettingsFormApplyTest, EveryChangeOfAFieldCountsAndEnablesApply) {
    const std::function<void()> changes[] = {
        [this] {
            DateField* picker = datePicker();
            picker->setFocus();
            picker->setSelectedSection(QDateTimeEdit::DaySection);
            QTest::keyClick(picker, Qt::Key_Up);
        },
        [this] { type(spinEdit(1), u"3"_s); },
        [this] { QTest::keyClick(spinEdit(2), Qt::Key_Up); },
        [this] {
            QTest::mouseClick(spinEdit(3)->findChild<QWidget*>(u"DownButton"_s), Qt::LeftButton);
        },
    };
    for (int field = 0; field < 4; ++field) {
        create();
        showActive();
        changes[field]();
        EXPECT_TRUE(form->SettingsChanged()) << "field " << field;
        EXPECT_TRUE(button("ApplyBtn")->isEnabled()) << "field " << field;
    }
}

TEST_F(SettingsFormApplyTest, ApplyWithTodayStoresTheShownValuesAndKeepsTheRestOfTheFile) {
    settings.MDate = DateValue::fromDate(today);
    create();
    showActive();
    type(spinEdit(1), u"4"_s);
    type(spinEdit(2), u"31"_s);
    type(spinEdit(3), u"12"_s);
    clickApply();

    EXPECT_EQ(settingsBytes(), storedWith(u"5/20/2024"_s, 4, 31, 12));
    EXPECT_TRUE(boxes.shown().isEmpty());
    EXPECT_FALSE(button("ApplyBtn")->isEnabled());
    EXPECT_TRUE(form->SettingsChanged());
}

TEST_F(SettingsFormApplyTest, ApplyWithTomorrowShowsTheMessageAndStoresNothing) {
    settings.MDate = DateValue::fromDate(today);
    create();
    showActive();
    DateField* picker = datePicker();
    picker->setFocus();
    picker->setSelectedSection(QDateTimeEdit::DaySection);
    QTest::keyClick(picker, Qt::Key_Up);
    ASSERT_EQ(picker->date(), today.addDays(1));
    const QByteArray stored = settingsBytes();
    clickApply();

    EXPECT_EQ(boxes.shown(),
              QList<ScriptedMessageBoxes::Box>(
                  {{u"Zindara"_s, u"A menstruation date cannot be set in the future"_s,
                    QMessageBox::NoIcon, QMessageBox::Ok}}));
    EXPECT_EQ(settingsBytes(), stored);
    EXPECT_EQ(stored, earlierFile(u"5/20/2024"_s, 5, 28, 14));
    EXPECT_TRUE(button("ApplyBtn")->isEnabled());
}

TEST_F(SettingsFormApplyTest, ACycleLengthOf60ShowsAndStoresAs56) {
    settings.CycleLength = 60;
    create();
    ASSERT_EQ(spinEdit(2)->text(), u"56"_s);
    form->ApplyBtnClick();
    EXPECT_EQ(settingsBytes(), storedWith(u"5/1/2024"_s, 5, 56, 14));
}

// Apply stores what the field shows, whether clicked or reached by its accelerator.
class SettingsFormApplyWayTest : public SettingsFormApplyTest,
                                 public ::testing::WithParamInterface<bool> {};

TEST_P(SettingsFormApplyWayTest, ATypedCycleLengthOf70IsStoredAs56) {
    const bool byAccelerator = GetParam();
    create();
    showActive();
    NumberField* cycle = spinEdit(2);
    type(cycle, u"70"_s);
    ASSERT_EQ(cycle->text(), u"70"_s);

    if (byAccelerator) {
        QSignalSpy applied(button("ApplyBtn"), &QPushButton::clicked);
        QTest::keyClick(cycle, Qt::Key_A, Qt::AltModifier);
        ASSERT_TRUE(applied.wait());
        EXPECT_TRUE(cycle->hasFocus());
    } else {
        clickApply();
    }

    EXPECT_EQ(settingsBytes(), storedWith(u"5/1/2024"_s, 5, 56, 14));
    EXPECT_EQ(cycle->text(), u"56"_s);
    EXPECT_FALSE(button("ApplyBtn")->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(ClickOrAltA, SettingsFormApplyWayTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "AltA" : "Click"; });

// A text pasted into the menstruation length field (1 to 10, showing 5), then Apply.
struct PastedLength {
    const char* name;
    const char* pasted;
    int stored;
};

void PrintTo(const PastedLength& length, std::ostream* os) {
    *os << length.name;
}

class SettingsFormPastedLengthTest
    : public SettingsFormApplyTest,
      public ::testing::WithParamInterface<std::tuple<PastedLength, bool>> {};

TEST_P(SettingsFormPastedLengthTest, StoresWhatTheFieldThenShows) {
    const auto& [input, byAccelerator] = GetParam();
    create();
    showActive();
    NumberField* menses = spinEdit(1);
    menses->setFocus();
    QGuiApplication::clipboard()->setText(QString::fromUtf8(input.pasted));
    menses->selectAll();
    QTest::keyClick(menses, Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(menses->text(), QString::fromUtf8(input.pasted));

    apply(byAccelerator, menses);

    EXPECT_EQ(settingsBytes(), storedWith(u"5/1/2024"_s, input.stored, 28, 14));
    EXPECT_EQ(menses->text().toStdString(), std::to_string(input.stored));
}

INSTANTIATE_TEST_SUITE_P(
    ClickOrAltA, SettingsFormPastedLengthTest,
    ::testing::Combine(::testing::Values(PastedLength{"AboveTheRange", "99999999999", 10},
                                         PastedLength{"BelowTheRange", "-99999999999", 1},
                                         PastedLength{"Letters", "abc", 5},
                                         PastedLength{"NumberAndLetters", "28abc", 5},
                                         PastedLength{"ArabicIndicDigits", "\u0662\u0668", 5},
                                         PastedLength{"Empty", "", 1}),
                       ::testing::Bool()),
    [](const auto& info) {
        return std::string(std::get<0>(info.param).name) +
               (std::get<1>(info.param) ? "_AltA" : "_Click");
    });

class SettingsFormHalfTypedDateTest : public SettingsFormApplyTest,
                                      public ::testing::WithParamInterface<bool> {};

TEST_P(SettingsFormHalfTypedDateTest, GivesWayToTheStoredDate) {
    create();
    showActive();
    type(spinEdit(1), u"6"_s);
    DateField* picker = datePicker();
    picker->setFocus();
    picker->setSelectedSection(QDateTimeEdit::YearSection);
    QTest::keyClick(picker, Qt::Key_Backspace);
    QTest::keyClicks(picker, u"20"_s);
    ASSERT_EQ(picker->text(), u"5/1/20"_s);

    apply(GetParam(), picker);

    EXPECT_EQ(settingsBytes(), storedWith(u"5/1/2024"_s, 6, 28, 14));
    EXPECT_EQ(picker->text(), u"5/1/2024"_s);
}

INSTANTIATE_TEST_SUITE_P(ClickOrAltA, SettingsFormHalfTypedDateTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "AltA" : "Click"; });

TEST_F(SettingsFormApplyTest, AnEmptiedLutealFieldStoresAndShowsItsMinimum) {
    create();
    showActive();
    type(spinEdit(3), QString());
    clickApply();
    EXPECT_EQ(settingsBytes(), storedWith(u"5/1/2024"_s, 5, 28, 5));
    EXPECT_EQ(spinEdit(3)->text(), u"5"_s);
}

TEST_F(SettingsFormApplyTest, AChangeWithoutApplyLeavesTheFileAlone) {
    create();
    showActive();
    type(spinEdit(1), u"7"_s);
    QTest::mouseClick(button("CloseBtn"), Qt::LeftButton);
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(settingsBytes(), StoredFile);
    EXPECT_TRUE(form->SettingsChanged());
}

TEST_F(SettingsFormApplyTest, ApplyStaysDisabledAfterSuccessUntilTheNextChange) {
    create();
    showActive();
    type(spinEdit(1), u"6"_s);
    clickApply();
    ASSERT_FALSE(button("ApplyBtn")->isEnabled());
    QTest::mouseClick(button("HelpBtn"), Qt::LeftButton);
    hover(button("ApplyBtn"));
    EXPECT_FALSE(button("ApplyBtn")->isEnabled());

    QTest::keyClick(spinEdit(2), Qt::Key_Down);
    EXPECT_TRUE(button("ApplyBtn")->isEnabled());
    EXPECT_TRUE(form->SettingsChanged());
}

TEST_F(SettingsFormApplyTest, ARefusedWriteIsReportedAndApplyStaysEnabled) {
    create();
    // A directory where the file should be refuses the write, whoever runs the test, root
    // included.
    ASSERT_TRUE(QFile::remove(settingsPath()));
    ASSERT_TRUE(QDir(directory.path()).mkdir(u"Zindara.INI"_s));
    showActive();
    type(spinEdit(1), u"6"_s);
    clickApply();

    EXPECT_EQ(boxes.shown(), QList<ScriptedMessageBoxes::Box>(
                                 {{u"Zindara"_s, u"Unable to write to %1."_s.arg(settingsPath()),
                                   QMessageBox::Critical, QMessageBox::Ok}}));
    EXPECT_TRUE(button("ApplyBtn")->isEnabled());
    EXPECT_TRUE(form->isVisible());
}

TEST_F(SettingsFormApplyTest, AHandedInDateMovesTheRangeAndIsNoChange) {
    settings.MDate = DateValue::fromDate(today.addDays(-60));
    create();
    const QDate later = today.addDays(-10);
    ASSERT_GT(later, datePicker()->maximumDate());

    // The calendar's date may carry a time of day.
    form->setMDate(DateValue(DateValue::fromDate(later).days() + 0.75));

    EXPECT_EQ(datePicker()->date(), later);
    EXPECT_EQ(datePicker()->minimumDate(), later.addDays(-40));
    EXPECT_EQ(datePicker()->maximumDate(), later.addDays(40));
    EXPECT_FALSE(form->SettingsChanged());
    EXPECT_FALSE(button("ApplyBtn")->isEnabled());

    // The date it replaces joins the history.
    form->ApplyBtnClick();
    EXPECT_EQ(settingsBytes(), storedWith(u"5/10/2024"_s, 5, 28, 14, today.addDays(-60)));
}

} // namespace
