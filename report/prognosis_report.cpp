#include "report/prognosis_report.h"

#include "engine/atomic_file.h"
#include "engine/cycle_settings.h"
#include "engine/cycle_timeline.h"
#include "engine/date_text.h"
#include "engine/disclaimer.h"
#include "engine/error.h"
#include "engine/mark_group.h"
#include "engine/prognosis_events.h"
#include "engine/prognosis_list.h"
#include "report/journal_pages.h"
#include "report/month_grids.h"
#include "report/page_size.h"
#include "report/report_canvas.h"
#include "report/report_layout.h"
#include "report/report_style.h"
#include "report/report_text.h"

#include <algorithm>
#include <optional>
#include <QBuffer>
#include <QPdfWriter>

using namespace Qt::StringLiterals;

using namespace report_style;

namespace {

constexpr int Resolution = 1200;
constexpr qreal PointsPerInch = 72;
constexpr qreal SwatchSize = 6.5;
constexpr qreal SwatchGap = 6;
constexpr qreal FooterTextGap = 5;
const QString Separator = u"  \u00b7  "_s;

// Also the document's name.
QString titleOf(const CycleSettings& settings) {
    //: %1 is the last menstruation date.
    return ReportText::tr("Cycle prognosis from %1").arg(shortDateText(settings.MDate.date()));
}

QString days(int count) {
    return (count == 1 ? ReportText::tr("%1 day") : ReportText::tr("%1 days"))
        .arg(QString::number(count));
}

QString factsText(const CycleSettings& settings) {
    //: %1 is a length such as 5 days.
    const QString menstruation = ReportText::tr("Menstruation %1").arg(days(settings.MensesLength));
    //: %1 is a length such as 28 days.
    const QString cycle = ReportText::tr("Cycle %1").arg(days(settings.CycleLength));
    //: %1 is a length such as 14 days.
    const QString luteal = ReportText::tr("Luteal phase %1").arg(days(settings.LutealLength));
    const QString goal = settings.GoalConceive ? ReportText::tr("Goal: conceive")
                                               : ReportText::tr("Goal: avoid pregnancy");
    return QStringList{menstruation, cycle, luteal, goal}.join(Separator);
}

// The next ovulation and menstruation from `today` on, the dates a reader looks for first.
QString expectedText(const CycleTimeline& timeline, QDate today) {
    QStringList parts;
    const std::vector<PrognosisEvent> events = prognosisEvents(timeline);
    for (const auto& [kind, name] :
         {std::pair{PrognosisEventKind::Ovulation,
                    //: %1 is a date, or the words "not within the prognosis".
                    QT_TRANSLATE_NOOP("ReportText", "Expected ovulation %1")},
          std::pair{PrognosisEventKind::Menstruation,
                    //: %1 is a date, or the words "not within the prognosis".
                    QT_TRANSLATE_NOOP("ReportText", "Expected menstruation %1")}}) {
        // A binding is captured by a copy of its own: Clang 14 captures no bindings.
        const auto next = std::find_if(events.begin(), events.end(),
                                       [wanted = kind, today](const PrognosisEvent& e) {
                                           return e.kind == wanted && e.first >= today;
                                       });
        parts << ReportText::tr(name).arg(next != events.end()
                                              ? shortDateText(next->first)
                                              : ReportText::tr("not within the prognosis"));
    }
    return parts.join(Separator);
}

// Puts the parts on the pages in their order; each page is closed by its footer.
class ReportPages {
public:
    ReportPages(ReportCanvas& canvas, QPdfWriter& writer, const ReportLayout& layout, QString title,
                int pageCount)
        : m_canvas(canvas)
        , m_writer(writer)
        , m_layout(layout)
        , m_title(std::move(title))
        , m_pageCount(pageCount) {}

    void header(const CycleSettings& settings, const CycleTimeline& timeline, QDate today) {
        m_canvas.text(m_layout.titleRect(), Qt::AlignLeft | Qt::AlignTop, m_title, font(17, true),
                      Text);
        m_canvas.text(m_layout.titleRect(), Qt::AlignRight | Qt::AlignTop, u"Zindara"_s, font(9),
                      QuietText);
        m_canvas.text(m_layout.factsRect(), Qt::AlignLeft | Qt::AlignVCenter, factsText(settings),
                      font(10), Text);
        m_canvas.text(m_layout.expectedRect(), Qt::AlignLeft | Qt::AlignVCenter,
                      expectedText(timeline, today), font(10, true), Text);
    }

    void list(const CycleTimeline& timeline) {
        const QStringList lines = BuildPrognosisList(timeline);
        listHeading();
        for (int line = 0; line < lines.size(); ++line) {
            const ReportLayout::LinePlace place = m_layout.listLine(line);
            if (place.page != m_page) {
                nextPage();
                listHeading();
            }
            listLine(place.rect, lines[line], timeline.codeOfRow(line),
                     weekdayNumber(timeline.dateOfRow(line)) == 1 && line > 0);
        }
    }

    void journal(const JournalPages& pages) {
        for (int page = 0; page < pages.pageCount(); ++page) {
            nextPage();
            pages.draw(m_canvas, page);
        }
    }

    void finish() { footer(); }

private:
    void nextPage() {
        footer();
        m_writer.newPage();
        ++m_page;
    }

    void listHeading() {
        m_canvas.text(m_layout.listHeading(m_page), Qt::AlignLeft | Qt::AlignBottom,
                      m_page == 0 ? ReportText::tr("Prognosis by day")
                                  : ReportText::tr("Prognosis by day, continued"),
                      font(11, true), Text);
    }

    // A rule above each Sunday groups the lines by week, as the grids do.
    void listLine(const QRectF& rect, const QString& text, DayCode code, bool weekStarts) {
        if (weekStarts)
            m_canvas.line(rect.topLeft(), rect.topRight(), GridLine, 0.5);
        if (const std::optional<MarkGroup> group = markGroupOf(code)) {
            m_canvas.fill(
                QRectF(rect.left(), rect.center().y() - SwatchSize / 2, SwatchSize, SwatchSize),
                mark(*group));
        }
        m_canvas.text(rect.adjusted(SwatchSize + SwatchGap, 0, 0, 0),
                      Qt::AlignLeft | Qt::AlignVCenter, text, font(9.5), Text);
    }

    // The disclaimer over the page's full width; below it the title and the page number,
    // for pages that come apart.
    void footer() {
        const QRectF area = m_layout.footerRect();
        m_canvas.line(area.topLeft(), area.topRight(), GridLine, 0.75);
        m_canvas.text(area.adjusted(0, FooterTextGap, 0, 0),
                      Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                      calendarMethodWarning() + u'\n' + folkBeliefNote(), font(8), Text);
        m_canvas.text(area, Qt::AlignLeft | Qt::AlignBottom, m_title, font(7.5), QuietText);
        m_canvas.text(area, Qt::AlignRight | Qt::AlignBottom,
                      ReportText::tr("Page %1 of %2").arg(m_page + 1).arg(m_pageCount), font(7.5),
                      QuietText);
    }

    ReportCanvas& m_canvas;
    QPdfWriter& m_writer;
    const ReportLayout& m_layout;
    QString m_title;
    int m_pageCount;
    int m_page = 0;
};

} // namespace

QByteArray prognosisReport(const CycleSettings& settings, const CycleTimeline& timeline,
                           QDate today) {
    return prognosisReport(settings, timeline, today, ReportJournal{});
}

QByteArray prognosisReport(const CycleSettings& settings, const CycleTimeline& timeline,
                           QDate today, const ReportJournal& journal) {
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    const QPageSize pageSize = reportPageSize(QLocale());
    const ReportLayout layout(pageSize.size(QPageSize::Point));
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(Resolution);
        writer.setPageLayout(QPageLayout(pageSize, QPageLayout::Portrait, QMarginsF()));
        writer.setTitle(titleOf(settings));
        writer.setCreator(u"Zindara"_s);

        QPainter painter;
        if (!painter.begin(&writer))
            throw Error(ReportText::tr("Unable to create the PDF report"));
        ReportCanvas canvas(painter, Resolution / PointsPerInch);
        const JournalPages journalPages(journal, canvas, layout, QLocale());
        ReportPages pages(canvas, writer, layout, titleOf(settings),
                          layout.pageCount(timeline.rowCount()) + journalPages.pageCount());
        pages.header(settings, timeline, today);
        drawMonthGrids(canvas, layout, timeline);
        drawLegend(canvas, layout);
        pages.list(timeline);
        pages.journal(journalPages);
        pages.finish();
        painter.end();
    }
    return pdf;
}

void writePrognosisReport(const QString& path, const CycleSettings& settings,
                          const CycleTimeline& timeline, QDate today) {
    writePrognosisReport(path, settings, timeline, today, ReportJournal{});
}

void writePrognosisReport(const QString& path, const CycleSettings& settings,
                          const CycleTimeline& timeline, QDate today,
                          const ReportJournal& journal) {
    if (!AtomicFile(path).replace(prognosisReport(settings, timeline, today, journal)))
        throw unableToWrite(path);
}
