#pragma once

class CycleTimeline;
class ReportCanvas;
class ReportLayout;

// The three months from the last menstruation's month as Sunday-first grids, each day
// marked in its group's colour, and the legend below them.
void drawMonthGrids(ReportCanvas& canvas, const ReportLayout& layout,
                    const CycleTimeline& timeline);
void drawLegend(ReportCanvas& canvas, const ReportLayout& layout);
