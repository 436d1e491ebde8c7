/*
 * Checks the text, fertile flag and colour that dayPrognosis returns for a day's code. Each case
 * passes one optional code and compares the three fields, so a wrong text does not hide a wrong
 * colour.
 */
#include "engine/day_prognosis.h"
#include "tests/engine/day_code_names.h"
#include "tests/support/qt_printers.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct PrognosisCase {
    // Empty and NoCode are different inputs: a day without data gets its own text, while NoCode
    // says the day is not fertile. The two share flag and colour.
    std::optional<DayCode> code;
    QString text;
    bool fertile;
    quint32 colour;

    // No code at all: a day without data.
    std::string name() const { return code ? dayCodeName(*code) : "NoData"; }
    friend void PrintTo(const PrognosisCase& c, std::ostream* os) { *os << c.name(); }
};

class DayPrognosisTest : public ::testing::TestWithParam<PrognosisCase> {};

TEST_P(DayPrognosisTest, TextAnimationAndColourByCode) {
    const PrognosisCase& c = GetParam();
    const DayPrognosis prognosis = dayPrognosis(c.code);
    // Compared exactly, so capitals and the \r\n between the lines count.
    EXPECT_EQ(prognosis.text, c.text);
    // True for G, o and B alone. The low-fertility codes g and b give false, although isInGroup
    // counts them among the fertile days.
    EXPECT_EQ(prognosis.fertile, c.fertile);
    EXPECT_EQ(prognosis.colour, c.colour);
}

INSTANTIATE_TEST_SUITE_P(
    Codes, DayPrognosisTest,
    ::testing::Values(
        PrognosisCase{DayCode::LastMenstruation, u"Last period"_s, false, 0xFF4500},
        PrognosisCase{DayCode::MenstruationDue, u"menstruation is due"_s, false, 0xFF4500},
        PrognosisCase{DayCode::Menstruation, u"menstruation"_s, false, 0xEE5C42},
        PrognosisCase{DayCode::LowFertilityGirl,
                      u"low fertility\r\nSmall chance to conceive a girl."_s, false, 0xFF69B4},
        PrognosisCase{DayCode::FertileDayGirl,
                      u"This is a fertile day\r\nA likely day to conceive a girl."_s, true,
                      0xFF69B4},
        PrognosisCase{DayCode::OvulationDue,
                      u"Ovulation is due\r\nYou are very fertile this day\r\n"
                      u"A likely day to conceive a boy."_s,
                      true, 0x87CEEB},
        PrognosisCase{DayCode::FertileDayBoy,
                      u"This is a fertile day\r\nA likely day to conceive a boy."_s, true,
                      0x87CEEB},
        PrognosisCase{DayCode::LowFertilityBoy,
                      u"Low fertility\r\nSmall chance to conceive a boy."_s, false, 0x87CEEB},
        PrognosisCase{DayCode::NoCode, u"You are not fertile this day."_s, false, 0xC0C0C0},
        PrognosisCase{std::nullopt, u"No data available for this date"_s, false, 0xC0C0C0}),
    [](const auto& info) { return info.param.name(); });

} // namespace
