#include "controls/date_field.h"

#include "engine/date_text.h"
#include "engine/error.h"
#include "services/error_guard.h"

#include <algorithm>
#include <QCalendarWidget>
#include <QScopedValueRollback>

DateField::DateField(const ErrorGuard& guard, QWidget* parent)
    : QDateEdit(parent)
    , m_guard(guard) {
    setCalendarPopup(true);
    setDisplayFormat(shortDateFormat());
    m_shownDate = date();
    // Enter announces the shown date again; only a different one is a change.
    connect(this, &QDateEdit::dateChanged, this, [this](QDate shown) {
        if (shown == m_shownDate)
            return;
        m_shownDate = shown;
        if (!m_settingDate && OnChange)
            m_guard.run(OnChange);
    });
}

void DateField::setDate(QDate date) {
    if (date < minimumDate())
        throw Error(
            QStringLiteral("Date is less than minimum of %1").arg(shortDateText(minimumDate())));
    if (date > maximumDate())
        throw Error(QStringLiteral("Date exceeds maximum of %1").arg(shortDateText(maximumDate())));
    const QScopedValueRollback<bool> quiet(m_settingDate, true);
    QDateEdit::setDate(date);
}

QDate DateField::shownDate() {
    interpretText();
    return date();
}

// QDateEdit's own minimum setter ignores days before the year 100; a range set as a
// whole takes any day.
void DateField::setMinimum(QDate date) {
    const QDate minimum = std::clamp(date, earliestShortDate(), latestShortDate());
    const QScopedValueRollback<bool> quiet(m_settingDate, true);
    setDateRange(minimum, std::max(minimum, maximumDate()));
}

void DateField::setMaximum(QDate date) {
    const QDate maximum = std::clamp(date, earliestShortDate(), latestShortDate());
    const QScopedValueRollback<bool> quiet(m_settingDate, true);
    setDateRange(std::min(minimumDate(), maximum), maximum);
}

bool DateField::focusNextPrevChild(bool next) {
    // Tab leaves the field; the arrow keys move between its parts.
    return QWidget::focusNextPrevChild(next);
}

void DateField::setCalendarColor(const QColor& color) {
    m_calendarColor = color;
}

void DateField::showEvent(QShowEvent* event) {
    if (m_calendarColor.isValid()) {
        QCalendarWidget* calendar = calendarWidget();
        QPalette palette = calendar->palette();
        palette.setColor(QPalette::Base, m_calendarColor);
        palette.setColor(QPalette::Window, m_calendarColor);
        calendar->setPalette(palette);
        m_calendarColor = QColor();
    }
    QDateEdit::showEvent(event);
}
