#pragma once

#include "journal/journal_day.h"

#include <optional>
#include <QDate>
#include <QList>
#include <QMap>
#include <QString>

// A period as the journal records it: the run of consecutive days with light bleeding or
// stronger from a cycle's first day. Spotting is no day of the period, as it is no period
// start: it neither begins the run nor keeps it going, so spotting before or after a
// period leaves its length as it is.
struct RecordedPeriod {
    QDate start;
    int days = 0;       // 0: the first day has no bleeding recorded
    bool ended = false; // the next cycle began, or a day after it passed without bleeding

    bool isRecorded() const { return days > 0; }
};

// The period of each first day of `starts` (oldest first, as the history gives them), in
// their order. A run ends at the day before the next first day, and the running cycle's
// at today; the running period has ended once a day before today has no bleeding.
QList<RecordedPeriod> recordedPeriods(const QMap<QDate, JournalDay>& days,
                                      const QList<QDate>& starts, QDate today);

// The lengths of the last periods that ended, at most as many as the cycle statistics
// take.
struct PeriodStatistics {
    int periods = 0;
    double average = 0.0;

    // The average to the nearest day, a half up, as the cycles' is.
    int roundedAverage() const;
    // The menstruation length it suggests: the rounded average within MensesLimits.
    int mensesLength() const;

    // Nothing without a recorded period that ended.
    static std::optional<PeriodStatistics> of(const QList<RecordedPeriod>& periods);
};

// What the history window says: a period beside its cycle ("5 days", "2 days so far",
// nothing when none is recorded), and of their average.
QString periodText(const RecordedPeriod& period);
QString periodStatisticsText(const std::optional<PeriodStatistics>& statistics);
