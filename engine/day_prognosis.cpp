#include "engine/day_prognosis.h"

#include "engine/design_colours.h"

using namespace Qt::StringLiterals;

using namespace design_colours;

DayPrognosis dayPrognosis(std::optional<DayCode> code) {
    if (!code)
        return {u"No data available for this date"_s, false, UnknownDay};
    switch (*code) {
    case DayCode::LastMenstruation:
        return {u"Last period"_s, false, MenstruationDay};
    case DayCode::MenstruationDue:
        return {u"menstruation is due"_s, false, MenstruationDay};
    case DayCode::Menstruation:
        return {u"menstruation"_s, false, FurtherMenstruationDay};
    case DayCode::LowFertilityGirl:
        return {u"low fertility\r\nSmall chance to conceive a girl."_s, false, GirlDay};
    case DayCode::FertileDayGirl:
        return {u"This is a fertile day\r\nA likely day to conceive a girl."_s, true, GirlDay};
    case DayCode::OvulationDue:
        return {
            u"Ovulation is due\r\nYou are very fertile this day\r\nA likely day to conceive a boy."_s,
            true, BoyDay};
    case DayCode::FertileDayBoy:
        return {u"This is a fertile day\r\nA likely day to conceive a boy."_s, true, BoyDay};
    case DayCode::LowFertilityBoy:
        return {u"Low fertility\r\nSmall chance to conceive a boy."_s, false, BoyDay};
    case DayCode::NoCode:
        break;
    }
    return {u"You are not fertile this day."_s, false, UnknownDay};
}
