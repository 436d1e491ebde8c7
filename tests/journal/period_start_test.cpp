#include "journal/period_start.h"

#include <gtest/gtest.h>
#include <optional>
#include <ostream>

namespace {

using Bleeding = JournalDay::Bleeding;

const QDate LastMenstruation(2010, 2, 1);

struct PeriodStartCase {
    const char* name;
    int daysAfterLastMenstruation; // of the day saved
    std::optional<Bleeding> replaced;
    std::optional<Bleeding> saved;
    std::optional<Bleeding> previousDay;
    bool asks;

    friend void PrintTo(const PeriodStartCase& c, std::ostream* os) { *os << c.name; }
};

class PeriodStartTest : public ::testing::TestWithParam<PeriodStartCase> {};

TEST_P(PeriodStartTest, AsksForLightOrStrongerBleedingThatFollowsNone) {
    const PeriodStartCase& c = GetParam();
    const BleedingChange change{.day = LastMenstruation.addDays(c.daysAfterLastMenstruation),
                                .replaced = c.replaced,
                                .saved = c.saved,
                                .previousDay = c.previousDay};
    EXPECT_EQ(suggestsPeriodStart(change, LastMenstruation), c.asks);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, PeriodStartTest,
    ::testing::Values(
        PeriodStartCase{"LightAfterNothingRecorded", 27, std::nullopt, Bleeding::Light,
                        std::nullopt, true},
        PeriodStartCase{"MediumAfterNone", 27, std::nullopt, Bleeding::Medium, Bleeding::None,
                        true},
        PeriodStartCase{"HeavyReplacingSpotting", 27, Bleeding::Spotting, Bleeding::Heavy,
                        std::nullopt, true},
        PeriodStartCase{"LightAfterSpotting", 27, std::nullopt, Bleeding::Light, Bleeding::Spotting,
                        true},
        PeriodStartCase{"TenDaysAfter", PeriodStartMinimumDays, std::nullopt, Bleeding::Light,
                        std::nullopt, true},
        PeriodStartCase{"NineDaysAfter", PeriodStartMinimumDays - 1, std::nullopt, Bleeding::Heavy,
                        std::nullopt, false},
        PeriodStartCase{"OnTheLastMenstruation", 0, std::nullopt, Bleeding::Heavy, std::nullopt,
                        false},
        PeriodStartCase{"BeforeTheLastMenstruation", -30, std::nullopt, Bleeding::Heavy,
                        std::nullopt, false},
        PeriodStartCase{"Spotting", 27, std::nullopt, Bleeding::Spotting, std::nullopt, false},
        PeriodStartCase{"None", 27, std::nullopt, Bleeding::None, std::nullopt, false},
        PeriodStartCase{"NothingSaved", 27, Bleeding::Light, std::nullopt, std::nullopt, false},
        PeriodStartCase{"DayBeforeBleedsLightly", 27, std::nullopt, Bleeding::Heavy,
                        Bleeding::Light, false},
        PeriodStartCase{"DayBeforeBleedsHeavily", 27, std::nullopt, Bleeding::Medium,
                        Bleeding::Heavy, false},
        // The day held such bleeding before: it was asked about when that was saved.
        PeriodStartCase{"LightBecomingHeavy", 27, Bleeding::Light, Bleeding::Heavy, std::nullopt,
                        false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PeriodStartTest, NotWithoutALastMenstruationDate) {
    const BleedingChange change{.day = LastMenstruation.addDays(27),
                                .replaced = std::nullopt,
                                .saved = Bleeding::Heavy,
                                .previousDay = std::nullopt};
    EXPECT_FALSE(suggestsPeriodStart(change, QDate()));
}

} // namespace
