#include "engine/cycle_settings.h"
#include "engine/cycle_timeline.h"
#include "engine/date_text.h"
#include "engine/disclaimer.h"
#include "engine/prognosis_events.h"
#include "engine/prognosis_list.h"
#include "report/page_size.h"
#include "report/prognosis_report.h"
#include "report/report_layout.h"
#include "tests/engine/loaded_settings.h"
#include "tests/support/qt_printers.h"
#include "tests/support/scoped_environment.h"
#include "tests/support/scoped_locale.h"
#include "tests/support/tool_run.h"

#include <gtest/gtest.h>
#include <optional>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

struct ReportCase {
    const char* name;
    Loaded values;
    const char* locale;

    CycleSettings settings() const { return toSettings(values); }
    friend void PrintTo(const ReportCase& c, std::ostream* os) { *os << c.name; }
};

QString days(int count) {
    return QString::number(count) + (count == 1 ? u" day"_s : u" days"_s);
}

// Builds the case's report under its locale and keeps it in a scratch folder.
class PrognosisReportTest : public ::testing::TestWithParam<ReportCase> {
protected:
    PrognosisReportTest()
        : m_locale(QLocale(QString::fromLatin1(GetParam().locale))) {
        m_timeline.rebuild(GetParam().settings());
        QFile file(pdfPath());
        file.open(QIODevice::WriteOnly);
        file.write(prognosisReport(GetParam().settings(), m_timeline, GetParam().values.MDate));
    }

    QString pdfPath() const { return m_dir.filePath(u"report.pdf"_s); }
    const CycleTimeline& timeline() const { return m_timeline; }
    ReportLayout layout() const {
        return ReportLayout(reportPageSize(QLocale()).size(QPageSize::Point));
    }

    // The text of each page, as pdftotext reads it in reading order.
    std::vector<QStringList> pageTexts() const {
        const ToolRun run = runTool(u"pdftotext"_s, {u"-enc"_s, u"UTF-8"_s, pdfPath(), u"-"_s});
        EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
        std::vector<QStringList> pages;
        for (const QString& page : QString::fromUtf8(run.output).split(u'\f')) {
            if (page.trimmed().isEmpty())
                continue;
            QStringList lines = page.split(u'\n');
            lines.removeAll(QString());
            pages.push_back(lines);
        }
        return pages;
    }

    // The words of the first page with their boxes, in points.
    std::vector<std::pair<QString, QRectF>> firstPageWords() const {
        const ToolRun run = runTool(
            u"pdftotext"_s, {u"-bbox"_s, u"-f"_s, u"1"_s, u"-l"_s, u"1"_s, pdfPath(), u"-"_s});
        EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
        static const QRegularExpression word(
            uR"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"_s);
        std::vector<std::pair<QString, QRectF>> words;
        for (QRegularExpressionMatchIterator it = word.globalMatch(QString::fromUtf8(run.output));
             it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            words.emplace_back(m.captured(5),
                               QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                                      QPointF(m.captured(3).toDouble(), m.captured(4).toDouble())));
        }
        return words;
    }

    // The first page at `dotsPerInch`.
    QImage firstPage(int dotsPerInch) const {
        const QString prefix = m_dir.filePath(u"page"_s);
        const ToolRun run =
            runTool(u"pdftoppm"_s, {u"-r"_s, QString::number(dotsPerInch), u"-f"_s, u"1"_s, u"-l"_s,
                                    u"1"_s, u"-png"_s, u"-singlefile"_s, pdfPath(), prefix});
        EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
        return QImage(prefix + u".png"_s);
    }

private:
    ScopedLocale m_locale;
    CycleTimeline m_timeline;
    QTemporaryDir m_dir;
};

TEST_P(PrognosisReportTest, TextHoldsTheTitleEveryListLineAndTheDisclaimerOnEveryPage) {
    if (!hasTool(u"pdftotext"_s))
        GTEST_SKIP() << "pdftotext (Debian: poppler-utils) is missing";
    const ReportCase& c = GetParam();
    const std::vector<QStringList> pages = pageTexts();
    ASSERT_FALSE(pages.empty());

    const QString firstPage = pages.front().join(u' ');
    EXPECT_TRUE(firstPage.contains(u"Cycle prognosis from "_s + shortDateText(c.values.MDate)))
        << firstPage.toStdString();
    for (const QString& fact : {u"Menstruation "_s + days(c.values.MensesLength),
                                u"Cycle "_s + days(c.values.CycleLength),
                                u"Luteal phase "_s + days(c.values.LutealLength)})
        EXPECT_TRUE(firstPage.contains(fact)) << fact.toStdString();
    // Exported on the day itself: the first expected ovulation and menstruation stand out
    // beside the settings.
    for (const auto& [kind, name] :
         {std::pair{PrognosisEventKind::Ovulation, u"Expected ovulation "_s},
          std::pair{PrognosisEventKind::Menstruation, u"Expected menstruation "_s}}) {
        for (const PrognosisEvent& event : prognosisEvents(timeline())) {
            if (event.kind == kind) {
                EXPECT_TRUE(firstPage.contains(name + shortDateText(event.first)))
                    << name.toStdString();
                break;
            }
        }
    }
    const QDate first = firstDayOfMonth(c.values.MDate);
    for (int month = 0; month < ReportLayout::MonthCount; ++month)
        EXPECT_TRUE(pages.front().contains(MonthYearText(first.addMonths(month)))) << month;

    // Every list line whole, in the list's order, across the page breaks.
    QStringList text;
    for (const QStringList& page : pages)
        text << page;
    qsizetype found = 0;
    for (const QString& line : BuildPrognosisList(timeline())) {
        found = text.indexOf(line, found);
        ASSERT_GE(found, 0) << "missing or out of order: " << line.toStdString();
    }

    for (std::size_t page = 0; page < pages.size(); ++page) {
        const QString words = pages[page].join(u' ').simplified();
        EXPECT_TRUE(words.contains(calendarMethodWarning())) << "page " << page + 1;
        EXPECT_TRUE(words.contains(folkBeliefNote())) << "page " << page + 1;
        EXPECT_TRUE(words.contains(u"Page %1 of %2"_s.arg(page + 1).arg(pages.size())));
    }
}

TEST_P(PrognosisReportTest, GridsShowTheLocalesDayNamesSundayFirstAndEachDayInItsCell) {
    if (!hasTool(u"pdftotext"_s))
        GTEST_SKIP() << "pdftotext (Debian: poppler-utils) is missing";
    const auto words = firstPageWords();
    const auto textIn = [&words](const QRectF& box) {
        QStringList found;
        for (const auto& [text, rect] : words) {
            if (box.contains(rect.center()))
                found << text;
        }
        return found.join(u' ');
    };
    const QLocale locale;
    const QDate first = firstDayOfMonth(GetParam().values.MDate);
    for (int month = 0; month < ReportLayout::MonthCount; ++month) {
        for (int column = 0; column < 7; ++column) {
            EXPECT_EQ(textIn(layout().weekdayHeader(month, column)),
                      locale.standaloneDayName(column == 0 ? 7 : column, QLocale::ShortFormat))
                << "month " << month << ", column " << column;
        }
        const QDate shown = first.addMonths(month);
        for (QDate day = shown; day.month() == shown.month(); day = day.addDays(1)) {
            EXPECT_EQ(textIn(layout().dayCell(month, day)), QString::number(day.day()))
                << day.toString(Qt::ISODate).toStdString();
        }
    }
}

// A day of the grids and the colour its cell must show.
struct Probe {
    int month;
    QDate day;
    QColor colour;
};

const QColor Red(255, 0, 0);
const QColor Green(0, 128, 0);
const QColor White(255, 255, 255);

// The first and last marked day of each group within the three months, and a day
// without a mark, chosen from the day codes.
std::vector<Probe> probes(const CycleTimeline& timeline) {
    const QDate first = firstDayOfMonth(timeline.DayDates[timeline.MDateIndex()]);
    const QDate end = first.addMonths(ReportLayout::MonthCount);
    std::vector<Probe> probes;
    const auto monthOf = [&first](QDate day) {
        return (day.year() - first.year()) * 12 + day.month() - first.month();
    };
    for (const auto& [group, colour] :
         {std::pair{MarkGroup::Menstruation, Red}, std::pair{MarkGroup::FertileDays, Green}}) {
        std::optional<QDate> earliest;
        std::optional<QDate> latest;
        for (int k = timeline.MDateIndex(); k <= CycleTimeline::LastIndex; ++k) {
            const QDate day = timeline.DayDates[k];
            if (day < end && isInGroup(timeline.DayCodes[k], group)) {
                earliest = earliest.value_or(day);
                latest = day;
            }
        }
        if (earliest) {
            probes.push_back({monthOf(*earliest), *earliest, colour});
            probes.push_back({monthOf(*latest), *latest, colour});
        }
    }
    for (int k = timeline.MDateIndex(); k <= CycleTimeline::LastIndex; ++k) {
        if (timeline.DayCodes[k] == DayCode::NoCode) {
            probes.push_back({monthOf(timeline.DayDates[k]), timeline.DayDates[k], White});
            break;
        }
    }
    return probes;
}

TEST_P(PrognosisReportTest, MarkedCellsShowTheCalendarsColoursWhereTheLayoutPutsThem) {
    if (!hasTool(u"pdftoppm"_s))
        GTEST_SKIP() << "pdftoppm (Debian: poppler-utils) is missing";
    constexpr int Dpi = 144;
    constexpr qreal PixelsPerPoint = Dpi / 72.0;
    const QImage page = firstPage(Dpi);
    ASSERT_FALSE(page.isNull());
    // The paper is the locale's.
    EXPECT_EQ(page.size(), (layout().pageSize() * PixelsPerPoint).toSize());

    const std::vector<Probe> checks = probes(timeline());
    ASSERT_GE(checks.size(), 3u);
    for (const Probe& probe : checks) {
        // Left of the centred day number.
        const QRectF cell = layout().dayCell(probe.month, probe.day);
        const QPoint pixel(
            (QPointF(cell.left() + cell.width() * 0.15, cell.center().y()) * PixelsPerPoint)
                .toPoint());
        EXPECT_EQ(page.pixelColor(pixel), probe.colour)
            << probe.day.toString(Qt::ISODate).toStdString() << " at " << pixel.x() << ","
            << pixel.y();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PrognosisReportTest,
    ::testing::Values(
        ReportCase{"ConceiveSundayMonthLetter", {QDate(2010, 8, 10), 28, 14, 5, true}, "en_US"},
        ReportCase{"AvoidMondayMonthA4", {QDate(2010, 3, 1), 28, 14, 1, false}, "de_DE"},
        ReportCase{"ShortestCycleA4", {QDate(2010, 11, 30), 10, 5, 2, true}, "en_GB"},
        ReportCase{
            "LongestCycleLetterAcrossTheYear", {QDate(2010, 12, 31), 56, 28, 10, false}, "es_MX"}),
    [](const auto& info) { return std::string(info.param.name); });

struct TodayCase {
    const char* name;
    QDate today;
    const char* ovulation;
    const char* menstruation;

    friend void PrintTo(const TodayCase& c, std::ostream* os) { *os << c.name; }
};

class PrognosisReportTodayTest : public ::testing::TestWithParam<TodayCase> {};

// From 1 March 2010 with the defaults: ovulations on 15 March, 12 April and 10 May,
// menstruations due on 29 March, 26 April and 24 May; the prognosis ends on 5 June.
TEST_P(PrognosisReportTodayTest, NamesTheNextOvulationAndMenstruationFromToday) {
    if (!hasTool(u"pdftotext"_s))
        GTEST_SKIP() << "pdftotext (Debian: poppler-utils) is missing";
    const TodayCase& c = GetParam();
    const ScopedLocale locale(QLocale(u"en_US"_s));
    const CycleSettings settings = toSettings({QDate(2010, 3, 1), 28, 14, 1, false});
    CycleTimeline timeline;
    timeline.rebuild(settings);
    const QTemporaryDir dir;
    const QString path = dir.filePath(u"report.pdf"_s);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(prognosisReport(settings, timeline, c.today));
    file.close();

    const ToolRun run = runTool(
        u"pdftotext"_s, {u"-enc"_s, u"UTF-8"_s, u"-f"_s, u"1"_s, u"-l"_s, u"1"_s, path, u"-"_s});
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    const QString text = QString::fromUtf8(run.output).simplified();
    EXPECT_TRUE(text.contains(u"Expected ovulation "_s + QString::fromLatin1(c.ovulation)))
        << text.toStdString();
    EXPECT_TRUE(text.contains(u"Expected menstruation "_s + QString::fromLatin1(c.menstruation)))
        << text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Days, PrognosisReportTodayTest,
    ::testing::Values(
        TodayCase{"TheLastMenstruation", QDate(2010, 3, 1), "3/15/2010", "3/29/2010"},
        TodayCase{"AnOvulationDay", QDate(2010, 3, 15), "3/15/2010", "3/29/2010"},
        TodayCase{"PastTheFirstOvulation", QDate(2010, 3, 27), "4/12/2010", "3/29/2010"},
        TodayCase{"PastTheFirstMenstruation", QDate(2010, 3, 30), "4/12/2010", "4/26/2010"},
        TodayCase{"PastEveryOne", QDate(2010, 5, 25), "not within the prognosis",
                  "not within the prognosis"}),
    [](const auto& info) { return std::string(info.param.name); });

struct PaperSizeCase {
    const char* paperSize;
    const char* locale; // one whose own paper is the other
    QPageSize::PageSizeId paper;

    friend void PrintTo(const PaperSizeCase& c, std::ostream* os) { *os << c.paperSize; }
};

class PrognosisReportPaperTest : public ::testing::TestWithParam<PaperSizeCase> {};

// The report is drawn on the paper PAPERSIZE names, not on the locale's.
TEST_P(PrognosisReportPaperTest, IsOnThePaperTheEnvironmentNames) {
    if (!hasTool(u"pdfinfo"_s))
        GTEST_SKIP() << "pdfinfo (Debian: poppler-utils) is missing";
    const PaperSizeCase& c = GetParam();
    const ScopedEnvironment paperSize("PAPERSIZE", c.paperSize);
    const ScopedLocale locale(QLocale(QString::fromLatin1(c.locale)));
    const CycleSettings settings = toSettings({QDate(2010, 3, 1), 28, 14, 1, false});
    CycleTimeline timeline;
    timeline.rebuild(settings);
    const QTemporaryDir dir;
    const QString path = dir.filePath(u"report.pdf"_s);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(prognosisReport(settings, timeline, QDate(2010, 3, 1)));
    file.close();

    const ToolRun run = runTool(u"pdfinfo"_s, {path});
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    const QRegularExpressionMatch size =
        QRegularExpression(u"Page size: +([0-9.]+) x ([0-9.]+) pts"_s)
            .match(QString::fromUtf8(run.output));
    ASSERT_TRUE(size.hasMatch()) << run.output.toStdString();
    const QSize expected = QPageSize(c.paper).sizePoints();
    EXPECT_EQ(qRound(size.captured(1).toDouble()), expected.width());
    EXPECT_EQ(qRound(size.captured(2).toDouble()), expected.height());
}

INSTANTIATE_TEST_SUITE_P(Papers, PrognosisReportPaperTest,
                         ::testing::Values(PaperSizeCase{"letter", "de_DE", QPageSize::Letter},
                                           PaperSizeCase{"a4", "en_US", QPageSize::A4}),
                         [](const auto& info) { return std::string(info.param.paperSize); });

} // namespace
