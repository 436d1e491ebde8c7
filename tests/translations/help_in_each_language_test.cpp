#include "app/program_layout.h"
#include "help/help_browser.h"
#include "help/help_file.h"
#include "help/help_window.h"
#include "help/help_window_viewer.h"
#include "services/help_topic.h"
#include "tests/support/temporary_directory.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {

constexpr HelpTopicId Topics[] = {
    HelpTopicId::QuickStart,   HelpTopicId::PrognosisList,  HelpTopicId::Calendar,
    HelpTopicId::ListLine,     HelpTopicId::SettingsDialog, HelpTopicId::Mascot,
    HelpTopicId::AboutProgram, HelpTopicId::Disclaimer,     HelpTopicId::Export,
    HelpTopicId::History,      HelpTopicId::Journal,        HelpTopicId::CycleChart,
};

QString englishHelpFile() {
    return QString::fromUtf8(ZINDARA_HELP_FILE);
}

QString helpFileIn(const QString& language) {
    return QString(englishHelpFile()).replace(u".qch"_s, u'_' + language + u".qch"_s);
}

class HelpInEachLanguageTest : public ::testing::TestWithParam<const char*> {};

// Each topic the program asks for opens the same page as in English, written in the
// language.
TEST_P(HelpInEachLanguageTest, OpensAtEachTopicInItsLanguage) {
    const QString language = QString::fromLatin1(GetParam());
    const HelpFile english(englishHelpFile());
    HelpWindowViewer viewer;
    const QRegularExpression pageLanguage(u"<html[^>]*\\blang=\"([^\"]+)\""_s);
    for (const HelpTopicId topic : Topics) {
        viewer.HtmlHelp(nullptr, helpFileIn(language), HtmlHelpCommand::HelpContext,
                        contextNumber(topic));
        ASSERT_NE(viewer.window(), nullptr);
        const QUrl shown = viewer.window()->browser()->source();
        ASSERT_TRUE(english.topicPage(contextNumber(topic)).has_value());
        EXPECT_EQ(shown.fileName(), english.topicPage(contextNumber(topic))->fileName())
            << "topic " << contextNumber(topic);
        const HelpFile translated(helpFileIn(language));
        const QString page = QString::fromUtf8(translated.fileData(shown));
        EXPECT_EQ(pageLanguage.match(page).captured(1).replace(u'-', u'_'), language)
            << shown.toString().toStdString();
    }
    viewer.HtmlHelp(nullptr, std::nullopt, HtmlHelpCommand::CloseAll, 0);
}

INSTANTIATE_TEST_SUITE_P(Languages, HelpInEachLanguageTest, ::testing::Values("de", "fr"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param);
                         });

TEST(HelpFileOfTheLanguageTest, IsTheTranslatedFileWhereTheCopyHasOne) {
    const TemporaryDirectory folder;
    ASSERT_TRUE(QFile::copy(englishHelpFile(), folder.filePath(u"Zindara.qch"_s)));
    ASSERT_TRUE(QFile::copy(helpFileIn(u"de"_s), folder.filePath(u"Zindara_de.qch"_s)));
    const ProgramLayout layout = ProgramLayout::portableIn(folder.path());
    const struct {
        QString language;
        QString helpFile;
    } cases[] = {
        {u"de"_s, u"Zindara_de.qch"_s},
        // A language without its help file beside the program reads the English.
        {u"fr"_s, u"Zindara.qch"_s},
        {QString(), u"Zindara.qch"_s},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(layout.withHelpIn(c.language).files().helpFile, folder.filePath(c.helpFile))
            << c.language.toStdString();
    }
    // Everything else stays where the layout put it.
    EXPECT_EQ(layout.withHelpIn(u"de"_s).files().settingsFile, layout.files().settingsFile);
    EXPECT_EQ(layout.withHelpIn(u"de"_s).files().journalFile, layout.files().journalFile);
}

} // namespace
