#include "engine/error.h"
#include "widget_support/error_guard.h"

#include <functional>
#include <gtest/gtest.h>
#include <new>
#include <optional>
#include <QString>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

// The program's own errors reach the box as they stand; anything else becomes a sentence
// a user understands, never a library's bare text.
struct ThrowCase {
    const char* name;
    std::function<void()> handler;
    std::optional<QString> reported; // empty: no box

    friend void PrintTo(const ThrowCase& c, std::ostream* os) { *os << c.name; }
};

class ErrorGuardTest : public ::testing::TestWithParam<ThrowCase> {};

TEST_P(ErrorGuardTest, ReportsWhatTheHandlerThrew) {
    std::optional<QString> reported;
    int reports = 0;
    const ErrorGuard guard([&](const QString& text) {
        reported = text;
        ++reports;
    });

    guard.run(GetParam().handler);

    EXPECT_EQ(reported, GetParam().reported);
    EXPECT_EQ(reports, GetParam().reported ? 1 : 0);
}

const QString InternalError =
    u"Zindara could not finish this action because of an internal error"_s;

INSTANTIATE_TEST_SUITE_P(
    Throws, ErrorGuardTest,
    ::testing::Values(ThrowCase{"Nothing", [] {}, std::nullopt},
                      ThrowCase{"ProgramError", [] { throw Error(u"Unable to write to x"_s); },
                                u"Unable to write to x"_s},
                      ThrowCase{"OutOfMemory", [] { throw std::bad_alloc(); },
                                u"Zindara ran out of memory and could not finish this action"_s},
                      ThrowCase{"ArrayTooLarge", [] { throw std::bad_array_new_length(); },
                                u"Zindara ran out of memory and could not finish this action"_s},
                      ThrowCase{"LibraryError",
                                [] { throw std::length_error("basic_string::_M_create"); },
                                InternalError},
                      ThrowCase{"SomethingElse", [] { throw 42; }, InternalError}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
