#pragma once

#include "engine/cycle_timeline.h"

#include <QDate>
#include <QString>
#include <vector>

enum class PrognosisEventKind { Menstruation, FertileDays, Ovulation };

// A run of days of one kind in the timeline: an expected menstruation (its due day and
// the menstruation days right after it), a fertile window (the contiguous days of the
// fertile group, as wide as the goal makes it) or an expected ovulation.
struct PrognosisEvent {
    PrognosisEventKind kind;
    // 1 for the cycle that begins on the last menstruation date, one more after each
    // expected menstruation; never the same twice for one kind.
    int cycle;
    QDate first;
    QDate last; // inclusive

    friend bool operator==(const PrognosisEvent&, const PrognosisEvent&) = default;
};

// The timeline's events in the order of their first days; a fertile window comes before
// the ovulation inside it. The last menstruation itself is no event: it is not expected.
std::vector<PrognosisEvent> prognosisEvents(const CycleTimeline& timeline);

// What a calendar shows for an event, in the list's words.
QString prognosisEventSummary(PrognosisEventKind kind);
