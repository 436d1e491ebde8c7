#pragma once

#include "controls/shadow_label.h"

#include <functional>
#include <QUrl>

class ErrorGuard;

// A label that runs OnClick when clicked and, once it carries a link, opens a web or
// mail address. While the mouse is over a link the text is drawn underlined in the
// hover colour under a hand cursor. Without a link it is an ordinary clickable label.
// Given a focus policy it takes the keyboard too: Enter or Space clicks it, and a dotted
// frame round its text shows the focus.
class LinkLabel : public ShadowLabel {
    Q_OBJECT

public:
    enum class LinkType { WWW, EMail };
    using Opener = std::function<void(const QUrl&)>;

    LinkLabel(const QString& text, const ErrorGuard& guard, QWidget* parent = nullptr);

    // Makes the label an active link.
    void setLink(LinkType type, const QString& address);
    bool isLinkActive() const { return m_linkActive; }
    QString address() const { return m_address; }
    // The address handed to the opener: "mailto:" in front of a mail address.
    QUrl target() const;
    void setHoverColor(const QColor& color) { m_hoverColor = color; }
    QColor hoverColor() const { return m_hoverColor; }

    // Replaces QDesktopServices::openUrl, for tests.
    void setOpener(Opener opener) { m_open = std::move(opener); }

    // What a click does, also from the keyboard: OnClick, then the address.
    void activate();

    // Runs before the address is opened.
    std::function<void()> OnClick;

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    const ErrorGuard& m_guard;
    bool m_linkActive = false;
    LinkType m_type = LinkType::WWW;
    QString m_address;
    QColor m_hoverColor;
    bool m_hovered = false;
    QPalette m_normalPalette;
    QFont m_normalFont;
    Opener m_open;
};

// Makes every LinkLabel a link (or, without an address, a button) for assistive tools,
// with a press action that clicks it; call once at start-up.
void installLinkLabelAccessibility();
