#include "controls/date_field.h"

#include "controls/error_guard.h"
#include "engine/date_text.h"
#include "engine/error.h"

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

void DateField::setMinimum(QDate date) {
    const QScopedValueRollback<bool> quiet(m_settingDate, true);
    setMinimumDate(date);
}

void DateField::setMaximum(QDate date) {
    const QScopedValueRollback<bool> quiet(m_settingDate, true);
    setMaximumDate(date);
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
