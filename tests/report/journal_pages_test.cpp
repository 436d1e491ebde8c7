#include "engine/cycle_settings.h"
#include "engine/cycle_timeline.h"
#include "engine/date_text.h"
#include "journal/journal.h"
#include "journal/journal_cycles.h"
#include "journal/temperature.h"
#include "journal/temperature_rise.h"
#include "report/journal_pages.h"
#include "report/page_size.h"
#include "report/prognosis_report.h"
#include "report/report_layout.h"
#include "report/report_style.h"
#include "tests/support/scoped_locale.h"
#include "tests/support/temporary_directory.h"
#include "tests/support/tool_run.h"

#include <gtest/gtest.h>
#include <QImage>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {

const QDate First(2010, 3, 1);

CycleSettings settings() {
    return {DateValue::fromDate(First), 28, 14, 5, false};
}

// Twelve low readings, a disturbed high one among them, then three higher ones: a rise by
// the plain rule on day 15. Bleeding, mucus, pain and notes on some of the days.
QMap<QDate, JournalDay> chartedDays() {
    QMap<QDate, JournalDay> days;
    const int readings[] = {3640, 3645, 3630, 3650, 3635, 3645, 3640, 3700, 3650,
                            3640, 3645, 3650, 3680, 3690, 3700, 3705, 3710, 3700};
    for (int k = 0; k < int(std::size(readings)); ++k) {
        JournalDay day;
        day.temperature = readings[k];
        day.temperatureTime = QTime(6, 30);
        if (k == 7)
            day.disturbance = JournalDay::Disturbance::Alcohol;
        if (k < 4)
            day.bleeding = k == 0 ? JournalDay::Bleeding::Heavy : JournalDay::Bleeding::Light;
        if (k >= 8 && k < 14)
            day.mucus = k < 11 ? JournalDay::Mucus::Creamy : JournalDay::Mucus::ClearStretchy;
        if (k == 1) {
            day.pain = JournalDay::Pain::Moderate;
            day.painPlaces = JournalDay::PainPlace::Cramps | JournalDay::PainPlace::Back;
        }
        day.note = u"entry%1 felt fine after the walk"_s.arg(k + 1);
        days.insert(First.addDays(k), day);
    }
    return days;
}

JournalCycle cycleOf(QMap<QDate, JournalDay> days, QDate last) {
    JournalCycle cycle{First, last, std::move(days), {}};
    cycle.rise = temperatureRise(cycle.days, cycle.first, cycle.last);
    return cycle;
}

struct LocaleCase {
    const char* name;
    const char* locale;
    friend void PrintTo(const LocaleCase& c, std::ostream* os) { *os << c.name; }
};

// Writes reports under the case's locale, its paper and its temperature scale.
class JournalReportTest : public ::testing::TestWithParam<LocaleCase> {
protected:
    JournalReportTest()
        : m_locale(QLocale(QString::fromLatin1(GetParam().locale))) {
        m_timeline.rebuild(settings());
    }

    void SetUp() override {
        if (!hasTool(u"pdftotext"_s) || !hasTool(u"pdftoppm"_s))
            GTEST_SKIP() << "pdftotext and pdftoppm (Debian: poppler-utils) are missing";
    }

    QString write(const ReportJournal& journal, const QString& name = u"report.pdf"_s) const {
        m_dir.write(name, prognosisReport(settings(), m_timeline, First.addDays(27), journal));
        return m_dir.filePath(name);
    }

    // The pages' texts; `layout` keeps pdftotext's columns on their lines.
    static QStringList pages(const QString& pdf, bool layout = false) {
        QStringList arguments{u"-enc"_s, u"UTF-8"_s, pdf, u"-"_s};
        if (layout)
            arguments.prepend(u"-layout"_s);
        const ToolRun run = runTool(u"pdftotext"_s, arguments);
        EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
        QStringList pages = QString::fromUtf8(run.output).split(u'\f');
        if (!pages.isEmpty() && pages.constLast().trimmed().isEmpty())
            pages.removeLast();
        return pages;
    }

    int prognosisPages() const {
        return ReportLayout(reportPageSize(QLocale()).size(QPageSize::Point))
            .pageCount(m_timeline.rowCount());
    }

    const CycleTimeline& timeline() const { return m_timeline; }
    const TemporaryDirectory& dir() const { return m_dir; }

private:
    ScopedLocale m_locale;
    CycleTimeline m_timeline;
    TemporaryDirectory m_dir;
};

TEST_P(JournalReportTest, TableHoldsEveryJournalDayAndTheRiseSentenceFollowsTheChart) {
    const JournalCycle cycle = cycleOf(chartedDays(), First.addDays(27));
    ASSERT_TRUE(cycle.rise.isConfirmed());
    const QString pdf = write({{cycle}, {}});

    const QStringList text = pages(pdf);
    ASSERT_EQ(text.size(), prognosisPages() + 1);
    for (int page = 0; page < text.size(); ++page)
        EXPECT_TRUE(text[page].contains(u"Page %1 of %2"_s.arg(page + 1).arg(text.size()))) << page;
    const QString journalPage = text.constLast().simplified();
    EXPECT_TRUE(journalPage.contains(temperatureRiseText(cycle.rise, QLocale()).simplified()))
        << journalPage.toStdString();

    // Each row on a line of its own: its date and day, its reading, its note's first word.
    const QStringList lines = pages(pdf, true).constLast().split(u'\n');
    const TemperatureScale scale = temperatureScaleOf(QLocale());
    for (auto day = cycle.days.constBegin(); day != cycle.days.constEnd(); ++day) {
        const QString date = shortDateText(day.key());
        const QString reading = temperatureNumber(*day->temperature, scale, QLocale());
        const QString word = day->note.section(u' ', 0, 0);
        EXPECT_TRUE(std::ranges::any_of(lines, [&](const QString& line) {
            return line.contains(date) && line.contains(reading) && line.contains(word);
        })) << date.toStdString();
    }
    EXPECT_TRUE(journalPage.contains(u"disturbed: alcohol"_s));
    EXPECT_TRUE(journalPage.contains(u"moderate: cramps, back"_s));
}

TEST_P(JournalReportTest, ChartDrawsTheTemperatureLineBetweenTheHeadingAndTheTable) {
    const QString pdf = write({{cycleOf(chartedDays(), First.addDays(27))}, {}});
    const int page = prognosisPages() + 1;
    const QString number = QString::number(page);
    constexpr int Dpi = 144;
    const ToolRun picture =
        runTool(u"pdftoppm"_s, {u"-r"_s, QString::number(Dpi), u"-f"_s, number, u"-l"_s, number,
                                u"-png"_s, u"-singlefile"_s, pdf, dir().filePath(u"page"_s)});
    ASSERT_EQ(picture.exitCode, 0) << picture.errors.toStdString();
    const QImage image(dir().filePath(u"page.png"_s));
    ASSERT_FALSE(image.isNull());

    // Where the heading ends and the table's header starts, from the words' boxes.
    const ToolRun boxes =
        runTool(u"pdftotext"_s, {u"-bbox"_s, u"-f"_s, number, u"-l"_s, number, pdf, u"-"_s});
    ASSERT_EQ(boxes.exitCode, 0);
    const auto wordBox = [&](const QString& word) {
        static const QRegularExpression box(
            uR"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"_s);
        for (QRegularExpressionMatchIterator it = box.globalMatch(QString::fromUtf8(boxes.output));
             it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            if (m.captured(5) == word)
                return QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                              QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()));
        }
        return QRectF();
    };
    const QRectF heading = wordBox(u"Journal:"_s);
    const QRectF tableHeader = wordBox(u"Note"_s);
    ASSERT_TRUE(heading.isValid() && tableHeader.isValid());

    QRect line;
    int pixels = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) == report_style::TemperatureLine) {
                line |= QRect(x, y, 1, 1);
                ++pixels;
            }
        }
    }
    constexpr qreal PixelsPerPoint = Dpi / 72.0;
    EXPECT_GT(pixels, 100);
    EXPECT_GT(line.top(), heading.bottom() * PixelsPerPoint);
    EXPECT_LT(line.bottom(), tableHeader.top() * PixelsPerPoint);
    // Eighteen readings of a 28-day cycle reach past the middle of the page.
    EXPECT_GT(line.width(), image.width() / 3);
}

// A long journal: each row whole on one page, the header again on every page, and a
// note longer than a page goes on over the next without losing a word.
TEST_P(JournalReportTest, ALongJournalBreaksBetweenRowsAndKeepsEveryWord) {
    QMap<QDate, JournalDay> days;
    const QDate last = First.addDays(59);
    for (QDate date = First; date <= last; date = date.addDays(1)) {
        JournalDay day;
        QStringList words;
        for (int k = 0; k < 4 + date.day() % 30; ++k)
            words << u"d%1w%2"_s.arg(First.daysTo(date)).arg(k);
        day.note = words.join(u' ');
        days.insert(date, day);
    }
    QStringList longest;
    for (int k = 0; longest.join(u' ').size() < JournalDay::NoteLimit - 10; ++k)
        longest << u"longw%1"_s.arg(k);
    days[last].note = longest.join(u' ');
    const QString pdf = write({{cycleOf(days, last)}, {}});

    QStringList journal = pages(pdf).mid(prognosisPages());
    ASSERT_GE(journal.size(), 3);
    for (const QString& page : journal)
        EXPECT_TRUE(page.contains(u"Note"_s) && page.contains(u"Bleeding"_s));
    static const QRegularExpression space(u"\\s+"_s);
    std::vector<QStringList> words;
    for (const QString& page : journal)
        words.push_back(page.split(space, Qt::SkipEmptyParts));
    for (auto day = days.constBegin(); day != std::prev(days.constEnd()); ++day) {
        const QStringList note = day->note.split(u' ');
        const auto page = std::ranges::find_if(
            words, [&](const QStringList& onPage) { return onPage.contains(note.constFirst()); });
        ASSERT_NE(page, words.end()) << note.constFirst().toStdString();
        for (const QString& word : note)
            EXPECT_TRUE(page->contains(word)) << word.toStdString();
    }
    QStringList all;
    for (const QStringList& onPage : words)
        all += onPage;
    qsizetype at = 0;
    for (const QString& word : longest) {
        at = all.indexOf(word, at);
        ASSERT_GE(at, 0) << word.toStdString();
    }
}

// A journal with nothing in the report's months, missing or empty, leaves the report as
// it was; one that cannot be read says so on a page of its own.
TEST_P(JournalReportTest, AJournalWithoutEntriesInTheMonthsAddsNoPage) {
    const QStringList before = pages(write({}, u"before.pdf"_s));

    Journal missing(dir().filePath(u"none.db"_s));
    Journal outside(dir().filePath(u"outside.db"_s));
    JournalDay day;
    day.temperature = 3650;
    outside.save(QDate(2010, 1, 10), day);
    const QList<QDate> starts{QDate(2010, 1, 1), First};
    for (Journal* journal : {&missing, &outside}) {
        const ReportJournal shown = reportJournal(*journal, starts, settings(), First.addDays(27));
        EXPECT_TRUE(shown.cycles.isEmpty());
        EXPECT_TRUE(shown.unavailable.isEmpty());
        EXPECT_EQ(pages(write(shown, u"after.pdf"_s)), before) << journal->path().toStdString();
    }
}

TEST_P(JournalReportTest, AnUnreadableJournalIsSaidInTheReport) {
    dir().write(u"damaged.db"_s, "no database");
    Journal damaged(dir().filePath(u"damaged.db"_s));
    const ReportJournal shown = reportJournal(damaged, {First}, settings(), First.addDays(27));
    ASSERT_FALSE(shown.unavailable.isEmpty());

    const QStringList text = pages(write(shown));
    ASSERT_EQ(text.size(), prognosisPages() + 1);
    EXPECT_TRUE(text.constLast().simplified().contains(
        (u"The journal could not be read: "_s + shown.unavailable).simplified()));
}

INSTANTIATE_TEST_SUITE_P(Locales, JournalReportTest,
                         ::testing::Values(LocaleCase{"FahrenheitLetter", "en_US"},
                                           LocaleCase{"CelsiusA4", "de_DE"}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
