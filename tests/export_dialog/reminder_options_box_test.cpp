#include "controls/number_field.h"
#include "export_dialog/reminder_options_box.h"
#include "tests/support/palettes.h"
#include "tests/support/program_test.h"
#include "tests/support/window_contrast.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

void PrintTo(const MenstruationReminder& reminder, std::ostream* os) {
    if (reminder.daysBefore)
        *os << *reminder.daysBefore << " days before";
    else
        *os << "no reminder";
}

namespace {

// What a user does in the shown box, by real input on its controls.
struct BoxUser {
    ReminderOptionsBox& box;

    template <typename Widget> Widget* control(const char* name) const {
        auto* widget = box.findChild<Widget*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    QCheckBox* remind() const { return control<QCheckBox>("RemindCheck"); }
    NumberField* days() const { return control<NumberField>("DaysEdit"); }

    void typeDays(const QString& text) const {
        days()->setFocus();
        days()->selectAll();
        QTest::keyClick(days(), Qt::Key_Backspace);
        QTest::keyClicks(days(), text);
    }
    void click(const char* name) const {
        QTest::mouseClick(control<QPushButton>(name), Qt::LeftButton);
    }
    void toggle() const {
        QTest::mouseClick(remind(), Qt::LeftButton, {}, QPoint(5, remind()->height() / 2));
    }
    void key(int key, Qt::KeyboardModifiers modifiers = {}) const {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), modifiers);
    }
    void hover(QWidget* widget) const {
        QTest::mouseMove(box.windowHandle(), widget->mapTo(&box, QPoint(2, 2)));
        QTest::mouseMove(box.windowHandle(), widget->mapTo(&box, widget->rect().center()));
    }
    QString statusText() const {
        return control<QStatusBar>("StatusBar")->findChild<QLabel*>()->text();
    }
};

// The box on the running program, as the export shows it, with the help requests
// recorded.
class ReminderOptionsBoxTest : public ProgramTest {
protected:
    // Runs `whileShown` inside the box's modal showing, then cancels the box if it is
    // still open, so that a failing step cannot leave it waiting.
    std::optional<MenstruationReminder> ask(MenstruationReminder start,
                                            const std::function<void()>& whileShown) {
        QTimer::singleShot(0, &box(), [this, &whileShown] {
            if (QTest::qWaitForWindowActive(&box()))
                whileShown();
            else
                ADD_FAILURE() << "the box did not become active";
            if (box().isVisible())
                box().reject();
        });
        return box().ask(start);
    }

    ReminderOptionsBox& box() const { return *m_box; }

private:
    std::unique_ptr<ReminderOptionsBox> startWithBox() {
        EXPECT_TRUE(TestProgram::start());
        return std::make_unique<ReminderOptionsBox>(app(), nullptr);
    }

    std::unique_ptr<ReminderOptionsBox> m_box = startWithBox();

protected:
    BoxUser user{*m_box};
};

struct Shown {
    bool checked;
    QString days;
};

struct BoxCase {
    const char* name;
    MenstruationReminder start;
    Shown shown;
    std::function<void(const BoxUser&)> steps;
    std::optional<MenstruationReminder> chosen;

    friend void PrintTo(const BoxCase& b, std::ostream* os) { *os << b.name; }
};

class ReminderChoiceTest : public ReminderOptionsBoxTest,
                           public ::testing::WithParamInterface<BoxCase> {};

TEST_P(ReminderChoiceTest, ShowsTheStartAndGivesWhatTheUserChose) {
    const BoxCase& c = GetParam();
    Shown shown{};
    bool fieldEnabled = false;
    const std::optional<MenstruationReminder> chosen = ask(c.start, [&] {
        shown = {user.remind()->isChecked(), user.days()->text()};
        fieldEnabled = user.days()->isEnabled();
        c.steps(user);
        EXPECT_TRUE(QTest::qWaitFor([this] { return !box().isVisible(); }))
            << "the box is still open";
    });

    EXPECT_EQ(shown.checked, c.shown.checked);
    EXPECT_EQ(shown.days.toStdString(), c.shown.days.toStdString());
    EXPECT_EQ(fieldEnabled, c.shown.checked) << "the field serves a checked reminder only";
    EXPECT_EQ(chosen, c.chosen);
}

TEST_F(ReminderOptionsBoxTest, TheCheckBoxReadsAndPicturesStandOutInALightAndADarkPalette) {
    for (const NamedPalette& named : lightAndDarkPalettes()) {
        SCOPED_TRACE(named.name);
        const DesktopPalette desktop(named.palette);
        // Its colours are chosen as it is made.
        ReminderOptionsBox shown(app(), nullptr);
        const auto* check = shown.findChild<QCheckBox*>(u"RemindCheck"_s);
        ASSERT_NE(check, nullptr);
        // The check box's text on the dialog's gradient, as drawn beside its text.
        const QImage drawn = shown.grab().toImage();
        const QColor behind =
            drawn.pixelColor(check->geometry().topRight() + QPoint(-1, check->height() / 2));
        const QColor text = check->palette().color(QPalette::WindowText);
        EXPECT_GE(Contrast::ratio(text, behind), Contrast::Readable)
            << text.name().toStdString() << " on " << behind.name().toStdString();
        if (named.palette == lightPalette()) {
            EXPECT_EQ(text, named.palette.color(QPalette::WindowText));
        }
        expectPicturesStandOut(shown);
    }
}

const MenstruationReminder None{std::nullopt};

INSTANTIATE_TEST_SUITE_P(
    Cases, ReminderChoiceTest,
    ::testing::Values(BoxCase{"DefaultByMouse",
                              {},
                              {true, "2"},
                              [](const BoxUser& t) { t.click("ExportBtn"); },
                              {{2}}},
                      BoxCase{"EnterOnTheCheckBox",
                              {5},
                              {true, "5"},
                              [](const BoxUser& t) { t.key(Qt::Key_Return); },
                              {{5}}},
                      BoxCase{"AltE",
                              {0},
                              {true, "0"},
                              [](const BoxUser& t) { t.key(Qt::Key_E, Qt::AltModifier); },
                              {{0}}},
                      BoxCase{"TypedAWeek",
                              {},
                              {true, "2"},
                              [](const BoxUser& t) {
                                  t.typeDays(u"7"_s);
                                  t.click("ExportBtn");
                              },
                              {{7}}},
                      BoxCase{"TypedBeyondTheRange",
                              {},
                              {true, "2"},
                              [](const BoxUser& t) {
                                  t.typeDays(u"31"_s);
                                  t.key(Qt::Key_E, Qt::AltModifier);
                              },
                              {{7}}},
                      BoxCase{"FieldEmptied",
                              {4},
                              {true, "4"},
                              [](const BoxUser& t) {
                                  t.typeDays(QString());
                                  t.click("ExportBtn");
                              },
                              {{0}}},
                      BoxCase{"UncheckedByMouse",
                              {},
                              {true, "2"},
                              [](const BoxUser& t) {
                                  t.toggle();
                                  EXPECT_FALSE(t.days()->isEnabled());
                                  t.click("ExportBtn");
                              },
                              {None}},
                      BoxCase{"UncheckedByAltR",
                              {3},
                              {true, "3"},
                              [](const BoxUser& t) {
                                  t.key(Qt::Key_R, Qt::AltModifier);
                                  t.key(Qt::Key_E, Qt::AltModifier);
                              },
                              {None}},
                      BoxCase{"NoneCheckedAgain",
                              None,
                              {false, "2"},
                              [](const BoxUser& t) {
                                  t.toggle();
                                  EXPECT_TRUE(t.days()->isEnabled());
                                  t.click("ExportBtn");
                              },
                              {{2}}},
                      BoxCase{"RememberedBeyondTheRange",
                              {12},
                              {true, "7"},
                              [](const BoxUser& t) { t.click("ExportBtn"); },
                              {{7}}},
                      BoxCase{"Cancel",
                              {},
                              {true, "2"},
                              [](const BoxUser& t) { t.click("CancelBtn"); },
                              std::nullopt},
                      BoxCase{"AltC",
                              {},
                              {true, "2"},
                              [](const BoxUser& t) { t.key(Qt::Key_C, Qt::AltModifier); },
                              std::nullopt},
                      BoxCase{"Escape",
                              {},
                              {true, "2"},
                              [](const BoxUser& t) {
                                  t.typeDays(u"6"_s);
                                  t.key(Qt::Key_Escape);
                              },
                              std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ReminderOptionsBoxTest, HelpOpensTheExportPageAndKeepsTheBoxOpen) {
    const std::optional<MenstruationReminder> chosen = ask({}, [this] {
        user.click("HelpBtn");
        EXPECT_TRUE(box().isVisible());
        user.key(Qt::Key_H, Qt::AltModifier);
        // An accelerator clicks its button the way a mouse would, a moment later.
        EXPECT_TRUE(QTest::qWaitFor([this] { return helpRequests.calls.size() == 2; }));
        EXPECT_TRUE(box().isVisible());
        user.click("ExportBtn");
    });

    EXPECT_EQ(requestedTopics(), (QList<HelpTopicId>{HelpTopicId::Export, HelpTopicId::Export}));
    EXPECT_EQ(chosen, MenstruationReminder{2});
}

TEST_F(ReminderOptionsBoxTest, EnterInTheDaysFieldLeavesTheBoxOpen) {
    ask({}, [this] {
        user.days()->setFocus();
        user.key(Qt::Key_Return);
        EXPECT_TRUE(box().isVisible());
    });
}

struct Hover {
    const char* control;
    const char* text;
    const char* name; // what a screen reader calls it

    friend void PrintTo(const Hover& h, std::ostream* os) { *os << h.control; }
};

class ReminderHoverTest : public ReminderOptionsBoxTest,
                          public ::testing::WithParamInterface<Hover> {};

TEST_P(ReminderHoverTest, WritesItsTextIntoTheStatusBarAndDescribesItself) {
    QString before;
    QString after;
    QString name;
    QString description;
    ask({}, [&] {
        before = user.statusText();
        QWidget* control = user.control<QWidget>(GetParam().control);
        user.hover(control);
        after = user.statusText();
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
        ASSERT_NE(accessible, nullptr);
        name = accessible->text(QAccessible::Name);
        description = accessible->text(QAccessible::Description);
    });

    EXPECT_EQ(before, u"Hover with mouse over components for immediate help");
    EXPECT_EQ(after, QString::fromUtf8(GetParam().text));
    EXPECT_EQ(description, QString::fromUtf8(GetParam().text));
    EXPECT_EQ(name, QString::fromUtf8(GetParam().name));
}

INSTANTIATE_TEST_SUITE_P(
    Controls, ReminderHoverTest,
    ::testing::Values(
        Hover{"RemindCheck", "A reminder in your calendar before each expected menstruation",
              "Remind me"},
        Hover{"DaysEdit", "0 to 7 days before the first day; 0 reminds you on the day itself",
              "days before, at 09:00"},
        Hover{"DaysLbl", "0 to 7 days before the first day; 0 reminds you on the day itself",
              "days before, at 09:00"},
        // Named by their captions, leading blank included, as the main window's buttons are.
        Hover{"HelpBtn", "More help on exporting", " Help"},
        Hover{"ExportBtn", "Write the calendar file", " Export"},
        Hover{"CancelBtn", "Write nothing. Return to Calendar", " Cancel"}),
    [](const auto& info) { return std::string(info.param.control); });

} // namespace
