#include "controls/date_field.h"

#include "controls/controls_text.h"
#include "engine/date_text.h"
#include "engine/error.h"
#include "widget_support/error_guard.h"

#include <algorithm>
#include <QApplication>
#include <QCalendarWidget>
#include <QKeyEvent>
#include <QLineEdit>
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
    lineEdit()->installEventFilter(this);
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
            ControlsText::tr("Date is less than minimum of %1").arg(shortDateText(minimumDate())));
    if (date > maximumDate())
        throw Error(
            ControlsText::tr("Date exceeds maximum of %1").arg(shortDateText(maximumDate())));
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

bool DateField::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress: {
        // QDateTimeEdit moves to its next part for Tab as for a separator.
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool plain = !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
        const bool backward = key->key() == Qt::Key_Backtab ||
                              (key->key() == Qt::Key_Tab && key->modifiers() & Qt::ShiftModifier);
        if (plain && (backward || key->key() == Qt::Key_Tab)) {
            QWidget::focusNextPrevChild(!backward);
            return true;
        }
        break;
    }
    case QEvent::FocusIn:
    case QEvent::MouseButtonPress:
        m_movedOnByTyping = false;
        break;
    default:
        break;
    }
    return QDateEdit::event(event);
}

bool DateField::eventFilter(QObject* watched, QEvent* event) {
    // Qt only places the cursor, and digits typed there go in beside the part's own.
    if (watched == lineEdit() && event->type() == QEvent::MouseButtonRelease &&
        !lineEdit()->hasSelectedText())
        setSelectedSection(currentSection());
    return QDateEdit::eventFilter(watched, event);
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
    const int part = currentSectionIndex();
    const bool movedOnByTyping = m_movedOnByTyping;
    QDateEdit::keyPressEvent(event);
    const bool enter = (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
                       modifiers == Qt::NoModifier;
    if (enter && OnEnter) {
        event->accept();
        m_guard.run(OnEnter);
        return;
    }
    const QString typed = event->text();
    const bool moved = currentSectionIndex() != part;
    const bool content = !typed.isEmpty() && typed.front().isLetterOrNumber();
    // A part typed in full ("3" of a month, "30" of a day) moves on to the next by itself;
    // the separator the user types after it stays in the part it moved to.
    if (moved && movedOnByTyping && !typed.isEmpty() && !content)
        setSelectedSection(sectionAt(part));
    m_movedOnByTyping = moved && content;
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
