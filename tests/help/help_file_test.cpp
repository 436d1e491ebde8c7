/*
 * Reads the compiled help file through Qt's help engine and compares its pages with the program.
 * Topics are looked up by context number and reduced to plain text, which must contain sentences
 * built from the program's own constants and words, so a changed limit or label fails here until
 * the page is updated. Other tests go over the HTML pages of the file and check wording, links and
 * titles. The engine is opened once for the suite and shared by the tests, which only read from
 * it.
 */
#include "engine/cycle_settings.h"
#include "engine/cycle_timeline.h"
#include "engine/menstruation_reminder.h"
#include "export_dialog/export_target.h"
#include "journal/journal_words.h"
#include "journal/period_start.h"
#include "journal/temperature.h"
#include "journal/temperature_rise.h"
#include "services/help_topic.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <QHelpEngineCore>
#include <QHelpFilterEngine>
#include <QHelpLink>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>

using namespace Qt::StringLiterals;

namespace {

// The compiled help file as the build placed it beside the program, read through a help
// collection of the test's own.
class HelpFileTest : public ::testing::Test {
protected:
    // Runs once before the first test of the suite, as registering the file for each test would
    // repeat the same work. A failing ASSERT here is reported against the suite.
    static void SetUpTestSuite() {
        directory = new QTemporaryDir;
        engine = new QHelpEngineCore(directory->filePath(u"test.qhc"_s));
        // Registering documentation writes to the collection file, so the engine must not be
        // read-only.
        engine->setReadOnly(false);
        // The index test at the end gets its keywords from the filter engine.
        engine->setUsesFilterEngine(true);
        ASSERT_TRUE(engine->setupData()) << engine->error().toStdString();
        ASSERT_TRUE(engine->registerDocumentation(QString::fromUtf8(ZINDARA_HELP_FILE)))
            << engine->error().toStdString();
    }
    static void TearDownTestSuite() {
        // The engine goes first because its collection file lies in the temporary directory, which
        // is removed with `directory`.
        delete engine;
        delete directory;
    }

    static QList<QHelpLink> topic(HelpTopicId topic) { return pagesOfNumber(contextNumber(topic)); }
    // Pages are found by an identifier made from the context number: 5 becomes "topic-5". A number
    // without a page gives an empty list.
    static QList<QHelpLink> pagesOfNumber(qint32 number) {
        return engine->documentsForIdentifier(u"topic-%1"_s.arg(number));
    }
    static QString pageText(const QUrl& page) {
        QTextDocument document;
        // Going through a text document drops the markup, and simplified() turns line breaks and
        // runs of spaces into single spaces. Sentences can then be searched for however the HTML
        // source wraps them. A page that is not found yields empty text, so searches in it fail.
        document.setHtml(QString::fromUtf8(engine->fileData(page)));
        return document.toPlainText().simplified();
    }

    static inline QTemporaryDir* directory = nullptr;
    static inline QHelpEngineCore* engine = nullptr;
};

struct TopicCase {
    HelpTopicId topic;
    const char* page;
    const char* title;
};

TEST_F(HelpFileTest, MapsEveryTopicOfTheProgramToItsOwnPage) {
    const TopicCase cases[] = {
        {HelpTopicId::QuickStart, "quick_start.html", "Quick start"},
        {HelpTopicId::PrognosisList, "prognosis_list.html", "The prognosis list"},
        {HelpTopicId::Calendar, "calendar.html", "The calendar"},
        {HelpTopicId::ListLine, "list_line.html", "Reading a line of the list"},
        {HelpTopicId::SettingsDialog, "settings.html", "The cycle settings"},
        {HelpTopicId::Mascot, "mascot.html", "The mascot"},
        {HelpTopicId::AboutProgram, "about.html", "More about Zindara"},
        {HelpTopicId::Disclaimer, "disclaimer.html", "Disclaimer"},
        {HelpTopicId::Export, "export.html", "Exporting the prognosis"},
        {HelpTopicId::History, "history.html", "The history of your periods"},
        {HelpTopicId::Journal, "journal.html", "The day journal"},
        {HelpTopicId::CycleChart, "cycle_chart.html", "The cycle chart"},
    };
    for (const TopicCase& c : cases) {
        SCOPED_TRACE(contextNumber(c.topic));
        const QList<QHelpLink> links = topic(c.topic);
        // Exactly one page per topic: two pages claiming the same number would make it unclear
        // which one opens. The ASSERT also protects links[0] below.
        ASSERT_EQ(links.size(), 1);
        EXPECT_EQ(links[0].url.fileName(), QString::fromUtf8(c.page));
        EXPECT_EQ(links[0].title, QString::fromUtf8(c.title));
        // More than 200 characters of plain text, so a page with little but its title does not
        // count.
        EXPECT_GT(pageText(links[0].url).size(), 200) << "a page with real content";
    }
}

TEST_F(HelpFileTest, LeavesTheUnusedTopicsUnmapped) {
    // Numbers that must stay without a page, so that a page given one of them by mistake is
    // noticed.
    for (qint32 unused : {5, 6, 14, -1}) {
        SCOPED_TRACE(unused);
        EXPECT_TRUE(pagesOfNumber(unused).isEmpty());
    }
}

TEST_F(HelpFileTest, DisclaimerSaysPlainlyWhatTheCalendarCannotDo) {
    // value(0) gives an empty link when the topic has no page. The text is then empty and the
    // expectations fail, where links[0] would be out of range.
    const QString text = pageText(topic(HelpTopicId::Disclaimer).value(0).url);

    EXPECT_TRUE(text.contains(u"A calendar method is not a reliable way to avoid pregnancy."_s));
    EXPECT_TRUE(text.contains(
        u"The \"girl\" and \"boy\" tendency is a folk belief without scientific support."_s));
}

TEST_F(HelpFileTest, NoPageCallsADayWithoutPrognosisSafe) {
    const QString space = QHelpEngineCore::namespaceName(QString::fromUtf8(ZINDARA_HELP_FILE));
    // Goes over the HTML pages in the file itself, so a new page is covered without being listed
    // here.
    for (const QUrl& file : engine->files(space, QString(), u"html"_s)) {
        const QString text = pageText(file);
        for (const char* unsafe : {"on which you are not fertile", "not expected to be fertile"})
            EXPECT_FALSE(text.contains(QString::fromUtf8(unsafe)))
                << file.fileName().toStdString() << ": " << unsafe;
    }

    // Where the bare days are described, the prognosis's end is named as well.
    const struct {
        HelpTopicId topic;
        const char* statement;
    } statements[] = {
        {HelpTopicId::Calendar, "After the fourth cycle the prognosis simply stops"},
        {HelpTopicId::Calendar, "They are not computed and not safe."},
        {HelpTopicId::ListLine, "After the fourth cycle the prognosis simply stops"},
        {HelpTopicId::ListLine, "They are not computed and not safe."},
        {HelpTopicId::Disclaimer,
         "So any day can lead to a pregnancy, including one shown as not fertile."},
        {HelpTopicId::Disclaimer, "they are not computed, not safe."},
    };
    for (const auto& s : statements) {
        SCOPED_TRACE(contextNumber(s.topic));
        EXPECT_TRUE(pageText(topic(s.topic).value(0).url).contains(QString::fromUtf8(s.statement)))
            << s.statement;
    }

    // Searched as raw HTML, because the link target is lost in the plain text.
    const QString calendar =
        QString::fromUtf8(engine->fileData(topic(HelpTopicId::Calendar).value(0).url));
    // The lookahead stops the match at the end of the list item, so a disclaimer link in a later
    // item does not count. The dot has to match line breaks too, as an item may run over several
    // lines.
    const QRegularExpression avoid(u"<b>Avoid pregnancy</b>((?!</li>).)*href=\"disclaimer.html\""_s,
                                   QRegularExpression::DotMatchesEverythingOption);
    EXPECT_TRUE(avoid.match(calendar).hasMatch())
        << "the goal to avoid pregnancy names the disclaimer";
}

TEST_F(HelpFileTest, TheListPageGivesTheListsLengthAsTheProgramBuildsIt) {
    // Every weekday and month length comes round within a few years.
    CycleSettings settings{DateValue(), 28, 14, 5, true};
    CycleTimeline timeline;
    // The two start at opposite ends, so the loop narrows them to the smallest and largest row
    // count it meets.
    int shortest = CycleTimeline::LastIndex;
    int longest = 0;
    // Rebuilds the list for each day from 2024 to 2031, 2922 start dates with two leap days among
    // them. Only the date changes between rounds; the other settings stay as given above.
    for (QDate day(2024, 1, 1); day < QDate(2032, 1, 1); day = day.addDays(1)) {
        settings.MDate = DateValue::fromDate(day);
        timeline.rebuild(settings);
        shortest = std::min(shortest, timeline.rowCount());
        longest = std::max(longest, timeline.rowCount());
    }

    const QString text = pageText(topic(HelpTopicId::PrognosisList).value(0).url);
    // The page has to quote both ends of the range just found, so a change in how the list is
    // built shows up here.
    EXPECT_TRUE(text.contains(u"%1 to %2 days in all"_s.arg(shortest).arg(longest)))
        << shortest << " to " << longest;
}

TEST_F(HelpFileTest, TheExportPageNamesTheChoicesAsTheProgramOffersThem) {
    const QString text = pageText(topic(HelpTopicId::Export).value(0).url);

    // Starts from the file type filters that the program offers, so a new export format has to be
    // described on the page.
    QStringList statements = exportFilters();
    // The file name is made by the program for a fixed date, so the example on the page has to
    // follow the naming rule.
    statements << proposedExportName(QDate(2010, 3, 1), ExportFormat::Calendar)
               << u"%1 to %2 days before its first day"_s.arg(MenstruationReminder::MinDaysBefore)
                      .arg(MenstruationReminder::MaxDaysBefore)
               << u"at %1:00 in the morning"_s.arg(MenstruationReminder::HourOfDay, 2, 10,
                                                   QChar(u'0'))
               << u"cannot delete any"_s;
    // The page spells the default out, so it serves as an index here: 3 would give "three". A
    // default above seven needs more words in this list.
    const char* numbers[] = {"zero", "one", "two", "three", "four", "five", "six", "seven"};
    statements << QString::fromLatin1(numbers[MenstruationReminder::DefaultDaysBefore]) +
                      u" days before unless you choose otherwise"_s;
    for (const QString& statement : statements)
        EXPECT_TRUE(text.contains(statement)) << statement.toStdString();
}

// The words of a choice's `count` values, in their order.
template <typename Choice> QStringList wordsOf(QString (*text)(Choice), int count) {
    // Casts 0 to count - 1, so the enum's values must run on from 0 without gaps.
    QStringList words;
    for (int value = 0; value < count; ++value)
        words.append(text(static_cast<Choice>(value)));
    return words;
}

// Words as a sentence lists them: "a, b or c", or "a, b, c" with ", " as `last`.
QString listed(QStringList words, const QString& last = u" or "_s) {
    // Needs at least two words: a single one would come out with the separator in front, and an
    // empty list has no last word to take. The list is passed by value, so the caller's copy stays
    // whole.
    const QString final = words.takeLast();
    return words.join(u", "_s) + last + final;
}

TEST_F(HelpFileTest, TheJournalPageNamesTheChoicesAsTheWindowOffersThem) {
    const QString text = pageText(topic(HelpTopicId::Journal).value(0).url);

    using Day = JournalDay;
    // A fixed locale keeps decimal points and thousands separators as the page writes them,
    // whatever the machine's own settings.
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const auto number = [&](int hundredths, TemperatureScale scale) {
        return temperatureNumber(hundredths, scale, english);
    };
    // The counts are written out by hand. A value added at the end of one of these enums is not
    // looked for until its count here is raised, so change both together. The temperature limits
    // come from one pair of constants and are shown in both scales through the program's own
    // formatting.
    const QStringList statements = {
        u"Bleeding: "_s + listed(wordsOf(&bleedingText, 5)) + u"."_s,
        u"Pain: "_s + listed(wordsOf(&painText, 4)) + u", and where: "_s +
            listed({painPlaceText(Day::PainPlace::Cramps), painPlaceText(Day::PainPlace::Headache),
                    painPlaceText(Day::PainPlace::Breasts), painPlaceText(Day::PainPlace::Back)},
                   u", "_s),
        u"Mood: "_s + listed(wordsOf(&moodText, 6)) + u"."_s,
        u"Sex: "_s + listed(wordsOf(&sexText, 3), u", "_s) + u"."_s,
        // The five mucus categories in their order, each a few words of its own.
        wordsOf(&mucusText, 5).join(u"; "_s),
        u"from %1 to %2 %3 (%4 to %5 %6)"_s.arg(
            number(Day::LowestTemperature, TemperatureScale::Celsius),
            number(Day::HighestTemperature, TemperatureScale::Celsius),
            temperatureUnit(TemperatureScale::Celsius),
            number(Day::LowestTemperature, TemperatureScale::Fahrenheit),
            number(Day::HighestTemperature, TemperatureScale::Fahrenheit),
            temperatureUnit(TemperatureScale::Fahrenheit)),
        u"up to %1 characters of plain text"_s.arg(english.toString(Day::NoteLimit)),
        u"at least %1 days after your last menstruation date"_s.arg(PeriodStartMinimumDays),
    };
    for (const QString& statement : statements)
        EXPECT_TRUE(text.contains(statement)) << statement.toStdString();
}

TEST_F(HelpFileTest, TheCycleChartPageGivesTheSymbolsAndTheRuleAsTheProgramUsesThem) {
    const QString text = pageText(topic(HelpTopicId::CycleChart).value(0).url);

    QStringList symbols;
    // Joins each symbol to its word in the order of the enum, so the page must list the five pairs
    // in that order, separated by commas.
    for (int mucus = 0; mucus < 5; ++mucus) {
        const auto category = static_cast<JournalDay::Mucus>(mucus);
        symbols.append(mucusSymbol(category) + u' ' + mucusText(category));
    }
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    // The rise is stored in hundredths of a degree and divided for display: 20 would read "0.2".
    // The other sentences are fixed text, so a change to the rule itself has to be carried over to
    // them by hand.
    const QStringList statements = {
        symbols.join(u", "_s),
        u"Three readings in a row must each be higher than all of the six readings before "_s,
        u"at least %1 °C"_s.arg(english.toString(TemperatureRise::RiseAboveCoverLine / 100.0)),
        u"a fourth reading above the cover line confirms the rise"_s,
        u"One of the three higher readings may fall back to the cover line or below."_s,
        u"Sensiplan"_s,
        u"the prognosis, the marks in the calendar and the list do not change"_s,
    };
    for (const QString& statement : statements)
        EXPECT_TRUE(text.contains(statement)) << statement.toStdString();
}

TEST_F(HelpFileTest, EveryLinkBetweenPagesLeadsToAPageOfTheFile) {
    const QString space = QHelpEngineCore::namespaceName(QString::fromUtf8(ZINDARA_HELP_FILE));
    const QList<QUrl> files = engine->files(space, QString(), u"html"_s);
    // Without a minimum, an empty file list would let the loop pass with nothing checked.
    ASSERT_GE(files.size(), 9);
    const QRegularExpression link(u"href=\"([^\"]+)\""_s);
    for (const QUrl& file : files) {
        const QString html = QString::fromUtf8(engine->fileData(file));
        for (const auto& match : link.globalMatch(html)) {
            // Links are relative to the page they stand on, so they are resolved against its
            // address. The engine returns no data for an address outside the registered file, so a
            // link to a web site would fail here as well.
            const QUrl target = file.resolved(QUrl(match.captured(1)));
            SCOPED_TRACE((file.fileName() + u" -> "_s + match.captured(1)).toStdString());
            EXPECT_FALSE(engine->fileData(target).isEmpty());
        }
    }
}

TEST_F(HelpFileTest, EveryPageIsTitledAsItsHeadingReads) {
    const QString space = QHelpEngineCore::namespaceName(QString::fromUtf8(ZINDARA_HELP_FILE));
    const QList<QUrl> files = engine->files(space, QString(), u"html"_s);
    ASSERT_GE(files.size(), 9);
    for (const QUrl& file : files) {
        SCOPED_TRACE(file.fileName().toStdString());
        QTextDocument page;
        page.setHtml(QString::fromUtf8(engine->fileData(file)));
        QTextBlock heading = page.begin();
        // Level 0 marks an ordinary paragraph, so this stops at the first heading of whatever
        // level. If there is none, the loop runs off the end and leaves an invalid block, which
        // the ASSERT catches.
        while (heading.isValid() && heading.blockFormat().headingLevel() == 0)
            heading = heading.next();
        ASSERT_TRUE(heading.isValid()) << "a page with a heading";
        // Compares the title element of the page with the heading a reader sees.
        EXPECT_EQ(page.metaInformation(QTextDocument::DocumentTitle).toStdString(),
                  heading.text().toStdString());
    }
}

TEST_F(HelpFileTest, HasAStartPageAndAnIndex) {
    const QList<QHelpLink> contents = engine->documentsForIdentifier(u"contents"_s);
    // A single page may carry the start page's identifier, and the ASSERT keeps contents[0] valid.
    ASSERT_EQ(contents.size(), 1);
    EXPECT_TRUE(pageText(contents[0].url).startsWith(u"Zindara Help"_s));

    const QStringList keywords = engine->filterEngine()->indices();
    // A sample of keywords, enough to notice an index that was not built or not read.
    for (const char* keyword : {"Quick start", "Disclaimer", "Luteal phase", "Goal"})
        EXPECT_TRUE(keywords.contains(QString::fromUtf8(keyword))) << keyword;
}

} // namespace
