#include "widget_support/error_guard.h"

#include "engine/diagnostics.h"
#include "engine/error.h"
#include "widget_support/widget_support_text.h"

#include <new>
#include <QString>
#include <QtGlobal>

using namespace Qt::StringLiterals;

namespace {

// A library's own words ("std::bad_alloc", "basic_string::_M_create") mean nothing to a
// user: the box says what happened in the program's words, the log keeps the detail.
QString outOfMemory() {
    return WidgetSupportText::tr("Zindara ran out of memory and could not finish this action");
}

QString internalError() {
    return WidgetSupportText::tr(
        "Zindara could not finish this action because of an internal error");
}

} // namespace

void ErrorGuard::run(const std::function<void()>& handler) const noexcept {
    try {
        handler();
    } catch (const Error& error) {
        m_report(error.text());
    } catch (const std::bad_alloc&) {
        m_report(outOfMemory());
    } catch (const std::exception& error) {
        qCWarning(zindaraLog, "internal error: %s", error.what());
        m_report(internalError());
    } catch (...) {
        qCWarning(zindaraLog, "internal error of an unknown kind");
        m_report(internalError());
    }
}
