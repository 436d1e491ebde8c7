#include "controls/link_label.h"

#include "services/error_guard.h"

#include <QDesktopServices>
#include <QMouseEvent>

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
        return QUrl(u"mailto:"_qs + m_address);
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
    m_guard.run([this] {
        if (OnClick)
            OnClick();
        if (isEnabled() && m_linkActive)
            m_open(target());
    });
}
