#include "journal/journal_day.h"

bool JournalDay::isEmpty() const {
    return *this == JournalDay();
}

bool JournalDay::bleedsAtLeastLightly() const {
    return bleeding && *bleeding >= Bleeding::Light;
}
