#include "controls/number_field.h"

#include "controls/controls_text.h"
#include "widget_support/error_guard.h"

#include <algorithm>
#include <QApplication>
#include <QKeyEvent>
#include <QLocale>
#include <QRegularExpression>
#include <QScopedValueRollback>
#include <QStyle>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

constexpr int StepButtonWidth = 15;

} // namespace

NumberField::NumberField(const ErrorGuard& guard, QWidget* parent)
    : QLineEdit(parent)
    , m_guard(guard)
    , m_upButton(createStepButton(Qt::UpArrow, u"UpButton"_s, 1))
    , m_downButton(createStepButton(Qt::DownArrow, u"DownButton"_s, -1)) {
    setTextMargins(0, 0, StepButtonWidth, 0);
    // Typing and editing commands reach OnChange here; the field's own changes call it
    // directly, so that an error in the handler reaches their caller.
    connect(this, &QLineEdit::textChanged, this, [this] {
        rememberValidValue();
        if (!m_settingText && OnChange)
            m_guard.run(OnChange);
    });
}

void NumberField::setRange(int minimum, int maximum) {
    m_minimum = minimum;
    m_maximum = maximum;
}

int NumberField::value() const {
    bool ok = false;
    const int number = text().toInt(&ok, 10);
    return ok ? number : m_minimum;
}

void NumberField::setValue(int value) {
    const QString shown = QString::number(bounded(value));
    if (shown == text())
        return;
    {
        const QScopedValueRollback<bool> quiet(m_settingText, true);
        setText(shown);
    }
    if (OnChange)
        OnChange();
}

void NumberField::checkValue() {
    if (text().isEmpty())
        return;
    bool ok = false;
    const qint64 number = text().toLongLong(&ok, 10);
    if (ok) {
        if (bounded(number) != number)
            setValue(bounded(number));
        return;
    }
    // Digits past what a number holds still lie beyond one bound.
    static const QRegularExpression longNumber(u"^\\s*([+-]?)[0-9]+\\s*$"_s);
    const QRegularExpressionMatch match = longNumber.match(text());
    if (match.hasMatch())
        setValue(match.captured(1) == u"-" ? m_minimum : m_maximum);
    else
        setValue(m_lastValid);
}

int NumberField::shownValue() {
    checkValue();
    setValue(value());
    return value();
}

void NumberField::setStepNames(const QString& quantity) {
    //: the name of a number field's up arrow; %1 is what the field holds
    m_upButton->setAccessibleName(ControlsText::tr("Increase %1").arg(quantity));
    //: the name of a number field's down arrow; %1 is what the field holds
    m_downButton->setAccessibleName(ControlsText::tr("Decrease %1").arg(quantity));
}

void NumberField::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down: {
        const int step = event->key() == Qt::Key_Up ? 1 : -1;
        m_guard.run([this, step] { stepBy(step); });
        return;
    }
    case Qt::Key_Return:
    case Qt::Key_Enter:
        QApplication::beep();
        return;
    default:
        break;
    }
    const QString typed = event->text();
    const bool command =
        event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (!command && !std::all_of(typed.begin(), typed.end(), isAccepted)) {
        QApplication::beep();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void NumberField::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    // A popup menu or another window holds the focus only for a while.
    if (event->reason() != Qt::PopupFocusReason && event->reason() != Qt::ActiveWindowFocusReason)
        m_guard.run([this] { checkValue(); });
}

void NumberField::resizeEvent(QResizeEvent* event) {
    QLineEdit::resizeEvent(event);
    const int frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    const int left = width() - frame - StepButtonWidth;
    const int inner = height() - 2 * frame;
    m_upButton->setGeometry(left, frame, StepButtonWidth, inner / 2);
    m_downButton->setGeometry(left, frame + inner / 2, StepButtonWidth, inner - inner / 2);
}

QToolButton* NumberField::createStepButton(Qt::ArrowType arrow, const QString& name, int step) {
    auto* button = new QToolButton(this);
    button->setObjectName(name);
    button->setArrowType(arrow);
    button->setFocusPolicy(Qt::NoFocus);
    button->setCursor(Qt::ArrowCursor);
    button->setAutoRepeat(true);
    button->setAutoRepeatDelay(RepeatDelay);
    button->setAutoRepeatInterval(RepeatInterval);
    // A press steps at once; the repeats arrive as further presses.
    connect(button, &QToolButton::pressed, this, [this, step] {
        setFocus(Qt::MouseFocusReason);
        m_guard.run([this, step] { stepBy(step); });
    });
    return button;
}

void NumberField::stepBy(int step) {
    setValue(bounded(static_cast<qint64>(value()) + step));
}

void NumberField::rememberValidValue() {
    bool ok = false;
    const int number = text().toInt(&ok, 10);
    if (ok && bounded(number) == number)
        m_lastValid = number;
}

int NumberField::bounded(qint64 value) const {
    return static_cast<int>(std::clamp<qint64>(value, m_minimum, m_maximum));
}

bool NumberField::isAccepted(QChar c) {
    return !c.isPrint() || (c >= u'0' && c <= u'9') || c == u'+' || c == u'-' ||
           QLocale().decimalPoint() == c;
}
