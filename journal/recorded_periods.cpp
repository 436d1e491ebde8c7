#include "journal/recorded_periods.h"

#include "engine/cycle_settings.h"
#include "history/cycle_statistics.h"
#include "history/history_texts.h"
#include "journal/journal_text.h"

#include <algorithm>
#include <cmath>
#include <QLocale>

using namespace Qt::StringLiterals;

namespace {

bool bleedsOn(const QMap<QDate, JournalDay>& days, QDate date) {
    const auto day = days.constFind(date);
    return day != days.cend() && day->bleedsAtLeastLightly();
}

RecordedPeriod periodFrom(const QMap<QDate, JournalDay>& days, QDate start, QDate last) {
    RecordedPeriod period{.start = start};
    for (QDate date = start; date <= last && bleedsOn(days, date); date = date.addDays(1))
        ++period.days;
    return period;
}

} // namespace

QList<RecordedPeriod> recordedPeriods(const QMap<QDate, JournalDay>& days,
                                      const QList<QDate>& starts, QDate today) {
    QList<RecordedPeriod> periods;
    periods.reserve(starts.size());
    for (qsizetype i = 0; i + 1 < starts.size(); ++i) {
        RecordedPeriod period = periodFrom(days, starts.at(i), starts.at(i + 1).addDays(-1));
        period.ended = true;
        periods.append(period);
    }
    if (!starts.isEmpty()) {
        RecordedPeriod period = periodFrom(days, starts.last(), today);
        // Today may still be recorded; a day before it without bleeding has passed.
        period.ended = period.start.addDays(period.days) < today;
        periods.append(period);
    }
    return periods;
}

std::optional<PeriodStatistics> PeriodStatistics::of(const QList<RecordedPeriod>& periods) {
    PeriodStatistics statistics;
    double sum = 0.0;
    for (auto period = periods.rbegin();
         period != periods.rend() && statistics.periods < CycleStatistics::Span; ++period) {
        if (!period->isRecorded() || !period->ended)
            continue;
        ++statistics.periods;
        sum += period->days;
    }
    if (statistics.periods == 0)
        return std::nullopt;
    statistics.average = sum / statistics.periods;
    return statistics;
}

int PeriodStatistics::roundedAverage() const {
    return static_cast<int>(std::lround(average));
}

int PeriodStatistics::mensesLength() const {
    return std::clamp(roundedAverage(), MensesLimits.minimum, MensesLimits.maximum);
}

QString periodText(const RecordedPeriod& period) {
    if (!period.isRecorded())
        return QString();
    //: A period still going on; %1 is its length so far, such as 2 days.
    return period.ended ? daysText(period.days)
                        : JournalText::tr("%1 so far").arg(daysText(period.days));
}

QString periodStatisticsText(const std::optional<PeriodStatistics>& statistics) {
    if (!statistics)
        return JournalText::tr("Your journal records no period yet: the days of light bleeding or "
                               "stronger from a first day on are its length.");
    if (statistics->periods == 1)
        //: %1 is the period's length, such as 5 days.
        return JournalText::tr("One period in your journal so far, of %1.")
            .arg(daysText(statistics->roundedAverage()));
    //: %1 is the number of periods, %2 their average length.
    return JournalText::tr("Over the last %1 periods in your journal: average %2 days.")
        .arg(QLocale().toString(statistics->periods),
             QLocale().toString(statistics->average, 'f', 1));
}
