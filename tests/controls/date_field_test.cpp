#include "controls/date_field.h"
#include "engine/error.h"
#include "tests/support/qt_printers.h"
#include "widget_support/error_guard.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QCalendarWidget>
#include <QLineEdit>
#include <QScopeGuard>
#include <QTest>
#include <QVBoxLayout>
#include <string_view>

using namespace Qt::StringLiterals;

namespace {

// A field offering 10 January to 1 March 2024, showing 5 February.
class DateFieldTest : public ::testing::Test {
protected:
    DateFieldTest() {
        field.setMinimum(minimum);
        field.setMaximum(maximum);
        field.setDate(shown);
        field.OnChange = [this] { ++changes; };
    }

    const QDate minimum{2024, 1, 10};
    const QDate maximum{2024, 3, 1};
    const QDate shown{2024, 2, 5};

    QStringList errors;
    ErrorGuard guard{[this](const QString& text) { errors.append(text); }};
    DateField field{guard};
    int changes = 0;
};

TEST_F(DateFieldTest, ShowsTheDayInTheShortDateFormat) {
    EXPECT_EQ(field.text(), u"2/5/2024"_s);
    EXPECT_EQ(field.displayedSections(),
              QDateTimeEdit::MonthSection | QDateTimeEdit::DaySection | QDateTimeEdit::YearSection);
    EXPECT_TRUE(field.calendarPopup());
}

TEST_F(DateFieldTest, CodeSetsOnlyDatesInsideTheInclusiveRange) {
    const struct {
        QDate date;
        const char* error;
    } cases[] = {
        {minimum, nullptr},
        {maximum, nullptr},
        {minimum.addDays(-1), "Date is less than minimum of 1/10/2024"},
        {maximum.addDays(1), "Date exceeds maximum of 3/1/2024"},
        {QDate(2023, 6, 1), "Date is less than minimum of 1/10/2024"},
    };
    for (const auto& c : cases) {
        field.setDate(shown);
        if (!c.error) {
            field.setDate(c.date);
            EXPECT_EQ(field.date(), c.date);
            continue;
        }
        try {
            field.setDate(c.date);
            ADD_FAILURE() << "accepted " << c.date.toString().toStdString();
        } catch (const Error& error) {
            EXPECT_EQ(error.text(), QString::fromLatin1(c.error));
        }
        EXPECT_EQ(field.date(), shown);
    }
    EXPECT_EQ(changes, 0);
}

TEST_F(DateFieldTest, AMovedBoundCarriesTheDateWithoutAChange) {
    field.setMinimum(QDate(2024, 2, 20));
    EXPECT_EQ(field.date(), QDate(2024, 2, 20));
    field.setMaximum(QDate(2024, 2, 25));
    field.setMinimum(QDate(2024, 2, 1));
    field.setDate(QDate(2024, 2, 25));
    EXPECT_THROW(field.setDate(QDate(2024, 2, 26)), Error);
    EXPECT_EQ(changes, 0);
}

TEST_F(DateFieldTest, KeysEditTheDatePartsAndRaiseTheChangeEvent) {
    field.setFocus();
    field.setSelectedSection(QDateTimeEdit::DaySection);
    QTest::keyClick(&field, Qt::Key_Up);
    EXPECT_EQ(field.date(), QDate(2024, 2, 6));
    EXPECT_EQ(changes, 1);

    field.setSelectedSection(QDateTimeEdit::DaySection);
    QTest::keyClicks(&field, u"20"_s);
    EXPECT_EQ(field.date(), QDate(2024, 2, 20)) << "typed into the day part";

    const int before = changes;
    field.setSelectedSection(QDateTimeEdit::MonthSection);
    QTest::keyClick(&field, Qt::Key_Down);
    EXPECT_EQ(field.date(), QDate(2024, 1, 20)) << "the month part";
    EXPECT_EQ(changes, before + 1);
}

TEST_F(DateFieldTest, KeysStopAtTheBounds) {
    field.setFocus();
    const struct {
        QDate start;
        QDateTimeEdit::Section section;
        Qt::Key key;
        QDate reached;
    } cases[] = {
        {QDate(2024, 1, 11), QDateTimeEdit::DaySection, Qt::Key_Down, minimum},
        {QDate(2024, 2, 10), QDateTimeEdit::MonthSection, Qt::Key_Down, minimum},
        {shown, QDateTimeEdit::MonthSection, Qt::Key_Up, shown},
        {shown, QDateTimeEdit::YearSection, Qt::Key_Down, shown},
    };
    for (const auto& c : cases) {
        field.setDate(c.start);
        field.setSelectedSection(c.section);
        QTest::keyClick(&field, c.key);
        QTest::keyClick(&field, c.key);
        EXPECT_EQ(field.date(), c.reached) << c.start.toString().toStdString();
    }
}

TEST_F(DateFieldTest, EnterIsNoChange) {
    field.setFocus();
    QTest::keyClick(&field, Qt::Key_Return);
    EXPECT_EQ(field.date(), shown);
    EXPECT_EQ(changes, 0);
}

// The field between two other controls, in a window that has the keyboard.
class DateFieldInWindowTest : public DateFieldTest {
protected:
    void SetUp() override {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(previous);
        layout->addWidget(&field);
        layout->addWidget(next);
        QWidget::setTabOrder(previous, &field);
        QWidget::setTabOrder(&field, next);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        field.setFocus();
    }
    void TearDown() override { field.setParent(nullptr); }

    QWidget window;
    QLineEdit* previous = new QLineEdit(&window);
    QLineEdit* next = new QLineEdit(&window);
};

TEST_F(DateFieldInWindowTest, TabAndShiftTabLeaveTheFieldFromAnyPart) {
    const struct {
        const char* name;
        QDateTimeEdit::Section section;
    } parts[] = {{"month", QDateTimeEdit::MonthSection},
                 {"day", QDateTimeEdit::DaySection},
                 {"year", QDateTimeEdit::YearSection}};
    for (const auto& part : parts) {
        for (const bool forward : {true, false}) {
            SCOPED_TRACE(std::string(forward ? "Tab from the " : "Shift+Tab from the ") +
                         part.name);
            field.setFocus();
            field.setSelectedSection(part.section);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab,
                            forward ? Qt::NoModifier : Qt::ShiftModifier);
            EXPECT_TRUE((forward ? next : previous)->hasFocus());
        }
    }
    EXPECT_EQ(field.date(), shown);
}

TEST_F(DateFieldInWindowTest, AClickOnAPartSelectsItSoThatTypingReplacesIt) {
    field.setDate(QDate(2024, 2, 20));
    auto* text = field.findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_NE(text, nullptr);
    QTest::mouseClick(text, Qt::LeftButton, {}, QPoint(3, text->height() / 2));
    EXPECT_EQ(field.currentSection(), QDateTimeEdit::MonthSection);
    EXPECT_EQ(text->selectedText(), u"2"_s);
    QTest::keyClick(QApplication::focusWidget(), '1');
    EXPECT_EQ(field.shownDate(), QDate(2024, 1, 20));
}

// A date typed whole, its separators too, from the first part on.
struct TypedDate {
    const char* keys;
    QDate entered;
};

void PrintTo(const TypedDate& typed, std::ostream* out) {
    *out << typed.keys;
}

// In a range wide enough that no part typed on the way is refused.
class DateFieldTypingTest : public DateFieldInWindowTest,
                            public ::testing::WithParamInterface<TypedDate> {
protected:
    void SetUp() override {
        field.setMinimum(QDate(2023, 1, 1));
        field.setMaximum(QDate(2025, 12, 31));
        DateFieldInWindowTest::SetUp();
    }
};

TEST_P(DateFieldTypingTest, ASeparatorGoesOnToTheNextPartInTheField) {
    field.setSelectedSection(QDateTimeEdit::MonthSection);
    // Each key goes where the keyboard is, as the user's keys do.
    for (const char key : std::string_view(GetParam().keys))
        QTest::keyClick(QApplication::focusWidget(), key);
    EXPECT_TRUE(field.hasFocus());
    EXPECT_EQ(field.shownDate(), GetParam().entered);
    EXPECT_TRUE(next->text().isEmpty()) << next->text().toStdString();
    EXPECT_GT(changes, 0);
}

INSTANTIATE_TEST_SUITE_P(
    DateField, DateFieldTypingTest,
    // "3", "11", "30" and "02" fill their parts, "1" does not.
    ::testing::Values(TypedDate{"3/1/2024", QDate(2024, 3, 1)},
                      TypedDate{"11/30/2023", QDate(2023, 11, 30)},
                      TypedDate{"1/20/2025", QDate(2025, 1, 20)},
                      TypedDate{"02/29/2024", QDate(2024, 2, 29)}),
    [](const ::testing::TestParamInfo<TypedDate>& info) {
        return QString::fromLatin1(info.param.keys).replace(u'/', u'_').toStdString();
    });

TEST_F(DateFieldTest, FreeTextIsNotAccepted) {
    field.setFocus();
    field.setSelectedSection(QDateTimeEdit::DaySection);
    QTest::keyClicks(&field, u"xy"_s);
    EXPECT_EQ(field.text(), u"2/5/2024"_s);
    EXPECT_EQ(changes, 0);
}

TEST_F(DateFieldTest, ADayPickedInTheCalendarIsAChange) {
    QCalendarWidget* calendar = field.calendarWidget();
    calendar->setFocus();
    QTest::keyClick(calendar->findChild<QWidget*>(u"qt_calendar_calendarview"_s), Qt::Key_Right);
    EXPECT_EQ(field.date(), QDate(2024, 2, 6));
    EXPECT_EQ(changes, 1);
}

TEST_F(DateFieldTest, AltDownAndF4OpenTheCalendarOnTheShownDate) {
    QWidget window;
    field.setParent(&window);
    const auto giveBack = qScopeGuard([this] { field.setParent(nullptr); });
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    const struct {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        QList<Qt::Key> inCalendar;
        QDate result;
    } cases[] = {
        {"Alt+Down, then Escape", Qt::Key_Down, Qt::AltModifier, {Qt::Key_Escape}, shown},
        {"F4, then a day on",
         Qt::Key_F4,
         Qt::NoModifier,
         {Qt::Key_Right, Qt::Key_Return},
         shown.addDays(1)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        field.setDate(shown);
        changes = 0;
        field.setFocus();
        QTest::keyClick(&field, c.key, c.modifiers);
        QCalendarWidget* calendar = field.calendarWidget();
        ASSERT_TRUE(QTest::qWaitFor([calendar] { return calendar->isVisible(); }));
        EXPECT_EQ(calendar->selectedDate(), shown);
        for (const Qt::Key key : c.inCalendar)
            QTest::keyClick(QApplication::focusWidget(), key);
        EXPECT_TRUE(QTest::qWaitFor([calendar] { return !calendar->isVisible(); }));
        EXPECT_EQ(field.date(), c.result);
        EXPECT_EQ(changes, c.result == shown ? 0 : 1);
    }
}

TEST_F(DateFieldTest, TheCalendarTakesTheGivenBackground) {
    const QColor color(240, 202, 166);
    field.setCalendarColor(color);
    field.show();
    const QPalette palette = field.calendarWidget()->palette();
    EXPECT_EQ(palette.color(QPalette::Base), color);
    EXPECT_EQ(palette.color(QPalette::Window), color);
}

TEST_F(DateFieldTest, AnErrorOfTheChangeEventGoesToTheGuard) {
    field.OnChange = [] { throw Error(u"Refused"_s); };
    field.setSelectedSection(QDateTimeEdit::DaySection);
    QTest::keyClick(&field, Qt::Key_Up);
    EXPECT_EQ(errors, QStringList{u"Refused"_s});
}

} // namespace
