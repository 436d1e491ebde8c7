#pragma once

#include "engine/cycle_timeline.h"

#include <QStringList>

// `text` with `fill` in front up to `width` characters; never cut.
QString ZeroPad(const QString& text, QChar fill, int width);

// What a list line says after the date, starting with its own blank; "" for NoCode.
QString dayCodeSuffix(DayCode code);
// The same words without the blank.
QString dayCodeWords(DayCode code);

// What the list says of `date` after the date, "fertile day (girl)", or "no prognosis"
// for a day without a code or without a line.
QString dayWords(const CycleTimeline& timeline, QDate date);

// One line per day from the last menstruation date to the end of the window, such as
// "Mon 01 Mar last menstruation".
QStringList BuildPrognosisList(const CycleTimeline& timeline);
