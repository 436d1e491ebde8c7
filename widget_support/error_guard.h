#pragma once

#include <functional>

class QString;

// Where Qt hands control to the program: runs a handler and shows any error it throws
// in the error box, so that no exception crosses Qt's own code.
class ErrorGuard {
public:
    using Reporter = std::function<void(const QString& text)>;

    explicit ErrorGuard(Reporter report)
        : m_report(std::move(report)) {}

    void run(const std::function<void()>& handler) const noexcept;

    // The same, as a slot for connect().
    template <typename Handler> auto slot(Handler handler) const {
        return [this, handler](auto&&...) { run(handler); };
    }

private:
    Reporter m_report;
};
