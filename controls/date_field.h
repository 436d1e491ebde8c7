#pragma once

#include <functional>
#include <QDateEdit>

class ErrorGuard;

// A day in the program's short date format, edited part by part with the keyboard or
// picked from a drop-down month calendar, inside an inclusive range.
class DateField : public QDateEdit {
    Q_OBJECT

public:
    explicit DateField(const ErrorGuard& guard, QWidget* parent = nullptr);

    // Unlike QDateEdit's setter, a date outside the range is refused with an error and
    // the field keeps its date.
    void setDate(QDate date);

    // The date, shown: a half-typed one gives way to the date the field holds, as when
    // the focus leaves it.
    QDate shownDate();

    // A shown date outside the new bound moves onto it without a change event. A bound
    // beyond the days a short date holds stops at the first or last of them.
    void setMinimum(QDate date);
    void setMaximum(QDate date);

    // The background of the drop-down calendar and of its month. The calendar is made
    // when the field is first shown, not before.
    void setCalendarColor(const QColor& color);

    // Runs when the user changes the date; dates set by code raise nothing.
    std::function<void()> OnChange;
    // Runs on Enter, once the typed date is taken; unset, Enter goes on to the window.
    std::function<void()> OnEnter;

protected:
    // Tab and Shift+Tab leave the field from any part.
    bool event(QEvent* event) override;
    // A click on a part selects it, so that the keys typed next replace it.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    // Alt+Down and F4 open the drop-down calendar, as in any drop-down list. A date is
    // typed whole, separators included: a separator moves on to the next part, except
    // right after a part that was typed in full and moved on by itself.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void openCalendar();

    const ErrorGuard& m_guard;
    QDate m_shownDate;
    bool m_settingDate = false;
    bool m_movedOnByTyping = false; // the last key filled its part, which moved on
    QColor m_calendarColor;
};
