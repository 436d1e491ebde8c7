#include <gtest/gtest.h>
#include <QHelpEngineCore>
#include <QHelpFilterEngine>
#include <QHelpLink>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextDocument>

namespace {

// The compiled help file as the build placed it beside the program, read through a help
// collection of the test's own.
class HelpFileTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        directory = new QTemporaryDir;
        engine = new QHelpEngineCore(directory->filePath(u"test.qhc"_qs));
        engine->setReadOnly(false);
        engine->setUsesFilterEngine(true);
        ASSERT_TRUE(engine->setupData()) << engine->error().toStdString();
        ASSERT_TRUE(engine->registerDocumentation(QString::fromUtf8(ZINDARA_HELP_FILE)))
            << engine->error().toStdString();
    }
    static void TearDownTestSuite() {
        delete engine;
        delete directory;
    }

    static QList<QHelpLink> topic(int number) {
        return engine->documentsForIdentifier(u"topic-%1"_qs.arg(number));
    }
    static QString pageText(const QUrl& page) {
        QTextDocument document;
        document.setHtml(QString::fromUtf8(engine->fileData(page)));
        return document.toPlainText().simplified();
    }

    static inline QTemporaryDir* directory = nullptr;
    static inline QHelpEngineCore* engine = nullptr;
};

struct TopicCase {
    int topic;
    const char* page;
    const char* title;
};

TEST_F(HelpFileTest, MapsEveryTopicOfTheProgramToItsOwnPage) {
    const TopicCase cases[] = {
        {0, "quick_start.html", "Quick start"},
        {1, "prognosis_list.html", "The prognosis list"},
        {2, "calendar.html", "The calendar"},
        {3, "list_line.html", "A line of the list"},
        {4, "settings.html", "The cycle settings"},
        {7, "mascot.html", "The mascot"},
        {8, "about.html", "More about Zindara"},
        {9, "disclaimer.html", "Disclaimer"},
    };
    for (const TopicCase& c : cases) {
        SCOPED_TRACE(c.topic);
        const QList<QHelpLink> links = topic(c.topic);
        ASSERT_EQ(links.size(), 1);
        EXPECT_EQ(links[0].url.fileName(), QString::fromUtf8(c.page));
        EXPECT_EQ(links[0].title, QString::fromUtf8(c.title));
        EXPECT_GT(pageText(links[0].url).size(), 200) << "a page with real content";
    }
}

TEST_F(HelpFileTest, LeavesTheUnusedTopicsUnmapped) {
    for (int unused : {5, 6, 10, -1}) {
        SCOPED_TRACE(unused);
        EXPECT_TRUE(topic(unused).isEmpty());
    }
}

TEST_F(HelpFileTest, DisclaimerSaysPlainlyWhatTheCalendarCannotDo) {
    const QString text = pageText(topic(9).value(0).url);

    EXPECT_TRUE(text.contains(u"A calendar method is not a reliable way to avoid pregnancy."_qs));
    EXPECT_TRUE(text.contains(
        u"The \"girl\" and \"boy\" tendency is a folk belief without scientific support."_qs));
}

TEST_F(HelpFileTest, EveryLinkBetweenPagesLeadsToAPageOfTheFile) {
    const QString space = QHelpEngineCore::namespaceName(QString::fromUtf8(ZINDARA_HELP_FILE));
    const QList<QUrl> files = engine->files(space, QString(), u"html"_qs);
    ASSERT_GE(files.size(), 9);
    const QRegularExpression link(u"href=\"([^\"]+)\""_qs);
    for (const QUrl& file : files) {
        const QString html = QString::fromUtf8(engine->fileData(file));
        for (const auto& match : link.globalMatch(html)) {
            const QUrl target = file.resolved(QUrl(match.captured(1)));
            SCOPED_TRACE((file.fileName() + u" -> "_qs + match.captured(1)).toStdString());
            EXPECT_FALSE(engine->fileData(target).isEmpty());
        }
    }
}

TEST_F(HelpFileTest, HasAStartPageAndAnIndex) {
    const QList<QHelpLink> contents = engine->documentsForIdentifier(u"contents"_qs);
    ASSERT_EQ(contents.size(), 1);
    EXPECT_TRUE(pageText(contents[0].url).startsWith(u"Zindara Help"_qs));

    const QStringList keywords = engine->filterEngine()->indices();
    for (const char* keyword : {"Quick start", "Disclaimer", "Luteal phase", "Goal"})
        EXPECT_TRUE(keywords.contains(QString::fromUtf8(keyword))) << keyword;
}

} // namespace
