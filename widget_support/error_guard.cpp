#include "widget_support/error_guard.h"

#include "engine/diagnostics.h"
#include "engine/error.h"

#include <new>
#include <QString>
#include <QtGlobal>

using namespace Qt::StringLiterals;

namespace {

// A library's own words ("std::bad_alloc", "basic_string::_M_create") mean nothing to a
// user: the box says what happened in the program's words, the log keeps the detail.
const QString OutOfMemory = u"Zindara ran out of memory and could not finish this action"_s;
const QString InternalError =
    u"Zindara could not finish this action because of an internal error"_s;

} // namespace

void ErrorGuard::run(const std::function<void()>& handler) const noexcept {
    try {
        handler();
    } catch (const Error& error) {
        m_report(error.text());
    } catch (const std::bad_alloc&) {
        m_report(OutOfMemory);
    } catch (const std::exception& error) {
        qCWarning(zindaraLog, "internal error: %s", error.what());
        m_report(InternalError);
    } catch (...) {
        qCWarning(zindaraLog, "internal error of an unknown kind");
        m_report(InternalError);
    }
}
