#pragma once

#include <QDate>
#include <QList>
#include <QString>

class HistoryLines;

// The past first days of menstruation that the settings file records, one "start" line
// each with an ISO date (2010-03-01), so the history never depends on the locale. With
// the last menstruation date (MDate) they are the first days of every known cycle.
//
// A start line counts when it holds a date on or before today, before the last
// menstruation date, that no earlier line holds; of those, the newest MaxDates count.
// Every other start line is skipped, and stays in the file as it stands; lines of other
// keys are no part of the history.
class PeriodHistory {
public:
    static constexpr int MaxDates = 60;
    static constexpr auto Key = u"start";

    enum class Skip {
        NotADate,              // no valid date written yyyy-MM-dd
        InTheFuture,           // after today
        AfterLastMenstruation, // after the last menstruation date
        Duplicate,             // a date that an earlier line, or the last menstruation date, holds
        BeyondLimit,           // older than the newest MaxDates dates
    };

    struct SkippedLine {
        qsizetype line = 0;
        QString value;
        Skip reason = Skip::NotADate;
    };

    static PeriodHistory read(const HistoryLines& lines, QDate lastMenstruation, QDate today);

    // The counted dates, oldest first.
    const QList<QDate>& recorded() const { return m_recorded; }
    // The recorded dates, then the last menstruation date.
    QList<QDate> starts() const;
    QDate lastMenstruation() const { return m_lastMenstruation; }
    // In the order of the lines.
    const QList<SkippedLine>& skipped() const { return m_skipped; }

private:
    friend class HistoryEdit;

    QList<QDate> m_recorded;
    QList<qsizetype> m_recordedLines; // the line of each recorded date
    QList<SkippedLine> m_skipped;
    QDate m_lastMenstruation;
};

// The changes the program makes to the history. Each adds or removes start lines only.
class HistoryEdit {
public:
    enum class AddResult {
        Added,
        InTheFuture,
        AfterLastMenstruation,
        AlreadyRecorded,       // recorded already, or the last menstruation date itself
        OlderThanAFullHistory, // MaxDates later dates are recorded
    };

    // Inside a write of a new last menstruation date, `lastMenstruation` is the new date.
    HistoryEdit(HistoryLines& lines, QDate lastMenstruation, QDate today);

    // Puts `date` after the recorded dates older than it, so the lines stay oldest first,
    // and drops the oldest dates beyond MaxDates.
    AddResult add(QDate date);

    // The date that the new last menstruation date replaces joins the history once; one
    // on or after the new date is not recorded, since the new date corrects a mistake.
    // Nothing is recorded for an invalid date (the file held none, or none that reads).
    // True when it was recorded.
    bool recordReplaced(QDate replaced) {
        return replaced.isValid() && add(replaced) == AddResult::Added;
    }

    // Takes out every start line that holds `date`, skipped duplicates included, so the
    // date does not come back. True when there was one.
    bool remove(QDate date);

private:
    void dropBeyondLimit();

    HistoryLines& m_lines;
    QDate m_lastMenstruation;
    QDate m_today;
};
