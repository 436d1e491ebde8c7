#pragma once

#include <QObject>

class QWidget;

// Ends the process once `window` has painted for the first time, printing the time since
// the launch moment the caller passed in ZINDARA_LAUNCH_NS (ns since the epoch) and the
// peak resident memory so far.
class FirstPaintReport : public QObject {
public:
    explicit FirstPaintReport(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool m_reported = false;
};
