#pragma once

#include "history/cycle_statistics.h"

class QChart;

// The cycle lengths over time, each at its cycle's first day, and the cycle length of
// the settings as a line across them. The caller owns the chart.
QChart* cycleChart(const QList<Cycle>& cycles, int cycleLengthSetting, QDate lastMenstruation);
