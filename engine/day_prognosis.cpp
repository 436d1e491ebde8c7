#include "engine/day_prognosis.h"

#include "engine/design_colours.h"
#include "engine/engine_text.h"

using namespace Qt::StringLiterals;

using namespace design_colours;

namespace {

// The panel's text breaks its lines with CR LF; a translation writes plain line breaks,
// which are turned into those here.
QString panelLines(QString text) {
    return text.replace(u'\n', u"\r\n"_s);
}

} // namespace

DayPrognosis dayPrognosis(std::optional<DayCode> code) {
    if (!code)
        return {EngineText::tr("No data available for this date"), false, UnknownDay};
    switch (*code) {
    case DayCode::LastMenstruation:
        return {EngineText::tr("Last period"), false, MenstruationDay};
    case DayCode::MenstruationDue:
        return {EngineText::tr("menstruation is due"), false, MenstruationDay};
    case DayCode::Menstruation:
        return {EngineText::tr("menstruation"), false, FurtherMenstruationDay};
    case DayCode::LowFertilityGirl:
        return {panelLines(EngineText::tr("low fertility\nSmall chance to conceive a girl.")),
                false, GirlDay};
    case DayCode::FertileDayGirl:
        return {
            panelLines(EngineText::tr("This is a fertile day\nA likely day to conceive a girl.")),
            true, GirlDay};
    case DayCode::OvulationDue:
        return {panelLines(EngineText::tr("Ovulation is due\nYou are very fertile this day\nA "
                                          "likely day to conceive a boy.")),
                true, BoyDay};
    case DayCode::FertileDayBoy:
        return {
            panelLines(EngineText::tr("This is a fertile day\nA likely day to conceive a boy.")),
            true, BoyDay};
    case DayCode::LowFertilityBoy:
        return {panelLines(EngineText::tr("Low fertility\nSmall chance to conceive a boy.")), false,
                BoyDay};
    case DayCode::NoCode:
        break;
    }
    return {EngineText::tr("You are not fertile this day."), false, UnknownDay};
}
