#pragma once

#include <QColor>
#include <QWidget>

// A vertical two-colour gradient filling the widget, drawn behind the other controls.
class GradientBackground : public QWidget {
    Q_OBJECT

public:
    explicit GradientBackground(QWidget* parent = nullptr);

    QColor startColor() const { return m_start; }
    void setStartColor(const QColor& color);
    QColor endColor() const { return m_end; }
    void setEndColor(const QColor& color);
    // The colour the gradient shows on row `y`, for what is drawn on it to stand out.
    QColor colorAt(int y) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_start = Qt::white;
    QColor m_end = Qt::white;
};
