#pragma once

#include "history/period_history.h"

#include <QByteArray>
#include <QDate>

// A settings file with a full history: 60 past first days, 28 to 32 days apart, before
// the last menstruation on 1 March 2010.
inline QByteArray fullHistorySettings() {
    const QDate lastMenstruation(2010, 3, 1);
    QByteArray text = "[LAST_MENSTRUATION]\nMDate=3/1/2010\nMDateLocale=en\n"
                      "[CYCLE]\nmenses=5\nperiod=28\nluteal_phase=14\n[PERIOD_HISTORY]\n";
    for (int i = PeriodHistory::MaxDates; i > 0; --i)
        text +=
            "start=" + lastMenstruation.addDays(-28 * i - i % 5).toString(Qt::ISODate).toLatin1() +
            '\n';
    return text;
}
