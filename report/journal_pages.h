#pragma once

#include "journal/journal_cycles.h"

#include <QDate>
#include <QList>
#include <QLocale>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <vector>

class Journal;
class ReportCanvas;
class ReportLayout;
struct CycleSettings;

// What the report shows of the journal: the cycles of its months, or why it could not be
// read. Empty, the report has no journal pages.
struct ReportJournal {
    QList<JournalCycle> cycles;
    QString unavailable; // the journal's reason, said on a page of its own
};

// The first and last day of the report's months.
QDate reportFirstDay(const CycleSettings& settings);
QDate reportLastDay(const CycleSettings& settings);

// The cycles begun on `starts` (PeriodHistory::starts()) that overlap the report's months and
// have an entry; an unavailable or unreadable journal answers its reason instead of throwing,
// so that the prognosis is still written.
ReportJournal reportJournal(Journal& journal, const QList<QDate>& starts,
                            const CycleSettings& settings, QDate today);

// The journal's pages after the list: for each cycle a heading, its chart, the rise in
// words and the table of its days, which goes on over pages with its header repeated. A
// row stays on one page unless it is taller than a page by itself.
class JournalPages {
public:
    JournalPages(const ReportJournal& journal, const ReportCanvas& canvas,
                 const ReportLayout& layout, const QLocale& locale);

    int pageCount() const { return int(m_pages.size()); }
    void draw(ReportCanvas& canvas, int page) const;

    struct Piece {
        enum class Kind { Heading, Chart, Rise, TableHeader, Row, Unavailable } kind;
        qsizetype cycle = 0;
        QRectF rect{};
        // A row's lines of each column, from the first line this piece shows.
        std::vector<QStringList> cells{};
    };

private:
    const ReportJournal& m_journal;
    QLocale m_locale;
    std::vector<std::vector<Piece>> m_pages;
};
