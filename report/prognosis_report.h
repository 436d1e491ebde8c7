#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>

struct CycleSettings;
class CycleTimeline;
struct ReportJournal;

// A PDF report for a doctor's visit: the settings in the title, the three months from the
// last menstruation's month as marked grids with a legend, the whole prognosis list, and
// the disclaimer at the foot of every page. The paper is the one the system's paper
// settings name, else the default locale's (report/page_size.h); the text stays text.
// `timeline` is the one rebuilt from `settings`. The title names the next expected
// ovulation and menstruation from `today` on. After the list, the pages of `journal`
// (report/journal_pages.h): none when it has no cycle and no reason.
QByteArray prognosisReport(const CycleSettings& settings, const CycleTimeline& timeline,
                           QDate today);
QByteArray prognosisReport(const CycleSettings& settings, const CycleTimeline& timeline,
                           QDate today, const ReportJournal& journal);

// Writes that report to `path` in one step, as every export is written. Throws "Unable to
// write to <path>" when the file refuses the write, which leaves what was there as it was.
void writePrognosisReport(const QString& path, const CycleSettings& settings,
                          const CycleTimeline& timeline, QDate today);
void writePrognosisReport(const QString& path, const CycleSettings& settings,
                          const CycleTimeline& timeline, QDate today, const ReportJournal& journal);
