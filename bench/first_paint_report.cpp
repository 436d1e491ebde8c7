#include "first_paint_report.h"

#include <chrono>
#include <cstdio>
#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <sys/resource.h>

namespace {

void report() {
    const qint64 launched = qgetenv("ZINDARA_LAUNCH_NS").toLongLong();
    const qint64 now = std::chrono::duration_cast<std::chrono::nanoseconds>(
                           std::chrono::system_clock::now().time_since_epoch())
                           .count();
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("startup_ms=%.2f peak_kib=%ld\n", static_cast<double>(now - launched) / 1e6,
                usage.ru_maxrss);
    std::fflush(stdout);
    QCoreApplication::exit(0);
}

} // namespace

FirstPaintReport::FirstPaintReport(QWidget* window)
    : QObject(window) {
    window->installEventFilter(this);
}

bool FirstPaintReport::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Paint && !m_reported) {
        m_reported = true;
        // Once this paint is done and its frame has gone to the screen.
        QTimer::singleShot(0, this, report);
    }
    return QObject::eventFilter(watched, event);
}
