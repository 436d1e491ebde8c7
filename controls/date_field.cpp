#include "controls/date_field.h"

#include "engine/date_text.h"
#include "engine/error.h"
#include "widget_support/error_guard.h"

#include <algorithm>
#include <QApplication>
#include <QCalendarWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QStyle>
#include <QStyleOptionComboBox>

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

void DateField::keyPressEvent(QKeyEvent* event) {
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const bool opens = (event->key() == Qt::Key_F4 && modifiers == Qt::NoModifier) ||
                       (event->key() == Qt::Key_Down && modifiers == Qt::AltModifier);
    if (opens && calendarPopup() && !isReadOnly()) {
        event->accept();
        openCalendar();
        return;
    }
    QDateEdit::keyPressEvent(event);
}

void DateField::openCalendar() {
    // Qt opens the calendar only for a press on the field's arrow, so the keys press it.
    QStyleOptionComboBox option;
    option.initFrom(this);
    option.editable = true;
    option.frame = hasFrame();
    option.subControls = QStyle::SC_All;
    const QPoint arrow =
        style()
            ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, this)
            .center();
    QMouseEvent press(QEvent::MouseButtonPress, arrow, mapToGlobal(arrow), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(this, &press);
}
