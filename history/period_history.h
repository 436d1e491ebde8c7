#pragma once

#include <QDate>
#include <QList>
#include <QString>

class HistoryLines;

// The two days a history is read and changed against, named so they cannot be swapped.
struct HistoryDays {
    QDate lastMenstruation; // inside a write of a new date, the new date
    QDate today;
};

// The past first days of menstruation that the settings file records, one "start" line
// each with an ISO date (2010-03-01), so the history never depends on the locale. With
// the last menstruation date (MDate) they are the first days of every known cycle.
//
// A start line counts when it holds a date on or before today, before the last
// menstruation date, that no earlier line holds. Every other start line is skipped, and
// stays in the file as it stands; lines of other keys are no part of the history. The
// history keeps every date recorded: a person's record is not the program's to drop.
class PeriodHistory {
public:
    enum class Skip {
        NotADate,              // no valid date written yyyy-MM-dd
        InTheFuture,           // after today
        AfterLastMenstruation, // after the last menstruation date
        Duplicate,             // a date that an earlier line, or the last menstruation date, holds
    };

    struct SkippedLine {
        qsizetype line = 0;
        QString value;
        Skip reason = Skip::NotADate;
    };

    static PeriodHistory read(const HistoryLines& lines, HistoryDays days);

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

// The changes the program makes to the history. Each adds or removes start lines only,
// in one read of the lines and one change of them, so that its cost grows with the
// file's size and not with its square.
class HistoryEdit {
public:
    enum class AddResult {
        Added,
        InTheFuture,
        AfterLastMenstruation,
        AlreadyRecorded, // recorded already, or the last menstruation date itself
    };

    HistoryEdit(HistoryLines& lines, HistoryDays days);

    // Puts `date` after the recorded dates older than it, so the lines stay oldest first.
    AddResult add(QDate date);

    // The date that the new last menstruation date replaces joins the history once. One
    // fewer than Cycle::ShortestLength days before the new date, or after it, is not
    // recorded: the new date corrects it. Nothing is recorded for an invalid date (the
    // file held none, or none that reads). True when it was recorded.
    bool recordReplaced(QDate replaced);

    // Takes out every start line that holds `date`, skipped duplicates included, so the
    // date does not come back. True when there was one.
    bool remove(QDate date);

private:
    HistoryLines& m_lines;
    HistoryDays m_days;
};
