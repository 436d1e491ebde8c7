#include "controls/panel_status_bar.h"

#include <QLabel>

namespace {

// The bar's edge above and below the panels.
constexpr int PanelInset = 2;

} // namespace

PanelStatusBar::PanelStatusBar(const QList<int>& panelWidths, QWidget* parent)
    : QStatusBar(parent) {
    setSizeGripEnabled(false);
    // Placed by hand: the bar's own layout leaves a margin and gaps between its items.
    for (const int width : panelWidths) {
        auto* panel = new QLabel(this);
        panel->setFixedWidth(width);
        panel->setFrameShape(QFrame::Panel);
        panel->setFrameShadow(QFrame::Sunken);
        m_panels.append(panel);
    }
}

QString PanelStatusBar::panelText(int panel) const {
    return m_panels.at(panel)->text();
}

void PanelStatusBar::setPanelText(int panel, const QString& text) {
    m_panels.at(panel)->setText(text);
}

void PanelStatusBar::resizeEvent(QResizeEvent* event) {
    QStatusBar::resizeEvent(event);
    int left = 0;
    for (QLabel* panel : std::as_const(m_panels)) {
        panel->move(left, PanelInset);
        panel->setFixedHeight(height() - 2 * PanelInset);
        left += panel->width();
    }
}
