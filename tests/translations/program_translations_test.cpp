#include "tests/support/qt_printers.h"
#include "translations/program_translations.h"

#include <gtest/gtest.h>
#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace {

// A text every translation has: the help window's title.
QString helpWindowTitle() {
    return QCoreApplication::translate("HelpWindow", "Zindara Help");
}

TEST(ProgramTranslationsTest, SpeaksTheFirstOfTheUsersLanguagesItHas) {
    const struct {
        QStringList uiLanguages;
        QString spoken;
    } cases[] = {
        {{u"de-DE"_s}, u"de"_s},
        {{u"de"_s}, u"de"_s},
        {{u"pt-BR"_s, u"en-US"_s}, u"pt_BR"_s},
        {{u"fr-CA"_s}, u"fr"_s},
        {{u"it-CH"_s, u"de-CH"_s}, u"it"_s},
        // Portugal's Portuguese is another translation than Brazil's: the next language.
        {{u"pt-PT"_s, u"es-ES"_s}, u"es"_s},
        // A language the program does not speak gives way to the next one asked for.
        {{u"sv-SE"_s, u"fr-FR"_s}, u"fr"_s},
        // English before a translated language: the texts as they are written.
        {{u"en-GB"_s, u"de-DE"_s}, QString()},
        {{u"C"_s, u"de"_s}, QString()},
        {{u"ar-EG"_s}, QString()},
        {{}, QString()},
    };
    for (const auto& c : cases) {
        const ProgramTranslations translations(c.uiLanguages);
        EXPECT_EQ(translations.language(), c.spoken) << c.uiLanguages.join(u',').toStdString();
    }
}

TEST(ProgramTranslationsTest, TranslatesUntilDestroyed) {
    const QString english = helpWindowTitle();
    {
        const ProgramTranslations german({u"de-DE"_s});
        EXPECT_NE(helpWindowTitle(), english);
        EXPECT_NE(QCoreApplication::translate("QPlatformTheme", "&Yes"), u"&Yes"_s)
            << "Qt's own translation is not installed";
    }
    EXPECT_EQ(helpWindowTitle(), english);
}

} // namespace
