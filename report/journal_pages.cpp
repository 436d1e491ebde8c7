#include "report/journal_pages.h"

#include "engine/cycle_settings.h"
#include "engine/date_text.h"
#include "engine/date_value.h"
#include "engine/error.h"
#include "journal/journal.h"
#include "journal/journal_words.h"
#include "journal/temperature.h"
#include "report/journal_chart.h"
#include "report/report_canvas.h"
#include "report/report_layout.h"
#include "report/report_style.h"
#include "report/report_text.h"

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

using namespace report_style;

namespace {

constexpr qreal HeadingHeight = 18;
constexpr qreal ChartHeight = 230;
constexpr qreal GapAfterChart = 6;
constexpr qreal GapAfterRise = 8;
constexpr qreal CellPadding = 2;
constexpr qreal ColumnGap = 6;
constexpr qreal GapBetweenCycles = 18;
const QFont TableFont = font(8);
const QFont HeaderFont = font(8, true);
const QFont RiseFont = font(9);

// The columns' shares of the width; the note takes what the others leave.
constexpr std::array<qreal, 7> ColumnShares = {0.12, 0.05, 0.09, 0.17, 0.13, 0.14, 0.30};
constexpr std::array<const char*, 7> ColumnTitles = {
    QT_TRANSLATE_NOOP("ReportText", "Date"),
    //: The column of the cycle days.
    QT_TRANSLATE_NOOP("ReportText", "Day"),
    QT_TRANSLATE_NOOP("ReportText", "Bleeding"),
    QT_TRANSLATE_NOOP("ReportText", "Temperature"),
    QT_TRANSLATE_NOOP("ReportText", "Mucus"),
    QT_TRANSLATE_NOOP("ReportText", "Pain"),
    QT_TRANSLATE_NOOP("ReportText", "Note"),
};

std::array<QString, 7> columnTitles() {
    std::array<QString, 7> titles;
    for (std::size_t k = 0; k < titles.size(); ++k)
        titles[k] = ReportText::tr(ColumnTitles[k]);
    return titles;
}

QRectF column(const QRectF& row, int index) {
    qreal left = row.left();
    for (int k = 0; k < index; ++k)
        left += ColumnShares[k] * row.width();
    return {left, row.top(), ColumnShares[index] * row.width() - ColumnGap, row.height()};
}

QString unavailableText(const QString& reason) {
    //: %1 is why, a sentence of its own.
    return ReportText::tr("The journal could not be read: %1").arg(reason);
}

QString cycleHeading(const JournalCycle& cycle, const QLocale& locale) {
    //: %1 and %2 are dates, %3 the cycle's length in days.
    return ReportText::tr("Journal: the cycle from %1 to %2 (%3 days)")
        .arg(shortDateText(cycle.first, locale), shortDateText(cycle.last, locale),
             locale.toString(cycle.length()));
}

std::array<QString, 7> cellTexts(const JournalCycle& cycle, QDate date, const JournalDay& day,
                                 const QLocale& locale) {
    QString temperature;
    if (day.temperature) {
        temperature = temperatureText(*day.temperature, locale);
        if (day.temperatureTime)
            //: %1 is a temperature reading, %2 the time it was taken.
            temperature = ReportText::tr("%1 at %2")
                              .arg(temperature, day.temperatureTime->toString(u"hh:mm"_s));
        if (day.disturbance)
            //: %1 is a temperature reading, %2 what disturbed it, such as alcohol.
            temperature = ReportText::tr("%1, disturbed: %2")
                              .arg(temperature, disturbanceText(*day.disturbance));
    }
    QString pain = day.pain ? painText(*day.pain) : QString();
    QStringList places;
    for (const JournalDay::PainPlace place :
         {JournalDay::PainPlace::Cramps, JournalDay::PainPlace::Headache,
          JournalDay::PainPlace::Breasts, JournalDay::PainPlace::Back}) {
        if (day.painPlaces.testFlag(place))
            places << painPlaceText(place);
    }
    if (!places.isEmpty())
        pain =
            pain.isEmpty()
                ? places.join(u", "_s)
                //: %1 is how strong the pain was, %2 its places.
                : ReportText::tr("%1: %2", "pain and its places").arg(pain, places.join(u", "_s));
    return {shortDateText(date, locale),
            locale.toString(cycle.dayOf(date)),
            day.bleeding ? bleedingText(*day.bleeding) : QString(),
            temperature,
            day.mucus ? mucusText(*day.mucus) : QString(),
            pain,
            day.note};
}

// Lays the pieces out page by page, from the top of each page's body.
class Planner {
public:
    Planner(const ReportCanvas& canvas, const ReportLayout& layout)
        : m_canvas(canvas)
        , m_body(layout.bodyRect())
        , m_lineHeight(canvas.lineHeight(TableFont)) {}

    std::vector<std::vector<JournalPages::Piece>> pages;

    void newPage() {
        pages.emplace_back();
        m_top = m_body.top();
    }

    qreal room() const { return m_body.bottom() - m_top; }

    void place(JournalPages::Piece piece, qreal height) {
        piece.rect = QRectF(m_body.left(), m_top, m_body.width(), height);
        m_top += height;
        pages.back().push_back(std::move(piece));
    }

    void skip(qreal height) { m_top += height; }

    qreal rowHeight(qsizetype lines) const { return lines * m_lineHeight + 2 * CellPadding; }

    // A row's cells as lines, at the widths of their columns.
    std::vector<QStringList> cells(const std::array<QString, 7>& texts, const QFont& font) const {
        std::vector<QStringList> cells;
        for (int k = 0; k < int(texts.size()); ++k)
            cells.push_back(m_canvas.wrap(texts[k], font, column(m_body, k).width()));
        return cells;
    }

    qreal textHeight(const QString& text, const QFont& font) const {
        return qreal(m_canvas.wrap(text, font, m_body.width()).size()) * m_canvas.lineHeight(font);
    }

    qreal bodyHeight() const { return m_body.height(); }

private:
    const ReportCanvas& m_canvas;
    QRectF m_body;
    qreal m_lineHeight;
    qreal m_top = 0;
};

qsizetype lineCount(const std::vector<QStringList>& cells) {
    qsizetype lines = 1;
    for (const QStringList& cell : cells)
        lines = std::max(lines, cell.size());
    return lines;
}

// The lines `first` to `first + count` of each cell.
std::vector<QStringList> linesOf(const std::vector<QStringList>& cells, qsizetype first,
                                 qsizetype count) {
    std::vector<QStringList> part;
    for (const QStringList& cell : cells)
        part.push_back(cell.mid(first, count));
    return part;
}

} // namespace

QDate reportFirstDay(const CycleSettings& settings) {
    return firstDayOfMonth(settings.MDate.date());
}

QDate reportLastDay(const CycleSettings& settings) {
    return reportFirstDay(settings).addMonths(ReportLayout::MonthCount).addDays(-1);
}

ReportJournal reportJournal(Journal& journal, const QList<QDate>& starts,
                            const CycleSettings& settings, QDate today) {
    ReportJournal shown;
    try {
        if (const Journal::Status& status = journal.open();
            status.access == Journal::Access::Unavailable) {
            shown.unavailable = status.reason;
            return shown;
        }
        for (JournalCycle& cycle : journalCycles(journal, starts, today, reportFirstDay(settings),
                                                 reportLastDay(settings))) {
            if (!cycle.days.isEmpty())
                shown.cycles.append(std::move(cycle));
        }
    } catch (const Error& error) {
        shown.cycles.clear();
        shown.unavailable = error.text();
    }
    return shown;
}

JournalPages::JournalPages(const ReportJournal& journal, const ReportCanvas& canvas,
                           const ReportLayout& layout, const QLocale& locale)
    : m_journal(journal)
    , m_locale(locale) {
    Planner plan(canvas, layout);
    if (!journal.unavailable.isEmpty()) {
        plan.newPage();
        plan.place({Piece::Kind::Unavailable, 0},
                   HeadingHeight + plan.textHeight(unavailableText(journal.unavailable), RiseFont));
    }
    const std::array<QString, 7> titles = columnTitles();
    for (qsizetype k = 0; k < journal.cycles.size(); ++k) {
        const JournalCycle& cycle = journal.cycles.at(k);
        plan.newPage();
        plan.place({Piece::Kind::Heading, k}, HeadingHeight);
        plan.place({Piece::Kind::Chart, k}, ChartHeight);
        plan.skip(GapAfterChart);
        plan.place({Piece::Kind::Rise, k},
                   plan.textHeight(temperatureRiseText(cycle.rise, locale), RiseFont));
        plan.skip(GapAfterRise);

        const std::vector<QStringList> header = plan.cells(titles, HeaderFont);
        const qreal headerHeight = plan.rowHeight(lineCount(header));
        plan.place({Piece::Kind::TableHeader, k, {}, header}, headerHeight);
        for (auto day = cycle.days.constBegin(); day != cycle.days.constEnd(); ++day) {
            const std::vector<QStringList> cells =
                plan.cells(cellTexts(cycle, day.key(), *day, locale), TableFont);
            const qsizetype lines = lineCount(cells);
            // A row taller than a whole page goes on line by line; any other moves whole.
            if (plan.rowHeight(lines) > plan.room() &&
                plan.rowHeight(lines) <= plan.bodyHeight() - headerHeight) {
                plan.newPage();
                plan.place({Piece::Kind::TableHeader, k, {}, header}, headerHeight);
            }
            qsizetype first = 0;
            while (first < lines) {
                qsizetype fit = 0;
                while (first + fit < lines && plan.rowHeight(fit + 1) <= plan.room())
                    ++fit;
                if (fit == 0) {
                    plan.newPage();
                    plan.place({Piece::Kind::TableHeader, k, {}, header}, headerHeight);
                    continue;
                }
                plan.place({Piece::Kind::Row, k, {}, linesOf(cells, first, fit)},
                           plan.rowHeight(fit));
                first += fit;
            }
        }
        plan.skip(GapBetweenCycles);
    }
    m_pages = std::move(plan.pages);
}

void JournalPages::draw(ReportCanvas& canvas, int page) const {
    for (const Piece& piece : m_pages.at(std::size_t(page))) {
        switch (piece.kind) {
        case Piece::Kind::Unavailable:
            canvas.text(piece.rect, Qt::AlignLeft | Qt::AlignTop, ReportText::tr("Journal"),
                        font(11, true), Text);
            canvas.text(piece.rect.adjusted(0, HeadingHeight, 0, 0),
                        Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                        unavailableText(m_journal.unavailable), RiseFont, Text);
            break;
        case Piece::Kind::Heading:
            canvas.text(piece.rect, Qt::AlignLeft | Qt::AlignTop,
                        cycleHeading(m_journal.cycles.at(piece.cycle), m_locale), font(11, true),
                        Text);
            break;
        case Piece::Kind::Chart:
            drawJournalChart(canvas, piece.rect, m_journal.cycles.at(piece.cycle), m_locale);
            break;
        case Piece::Kind::Rise:
            canvas.text(piece.rect, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                        temperatureRiseText(m_journal.cycles.at(piece.cycle).rise, m_locale),
                        RiseFont, Text);
            break;
        case Piece::Kind::TableHeader:
        case Piece::Kind::Row: {
            const bool header = piece.kind == Piece::Kind::TableHeader;
            const QFont& cellFont = header ? HeaderFont : TableFont;
            const qreal lineHeight = canvas.lineHeight(cellFont);
            for (int k = 0; k < int(piece.cells.size()); ++k) {
                const QRectF cell = column(piece.rect, k).adjusted(0, CellPadding, 0, 0);
                for (qsizetype line = 0; line < piece.cells[std::size_t(k)].size(); ++line)
                    canvas.text(QRectF(cell.left(), cell.top() + qreal(line) * lineHeight,
                                       cell.width(), lineHeight),
                                Qt::AlignLeft | Qt::AlignVCenter,
                                piece.cells[std::size_t(k)].at(line), cellFont, Text);
            }
            canvas.line(piece.rect.bottomLeft(), piece.rect.bottomRight(),
                        header ? QuietText : GridLine, header ? 0.75 : 0.5);
            break;
        }
        }
    }
}
