#include "controls/panel_status_bar.h"

#include <QLabel>

PanelStatusBar::PanelStatusBar(const QList<int>& panelWidths, QWidget* parent)
    : QStatusBar(parent) {
    setSizeGripEnabled(false);
    for (const int width : panelWidths) {
        auto* panel = new QLabel(this);
        panel->setFixedWidth(width);
        panel->setFrameShape(QFrame::Panel);
        panel->setFrameShadow(QFrame::Sunken);
        addWidget(panel);
        m_panels.append(panel);
    }
}

QString PanelStatusBar::panelText(int panel) const {
    return m_panels.at(panel)->text();
}

void PanelStatusBar::setPanelText(int panel, const QString& text) {
    m_panels.at(panel)->setText(text);
}
