#pragma once

#include <QStatusBar>

class QLabel;

// A status bar of fixed-width text panels that keep the last text written to them.
class PanelStatusBar : public QStatusBar {
    Q_OBJECT

public:
    PanelStatusBar(const QList<int>& panelWidths, QWidget* parent = nullptr);

    QString panelText(int panel) const;
    void setPanelText(int panel, const QString& text);

private:
    QList<QLabel*> m_panels;
};
