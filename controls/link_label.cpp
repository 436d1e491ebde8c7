#include "controls/link_label.h"

#include "widget_support/error_guard.h"

#include <QAccessibleWidget>
#include <QDesktopServices>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

using namespace Qt::StringLiterals;

LinkLabel::LinkLabel(const QString& text, const ErrorGuard& guard, QWidget* parent)
    : ShadowLabel(text, parent)
    , m_guard(guard)
    , m_open([](const QUrl& url) { QDesktopServices::openUrl(url); }) {}

void LinkLabel::setLink(LinkType type, const QString& address) {
    m_linkActive = true;
    m_type = type;
    m_address = address;
}

QUrl LinkLabel::target() const {
    if (m_type == LinkType::EMail)
        return QUrl(u"mailto:"_s + m_address);
    return QUrl(m_address);
}

void LinkLabel::enterEvent(QEnterEvent* event) {
    ShadowLabel::enterEvent(event);
    if (!m_linkActive || m_hovered)
        return;
    m_hovered = true;
    // Kept as they are, resolve masks included, so leaving restores inheritance too.
    m_normalPalette = palette();
    m_normalFont = font();

    QPalette hoverPalette = m_normalPalette;
    if (m_hoverColor.isValid())
        hoverPalette.setColor(foregroundRole(), m_hoverColor);
    setPalette(hoverPalette);
    QFont hoverFont = m_normalFont;
    hoverFont.setUnderline(true);
    setFont(hoverFont);
    setCursor(Qt::PointingHandCursor);
}

void LinkLabel::leaveEvent(QEvent* event) {
    ShadowLabel::leaveEvent(event);
    if (!m_hovered)
        return;
    m_hovered = false;
    setPalette(m_normalPalette);
    setFont(m_normalFont);
    unsetCursor();
}

void LinkLabel::mousePressEvent(QMouseEvent* event) {
    // Taken here, so the press does not reach the window under the label.
    if (event->button() == Qt::LeftButton)
        event->accept();
    else
        ShadowLabel::mousePressEvent(event);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !rect().contains(event->position().toPoint())) {
        ShadowLabel::mouseReleaseEvent(event);
        return;
    }
    event->accept();
    activate();
}

void LinkLabel::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        event->accept();
        activate();
        break;
    default:
        ShadowLabel::keyPressEvent(event);
    }
}

void LinkLabel::paintEvent(QPaintEvent* event) {
    ShadowLabel::paintEvent(event);
    if (!hasFocus())
        return;
    // Round the text, in its own colour, so that it shows on any background.
    const int flags = static_cast<int>(QStyle::visualAlignment(layoutDirection(), alignment()));
    const QRect text = fontMetrics().boundingRect(contentsRect(), flags, this->text());
    QPainter painter(this);
    painter.setPen(QPen(palette().color(foregroundRole()), 1, Qt::DotLine));
    painter.drawRect(text.adjusted(-1, 0, 0, -1).intersected(rect().adjusted(0, 0, -1, -1)));
}

void LinkLabel::activate() {
    m_guard.run([this] {
        if (OnClick)
            OnClick();
        if (isEnabled() && m_linkActive)
            m_open(target());
    });
}

namespace {

class LinkLabelAccessible final : public QAccessibleWidget {
public:
    explicit LinkLabelAccessible(LinkLabel* label)
        : QAccessibleWidget(label) {}

    QAccessible::Role role() const override {
        return label()->isLinkActive() ? QAccessible::Link : QAccessible::Button;
    }

    QString text(QAccessible::Text type) const override {
        const QString own = QAccessibleWidget::text(type);
        if (type == QAccessible::Name && own.isEmpty())
            return label()->text().trimmed();
        return own;
    }

    QStringList actionNames() const override {
        return QAccessibleWidget::actionNames() << pressAction();
    }

    void doAction(const QString& action) override {
        if (action == pressAction())
            label()->activate();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    LinkLabel* label() const { return static_cast<LinkLabel*>(widget()); }
};

QAccessibleInterface* linkLabelFactory(const QString&, QObject* object) {
    if (auto* label = qobject_cast<LinkLabel*>(object))
        return new LinkLabelAccessible(label);
    return nullptr;
}

} // namespace

void installLinkLabelAccessibility() {
    QAccessible::installFactory(linkLabelFactory);
}
