#include "history/period_history.h"

#include "history/cycle_statistics.h"
#include "history/history_lines.h"

#include <algorithm>
#include <optional>
#include <QRegularExpression>
#include <QSet>

using namespace Qt::StringLiterals;

namespace {

bool isStartLine(const HistoryLines& lines, qsizetype i) {
    return QStringView(lines.key(i)).compare(HistoryKeys::Start.name, Qt::CaseInsensitive) == 0;
}

// Exactly yyyy-MM-dd: the form the program writes, in no locale's hands.
std::optional<QDate> isoDate(const QString& text) {
    static const QRegularExpression form(u"^([0-9]{4})-([0-9]{2})-([0-9]{2})$"_s);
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

PeriodHistory PeriodHistory::read(const HistoryLines& lines, HistoryDays days) {
    PeriodHistory history;
    history.m_lastMenstruation = days.lastMenstruation;
    QList<DatedLine> counted;
    QSet<QDate> seen{days.lastMenstruation};
    for (qsizetype i = 0; i < lines.count(); ++i) {
        if (!isStartLine(lines, i))
            continue;
        const QString value = lines.value(i);
        const std::optional<QDate> date = isoDate(value);
        std::optional<Skip> reason;
        if (!date)
            reason = Skip::NotADate;
        else if (*date > days.today)
            reason = Skip::InTheFuture;
        else if (*date > days.lastMenstruation)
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
    history.m_recorded.reserve(counted.size());
    history.m_recordedLines.reserve(counted.size());
    for (const DatedLine& dated : counted) {
        history.m_recorded.append(dated.date);
        history.m_recordedLines.append(dated.line);
    }
    return history;
}

QList<QDate> PeriodHistory::starts() const {
    QList<QDate> starts = m_recorded;
    starts.append(m_lastMenstruation);
    return starts;
}

HistoryEdit::HistoryEdit(HistoryLines& lines, HistoryDays days)
    : m_lines(lines)
    , m_days(days) {}

HistoryEdit::AddResult HistoryEdit::add(QDate date) {
    if (date > m_days.today)
        return AddResult::InTheFuture;
    if (date > m_days.lastMenstruation)
        return AddResult::AfterLastMenstruation;
    const PeriodHistory history = PeriodHistory::read(m_lines, m_days);
    const QList<QDate>& recorded = history.recorded();
    const auto later = std::lower_bound(recorded.begin(), recorded.end(), date);
    if (date == m_days.lastMenstruation || (later != recorded.end() && *later == date))
        return AddResult::AlreadyRecorded;

    const qsizetype at = later == recorded.end()
                             ? m_lines.count()
                             : history.m_recordedLines.at(later - recorded.begin());
    m_lines.insert(at, HistoryKeys::Start.name, date.toString(Qt::ISODate));
    return AddResult::Added;
}

bool HistoryEdit::recordReplaced(QDate replaced) {
    return replaced.isValid() &&
           replaced.daysTo(m_days.lastMenstruation) >= Cycle::ShortestLength &&
           add(replaced) == AddResult::Added;
}

bool HistoryEdit::remove(QDate date) {
    QList<qsizetype> lines;
    for (qsizetype i = 0; i < m_lines.count(); ++i) {
        if (isStartLine(m_lines, i) && isoDate(m_lines.value(i)) == date)
            lines.append(i);
    }
    if (lines.isEmpty())
        return false;
    m_lines.remove(lines);
    return true;
}
