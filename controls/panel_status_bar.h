#pragma once

#include <QStatusBar>

class QLabel;

// A status bar of fixed-width text panels that keep the last text written to them. The
// panels lie side by side from the bar's left edge, each exactly as wide as given.
class PanelStatusBar : public QStatusBar {
    Q_OBJECT

public:
    PanelStatusBar(const QList<int>& panelWidths, QWidget* parent = nullptr);

    QString panelText(int panel) const;
    void setPanelText(int panel, const QString& text);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QList<QLabel*> m_panels;
};
