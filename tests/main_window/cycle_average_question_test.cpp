// After a new first day is set, the main window offers the recorded cycles' average as the
// cycle length, once for that date, when they have drifted from the setting.
#include "controls/date_field.h"
#include "controls/number_field.h"
#include "main_window_fixture.h"
#include "settings_dialog/settings_form.h"

#include <QApplication>
#include <QLineEdit>
#include <QTimer>
#include <string_view>

namespace {

using Box = ScriptedMessageBoxes::Box;

const QDate OldDate(2010, 3, 1);
// 30 days after the old date: the cycle it ends is recorded with the others.
const QDate NewDate(2010, 3, 31);

// A settings file with the date, a cycle length of 28 days and past cycles of `lengths`
// ending the day before OldDate; with `added`, the dates a write of NewDate records too.
QByteArray settingsWith(const char* date, const QList<int>& lengths, int period = 28,
                        const QList<QDate>& added = {}) {
    QList<QDate> starts;
    QDate start = OldDate;
    for (qsizetype i = lengths.size() - 1; i >= 0; --i) {
        start = start.addDays(-lengths.at(i));
        starts.prepend(start);
    }
    QByteArray text = "[LAST_MENSTRUATION]\nMDate=" + QByteArray(date) +
                      "\nMDateLocale=en\n[CYCLE]\nmenses=5\nperiod=" + QByteArray::number(period) +
                      "\nluteal_phase=14\n[PERIOD_HISTORY]\n";
    for (const QDate& day : starts + added)
        text += "start=" + day.toString(Qt::ISODate).toLatin1() + '\n';
    return text;
}

const Box SetDateBox{u"Set first day of menstrual cycle"_s,
                     u"Are you sure to set the selected date as the new menstruation date?"_s,
                     QMessageBox::Question, QMessageBox::Yes | QMessageBox::No};

class CycleAverageQuestionTest : public MainWindowTest {
protected:
    void SetUp() override { clock.set(QDateTime(NewDate, QTime(10, 30))); }

    // The set-date flow by double-click on NewDate, answered Yes, and `answer` for the
    // question after it.
    void setNewDate(QMessageBox::StandardButton answer = QMessageBox::NoButton) {
        boxes.answerNext(QMessageBox::Yes);
        if (answer != QMessageBox::NoButton)
            boxes.answerNext(answer);
        clickCell(NewDate);
        const QPoint cell = calendar().dayRect(NewDate.day()).center();
        QTest::mouseDClick(&calendar(), Qt::LeftButton, {}, cell);
        // The release that ends a double-click; QTest leaves the button down without it.
        QTest::mouseRelease(&calendar(), Qt::LeftButton, {}, cell);
    }

    static Box questionBox(const char* text) {
        return {u"Use the average cycle length"_s, QString::fromUtf8(text), QMessageBox::Question,
                QMessageBox::Yes | QMessageBox::No};
    }
};

struct QuestionCase {
    const char* name;
    QList<int> lengths; // the past cycles before the one the new date ends
    QMessageBox::StandardButton answer;
    const char* question; // empty when none is asked
    int period;           // the cycle length the file holds after it

    friend void PrintTo(const QuestionCase& c, std::ostream* os) { *os << c.name; }
};

class CycleAverageAnswerTest : public CycleAverageQuestionTest,
                               public ::testing::WithParamInterface<QuestionCase> {};

TEST_P(CycleAverageAnswerTest, AfterTheSetDateFlow) {
    const QuestionCase& c = GetParam();
    writeSettings(settingsWith("3/1/2010", c.lengths));
    TForm1& window = start();
    boxes.clear();

    setNewDate(c.answer);

    QList<Box> expected{SetDateBox};
    if (*c.question)
        expected.append(questionBox(c.question));
    EXPECT_EQ(boxes.shown(), expected);
    EXPECT_EQ(settingsBytes(), settingsWith("3/31/2010", c.lengths, c.period, {OldDate}));
    EXPECT_EQ(window.settings().MDate.date(), NewDate);
    EXPECT_EQ(window.settings().CycleLength, c.period);
    EXPECT_EQ(findControl<NumberField>(settingsDialog(), "SpinEdit2").text(),
              QString::number(c.period));
    EXPECT_FALSE(settingsDialog().SettingsChanged());
}

INSTANTIATE_TEST_SUITE_P(
    Histories, CycleAverageAnswerTest,
    ::testing::Values(
        QuestionCase{"YesTakesTheAverage",
                     {31, 30},
                     QMessageBox::Yes,
                     "Your last 3 cycles averaged 30.3 days, and your cycle length setting is 28 "
                     "days. Use 30 days as your cycle length?",
                     30},
        QuestionCase{"NoKeepsTheSetting",
                     {31, 30},
                     QMessageBox::No,
                     "Your last 3 cycles averaged 30.3 days, and your cycle length setting is 28 "
                     "days. Use 30 days as your cycle length?",
                     28},
        QuestionCase{"ShorterCyclesToo",
                     {24, 25, 23},
                     QMessageBox::Yes,
                     "Your last 4 cycles averaged 25.5 days, and your cycle length setting is 28 "
                     "days. Use 26 days as your cycle length?",
                     26},
        QuestionCase{"NotOverFewerThanThreeCycles", {34}, QMessageBox::NoButton, "", 28},
        QuestionCase{"NotWhenLessThanTwoDaysAway", {29, 29}, QMessageBox::NoButton, "", 28}),
    [](const auto& info) { return std::string(info.param.name); });

// Answered once, the question is not asked again for that date: neither when the same
// date is set again nor at the next start.
TEST_F(CycleAverageQuestionTest, AskedOnceForADate) {
    writeSettings(settingsWith("3/1/2010", {31, 30}));
    start();
    boxes.clear();
    setNewDate(QMessageBox::No);
    ASSERT_EQ(boxes.shown().size(), 2);
    const QByteArray written = settingsBytes();

    boxes.clear();
    setNewDate();
    EXPECT_EQ(boxes.shown(), QList<Box>{SetDateBox});

    stop();
    boxes.clear();
    start();
    EXPECT_TRUE(boxes.shown().isEmpty()) << boxes.texts().join(u" | ").toStdString();
    EXPECT_EQ(settingsBytes(), written);
    EXPECT_EQ(mainWindow().settings().CycleLength, 28);
}

// A new date applied in the settings dialog is asked for as well, once the dialog closes.
TEST_F(CycleAverageQuestionTest, AfterTheSettingsDialogsApplyOfANewDate) {
    writeSettings(settingsWith("3/1/2010", {31, 30}));
    TForm1& window = start();
    boxes.clear();
    boxes.answerNext(QMessageBox::Yes);
    TSettingsForm& dialog = settingsDialog();

    QTimer::singleShot(0, &dialog, [&] {
        // The keyboard, as the desktop gives it to a dialog that opens.
        dialog.activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &dialog; }));
        auto* text = findControl<DateField>(dialog, "DateTimePicker")
                         .findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly);
        ASSERT_NE(text, nullptr);
        // The month part, then each key where the keyboard is, as the user's keys go.
        QTest::mouseClick(text, Qt::LeftButton, {}, QPoint(3, text->height() / 2));
        for (const char key : std::string_view("3/31/2010"))
            QTest::keyClick(QApplication::focusWidget(), key);
        QTest::mouseClick(&findControl<QPushButton>(dialog, "ApplyBtn"), Qt::LeftButton);
        EXPECT_TRUE(boxes.shown().isEmpty()) << "asked before the dialog closed";
        dialog.CloseBtnClick();
    });
    QTest::mouseClick(&button("SettingsBtn"), Qt::LeftButton);

    EXPECT_EQ(boxes.shown(),
              QList<Box>{questionBox("Your last 3 cycles averaged 30.3 days, and your cycle "
                                     "length setting is 28 days. Use 30 days as your cycle "
                                     "length?")});
    EXPECT_EQ(settingsBytes(), settingsWith("3/31/2010", {31, 30}, 30, {OldDate}));
    EXPECT_EQ(window.settings().CycleLength, 30);
}

// A change of a length alone sets no new first day: nothing is asked.
TEST_F(CycleAverageQuestionTest, NotAfterAnApplyOfTheLengthsAlone) {
    writeSettings(settingsWith("3/1/2010", {31, 30, 30}));
    start();
    boxes.clear();
    TSettingsForm& dialog = settingsDialog();

    QTimer::singleShot(0, &dialog, [&] {
        findControl<NumberField>(dialog, "SpinEdit1").setValue(4);
        QTest::mouseClick(&findControl<QPushButton>(dialog, "ApplyBtn"), Qt::LeftButton);
        dialog.CloseBtnClick();
    });
    QTest::mouseClick(&button("SettingsBtn"), Qt::LeftButton);

    EXPECT_TRUE(boxes.shown().isEmpty()) << boxes.texts().join(u" | ").toStdString();
    EXPECT_EQ(mainWindow().settings().MensesLength, 4);
    EXPECT_EQ(mainWindow().settings().CycleLength, 28);
}

} // namespace
