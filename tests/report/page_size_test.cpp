#include "report/page_size.h"
#include "tests/support/temporary_directory.h"

#include <gtest/gtest.h>
#include <QDir>

using namespace Qt::StringLiterals;

namespace {

struct PaperCase {
    const char* locale;
    QPageSize::PageSizeId paper;

    friend void PrintTo(const PaperCase& p, std::ostream* os) { *os << p.locale; }
};

class ReportPageSizeTest : public ::testing::TestWithParam<PaperCase> {};

TEST_P(ReportPageSizeTest, FollowsTheTerritory) {
    EXPECT_EQ(
        reportPageSize(PaperPreferences{}, QLocale(QString::fromLatin1(GetParam().locale))).id(),
        GetParam().paper);
}

INSTANTIATE_TEST_SUITE_P(
    Locales, ReportPageSizeTest,
    ::testing::Values(PaperCase{"en_US", QPageSize::Letter}, PaperCase{"es_US", QPageSize::Letter},
                      PaperCase{"en_CA", QPageSize::Letter}, PaperCase{"fr_CA", QPageSize::Letter},
                      PaperCase{"es_MX", QPageSize::Letter}, PaperCase{"en_PH", QPageSize::Letter},
                      PaperCase{"es_CL", QPageSize::Letter}, PaperCase{"en_GB", QPageSize::A4},
                      PaperCase{"de_DE", QPageSize::A4}, PaperCase{"es_ES", QPageSize::A4},
                      PaperCase{"en_AU", QPageSize::A4}, PaperCase{"pt_BR", QPageSize::A4},
                      PaperCase{"ja_JP", QPageSize::A4}),
    [](const auto& info) { return std::string(info.param.locale); });

// A papersize file of a case: not named at all, named but missing, a folder, or a text.
struct PaperFile {
    enum Kind { Unset, Missing, Folder, Text } kind = Unset;
    const char* text = "";
};
PaperFile text(const char* words) {
    return {PaperFile::Text, words};
}
const PaperFile missing{PaperFile::Missing};
const PaperFile folder{PaperFile::Folder};

struct PreferenceCase {
    const char* name;
    const char* paperSize;
    PaperFile paperConf;
    const char* lcAll;
    const char* lcPaper;
    PaperFile systemFile;
    const char* locale; // the program's own, as LANG gives it
    QPageSize::PageSizeId paper;

    friend void PrintTo(const PreferenceCase& c, std::ostream* os) { *os << c.name; }
};

class PaperPreferencesTest : public ::testing::TestWithParam<PreferenceCase> {
protected:
    QString place(const PaperFile& file, const QString& name) const {
        switch (file.kind) {
        case PaperFile::Unset:
            return {};
        case PaperFile::Missing:
            return m_dir.filePath(name);
        case PaperFile::Folder:
            QDir(m_dir.path()).mkdir(name);
            return m_dir.filePath(name);
        case PaperFile::Text:
            m_dir.write(name, file.text);
            return m_dir.filePath(name);
        }
        return {};
    }

private:
    TemporaryDirectory m_dir;
};

TEST_P(PaperPreferencesTest, TakesTheFirstThatNamesAPaper) {
    const PreferenceCase& c = GetParam();
    const PaperPreferences preferences{QString::fromLatin1(c.paperSize),
                                       place(c.paperConf, u"paperconf"_s),
                                       QString::fromLatin1(c.lcAll), QString::fromLatin1(c.lcPaper),
                                       place(c.systemFile, u"papersize"_s)};
    EXPECT_EQ(reportPageSize(preferences, QLocale(QString::fromLatin1(c.locale))).id(), c.paper);
}

constexpr QPageSize::PageSizeId A4 = QPageSize::A4;
constexpr QPageSize::PageSizeId Letter = QPageSize::Letter;

INSTANTIATE_TEST_SUITE_P(
    Sources, PaperPreferencesTest,
    ::testing::Values(
        // name, PAPERSIZE, PAPERCONF, LC_ALL, LC_PAPER, /etc/papersize, locale, paper
        PreferenceCase{"NothingSetUs", "", {}, "", "", {}, "en_US", Letter},
        PreferenceCase{"NothingSetGermany", "", {}, "", "", {}, "de_DE", A4},
        PreferenceCase{"PapersizeA4", "a4", text("letter"), "", "en_US.UTF-8", text("letter"),
                       "en_US", A4},
        PreferenceCase{"PapersizeLetter", "Letter", text("a4"), "de_DE.UTF-8", "", text("a4"),
                       "de_DE", Letter},
        PreferenceCase{"PapersizeUnknown", "a3", text("letter"), "", "", {}, "de_DE", Letter},
        PreferenceCase{"Paperconf", "", text("letter\n"), "", "de_DE.UTF-8", text("a4"), "de_DE",
                       Letter},
        PreferenceCase{"PaperconfMissing", "", missing, "", "", text("letter"), "de_DE", Letter},
        PreferenceCase{"PaperconfFolder", "", folder, "", "en_US.UTF-8", {}, "de_DE", Letter},
        PreferenceCase{"PaperconfUnknown", "", text("a5\n"), "", "", text("letter"), "de_DE",
                       Letter},
        PreferenceCase{"LcPaperOverLang", "", {}, "", "en_US.UTF-8", {}, "de_DE", Letter},
        PreferenceCase{
            "LcPaperOverSystemFile", "", {}, "", "de_DE.UTF-8", text("letter"), "en_US", A4},
        PreferenceCase{"LcPaperWithoutCodeset", "", {}, "", "en_PH", {}, "de_DE", Letter},
        PreferenceCase{"LcPaperWithModifier", "", {}, "", "sr_RS@latin", {}, "en_US", A4},
        PreferenceCase{"LcAllOverridesLcPaper",
                       "",
                       {},
                       "de_DE.UTF-8",
                       "en_US.UTF-8",
                       text("letter"),
                       "en_US",
                       A4},
        PreferenceCase{"LcAllWithoutTerritoryHidesLcPaper",
                       "",
                       {},
                       "C.UTF-8",
                       "en_US.UTF-8",
                       text("a4"),
                       "en_US",
                       A4},
        PreferenceCase{
            "LcPaperUnknownTerritory", "", {}, "", "xx_QQ.UTF-8", text("letter"), "de_DE", Letter},
        PreferenceCase{"LcPaperPosix", "", {}, "", "POSIX", text("letter"), "de_DE", Letter},
        PreferenceCase{"SystemFileAfterComment",
                       "",
                       {},
                       "",
                       "",
                       text("# Written by debconf\n\nletter\n"),
                       "de_DE",
                       Letter},
        PreferenceCase{"SystemFileBlanksAndComments",
                       "",
                       {},
                       "",
                       "",
                       text("\t A4\t# ISO 216\r\nletter\r\n"),
                       "en_US",
                       A4},
        PreferenceCase{
            "SystemFileCommentedOut", "", {}, "", "", text("# letter\n   \n"), "de_DE", A4},
        PreferenceCase{"SystemFileUnknown", "", {}, "", "", text("a5\n"), "en_US", Letter},
        PreferenceCase{"SystemFileMissing", "", {}, "", "", missing, "en_US", Letter},
        PreferenceCase{"SystemFileFolder", "", {}, "", "", folder, "en_US", Letter}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
