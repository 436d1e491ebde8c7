#include "history/period_history.h"

#include "history/history_lines.h"

#include <algorithm>
#include <optional>
#include <QRegularExpression>
#include <QSet>

namespace {

bool isStartLine(const HistoryLines& lines, qsizetype i) {
    return QStringView(lines.key(i)).compare(PeriodHistory::Key, Qt::CaseInsensitive) == 0;
}

// Exactly yyyy-MM-dd: the form the program writes, in no locale's hands.
std::optional<QDate> isoDate(const QString& text) {
    static const QRegularExpression form(u"^([0-9]{4})-([0-9]{2})-([0-9]{2})$"_qs);
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const QDate date(match.capturedView(1).toInt(), match.capturedView(2).toInt(),
                     match.capturedView(3).toInt());
    return date.isValid() ? std::optional(date) : std::nullopt;
}

struct DatedLine {
    QDate date;
    qsizetype line = 0;
};

} // namespace

PeriodHistory PeriodHistory::read(const HistoryLines& lines, QDate lastMenstruation, QDate today) {
    PeriodHistory history;
    history.m_lastMenstruation = lastMenstruation;
    QList<DatedLine> counted;
    QSet<QDate> seen{lastMenstruation};
    for (qsizetype i = 0; i < lines.count(); ++i) {
        if (!isStartLine(lines, i))
            continue;
        const QString value = lines.value(i);
        const std::optional<QDate> date = isoDate(value);
        std::optional<Skip> reason;
        if (!date)
            reason = Skip::NotADate;
        else if (*date > today)
            reason = Skip::InTheFuture;
        else if (*date > lastMenstruation)
            reason = Skip::AfterLastMenstruation;
        else if (seen.contains(*date))
            reason = Skip::Duplicate;
        if (reason) {
            history.m_skipped.append({i, value, *reason});
            continue;
        }
        seen.insert(*date);
        counted.append({*date, i});
    }

    std::sort(counted.begin(), counted.end(),
              [](const DatedLine& a, const DatedLine& b) { return a.date < b.date; });
    const qsizetype beyond = std::max<qsizetype>(0, counted.size() - MaxDates);
    for (qsizetype k = 0; k < counted.size(); ++k) {
        const DatedLine& dated = counted.at(k);
        if (k < beyond) {
            history.m_skipped.append(
                {dated.line, dated.date.toString(Qt::ISODate), Skip::BeyondLimit});
            continue;
        }
        history.m_recorded.append(dated.date);
        history.m_recordedLines.append(dated.line);
    }
    std::sort(history.m_skipped.begin(), history.m_skipped.end(),
              [](const SkippedLine& a, const SkippedLine& b) { return a.line < b.line; });
    return history;
}

QList<QDate> PeriodHistory::starts() const {
    QList<QDate> starts = m_recorded;
    starts.append(m_lastMenstruation);
    return starts;
}

HistoryEdit::HistoryEdit(HistoryLines& lines, QDate lastMenstruation, QDate today)
    : m_lines(lines)
    , m_lastMenstruation(lastMenstruation)
    , m_today(today) {}

HistoryEdit::AddResult HistoryEdit::add(QDate date) {
    if (date > m_today)
        return AddResult::InTheFuture;
    if (date > m_lastMenstruation)
        return AddResult::AfterLastMenstruation;
    const PeriodHistory history = PeriodHistory::read(m_lines, m_lastMenstruation, m_today);
    const QList<QDate>& recorded = history.recorded();
    if (date == m_lastMenstruation || recorded.contains(date))
        return AddResult::AlreadyRecorded;
    if (recorded.size() >= PeriodHistory::MaxDates && date < recorded.first())
        return AddResult::OlderThanAFullHistory;

    const auto later = std::upper_bound(recorded.begin(), recorded.end(), date);
    const qsizetype at = later == recorded.end()
                             ? m_lines.count()
                             : history.m_recordedLines.at(later - recorded.begin());
    m_lines.insert(at, QStringView(PeriodHistory::Key).toString(), date.toString(Qt::ISODate));
    dropBeyondLimit();
    return AddResult::Added;
}

bool HistoryEdit::remove(QDate date) {
    bool removed = false;
    for (qsizetype i = m_lines.count() - 1; i >= 0; --i) {
        if (isStartLine(m_lines, i) && isoDate(m_lines.value(i)) == date) {
            m_lines.remove(i);
            removed = true;
        }
    }
    return removed;
}

void HistoryEdit::dropBeyondLimit() {
    const PeriodHistory history = PeriodHistory::read(m_lines, m_lastMenstruation, m_today);
    for (const PeriodHistory::SkippedLine& skipped : history.skipped()) {
        if (skipped.reason == PeriodHistory::Skip::BeyondLimit)
            remove(*isoDate(skipped.value));
    }
}
