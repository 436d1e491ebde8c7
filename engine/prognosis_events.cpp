#include "engine/prognosis_events.h"

#include "engine/engine_text.h"
#include "engine/prognosis_list.h"

#include <algorithm>
#include <array>

namespace {

// Hands out cycle numbers: the count of expected menstruations begun so far, kept
// strictly rising per kind so that lengths outside the dialog's ranges, which can
// overwrite a due day, never give two events the same number.
class CycleCounter {
public:
    void menstruationBegins() { ++m_menstruations; }

    int next(PrognosisEventKind kind) {
        int& last = m_last[static_cast<std::size_t>(kind)];
        last = std::max(m_menstruations + 1, last + 1);
        return last;
    }

private:
    int m_menstruations = 0;
    std::array<int, 3> m_last{};
};

} // namespace

std::vector<PrognosisEvent> prognosisEvents(const CycleTimeline& timeline) {
    std::vector<PrognosisEvent> events;
    CycleCounter cycles;
    const auto code = [&timeline](int k) {
        return k <= CycleTimeline::LastIndex ? timeline.DayCodes[k] : DayCode::NoCode;
    };
    const auto add = [&](PrognosisEventKind kind, int first, int last) {
        events.push_back(
            {kind, cycles.next(kind), timeline.DayDates[first], timeline.DayDates[last]});
    };

    for (int k = timeline.MDateIndex(); k <= CycleTimeline::LastIndex;) {
        int end = k;
        if (code(k) == DayCode::MenstruationDue) {
            while (code(end + 1) == DayCode::Menstruation)
                ++end;
            add(PrognosisEventKind::Menstruation, k, end);
            cycles.menstruationBegins();
        } else if (isInGroup(code(k), MarkGroup::FertileDays)) {
            while (isInGroup(code(end + 1), MarkGroup::FertileDays))
                ++end;
            add(PrognosisEventKind::FertileDays, k, end);
            for (int day = k; day <= end; ++day) {
                if (code(day) == DayCode::OvulationDue)
                    add(PrognosisEventKind::Ovulation, day, day);
            }
        }
        k = end + 1;
    }
    return events;
}

QString prognosisEventSummary(PrognosisEventKind kind) {
    switch (kind) {
    case PrognosisEventKind::Menstruation:
        return dayCodeWords(DayCode::MenstruationDue);
    case PrognosisEventKind::FertileDays:
        return EngineText::tr("fertile days");
    case PrognosisEventKind::Ovulation:
        break;
    }
    return EngineText::tr("ovulation due");
}
