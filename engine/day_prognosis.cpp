#include "engine/day_prognosis.h"

namespace {
constexpr quint32 OrangeRed = 0xFF4500;
constexpr quint32 Tomato = 0xEE5C42;
constexpr quint32 HotPink = 0xFF69B4;
constexpr quint32 SkyBlue = 0x87CEEB;
constexpr quint32 Silver = 0xC0C0C0;
} // namespace

DayPrognosis dayPrognosis(std::optional<DayCode> code) {
    if (!code)
        return {u"No data available for this date"_qs, false, Silver};
    switch (*code) {
    case DayCode::LastMenstruation:
        return {u"Last period"_qs, false, OrangeRed};
    case DayCode::MenstruationDue:
        return {u"menstruation is due"_qs, false, OrangeRed};
    case DayCode::Menstruation:
        return {u"menstruation"_qs, false, Tomato};
    case DayCode::LowFertilityGirl:
        return {u"low fertility\r\nSmall chance to conceive a girl."_qs, false, HotPink};
    case DayCode::FertileDayGirl:
        return {u"This is a fertile day\r\nA likely day to conceive a girl."_qs, true, HotPink};
    case DayCode::OvulationDue:
        return {
            u"Ovulation is due\r\nYou are very fertile this day\r\nA likely day to conceive a boy."_qs,
            true, SkyBlue};
    case DayCode::FertileDayBoy:
        return {u"This is a fertile day\r\nA likely day to conceive a boy."_qs, true, SkyBlue};
    case DayCode::LowFertilityBoy:
        return {u"Low fertility\r\nSmall chance to conceive a boy."_qs, false, SkyBlue};
    case DayCode::NoCode:
        break;
    }
    return {u"You are not fertile this day."_qs, false, Silver};
}
