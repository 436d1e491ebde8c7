#pragma once

#include <QLabel>

// A transparent label whose text may carry a drop shadow.
class ShadowLabel : public QLabel {
    Q_OBJECT

public:
    explicit ShadowLabel(const QString& text, QWidget* parent = nullptr);

    // No shadow while the offset is (0, 0).
    void setShadow(QPoint offset, const QColor& color);

    // Room for the shadow is added, so adjustSize() keeps it in view.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool hasShadow() const { return !m_shadowOffset.isNull(); }
    QSize shadowRoom() const;

    QPoint m_shadowOffset;
    QColor m_shadowColor;
};
