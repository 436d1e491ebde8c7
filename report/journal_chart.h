#pragma once

#include <QLocale>
#include <QRectF>

struct JournalCycle;
class ReportCanvas;

// One cycle's chart in `area`: its days along the bottom with their dates, the readings as a
// line with a point each (disturbed ones hollow and off the line), the cover line and the
// day the rise is confirmed, the bleeding as blocks, the mucus as letters, and a legend.
void drawJournalChart(ReportCanvas& canvas, const QRectF& area, const JournalCycle& cycle,
                      const QLocale& locale);
