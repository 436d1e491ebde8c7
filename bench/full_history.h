#pragma once

#include "engine/profile_file.h"

#include <QByteArray>
#include <QDate>
#include <QList>

inline constexpr auto HistoryHeader = "[LAST_MENSTRUATION]\nMDate=3/1/2010\nMDateLocale=en\n"
                                      "[CYCLE]\nmenses=5\nperiod=28\nluteal_phase=14\n"
                                      "[PERIOD_HISTORY]\n";

// A settings file with a long history: 60 past first days, five years of them, 28 to 32
// days apart, before the last menstruation on 1 March 2010.
inline QByteArray fullHistorySettings() {
    const QDate lastMenstruation(2010, 3, 1);
    QByteArray text = HistoryHeader;
    for (int i = 60; i > 0; --i)
        text +=
            "start=" + lastMenstruation.addDays(-28 * i - i % 5).toString(Qt::ISODate).toLatin1() +
            '\n';
    return text;
}

// "start=2010-02-28\n"
inline constexpr qsizetype HistoryLineBytes = 17;

// The largest history file a recording keeps within the settings file's bound: the
// bound less the line that the recording adds.
inline constexpr qsizetype HistoryBoundBytes = ProfileFile::SizeLimit - HistoryLineBytes;

// A settings file of at most `bytes` bytes, nearly all of them history: a first day on
// every day back from the day before the last menstruation on 1 March 2010, since first
// days 28 days apart would pass the year 1 long before the bound.
inline QByteArray historySettingsOf(qsizetype bytes) {
    const QDate lastMenstruation(2010, 3, 1);
    QByteArray text = HistoryHeader;
    const qsizetype lines = (bytes - text.size()) / HistoryLineBytes;
    text.reserve(text.size() + lines * HistoryLineBytes);
    for (qsizetype i = lines; i > 0; --i)
        text += "start=" + lastMenstruation.addDays(-i).toString(Qt::ISODate).toLatin1() + '\n';
    return text;
}

// A settings file whose history is a cycle and a gap by turns, from the year 1 to the day
// before the last menstruation on 1 March 2010: the most breaks of the chart's line that
// the program's dates can hold.
inline QByteArray cycleAndGapByTurnsSettings() {
    QByteArray text = HistoryHeader;
    QList<QDate> starts;
    for (QDate start(1, 1, 1); start < QDate(2010, 2, 1); start = start.addDays(28 + 181)) {
        starts.append(start);
        starts.append(start.addDays(28));
    }
    for (const QDate& start : starts)
        text += "start=" + start.toString(Qt::ISODate).toLatin1() + '\n';
    return text;
}
