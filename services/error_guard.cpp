#include "services/error_guard.h"

#include "engine/error.h"

#include <QString>

void ErrorGuard::run(const std::function<void()>& handler) const noexcept {
    try {
        handler();
    } catch (const Error& error) {
        m_report(error.text());
    } catch (const std::exception& error) {
        m_report(QString::fromUtf8(error.what()));
    }
}
