#include "journal/period_start.h"

namespace {

bool bleedsAtLeastLightly(std::optional<JournalDay::Bleeding> bleeding) {
    return bleeding && *bleeding >= JournalDay::Bleeding::Light;
}

} // namespace

bool suggestsPeriodStart(const BleedingChange& change, QDate lastMenstruation) {
    if (!lastMenstruation.isValid() || !change.day.isValid())
        return false;
    return bleedsAtLeastLightly(change.saved) && !bleedsAtLeastLightly(change.replaced) &&
           !bleedsAtLeastLightly(change.previousDay) &&
           lastMenstruation.daysTo(change.day) >= PeriodStartMinimumDays;
}
