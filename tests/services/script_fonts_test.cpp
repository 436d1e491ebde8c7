#include "engine/date_text.h"
#include "services/text_style.h"
#include "tests/support/qt_printers.h"
#include "tests/support/scoped_locale.h"

#include <gtest/gtest.h>
#include <QFont>
#include <QGlyphRun>
#include <QStringList>
#include <QTextLayout>
#include <vector>

namespace {

struct DesignFont {
    const char* name;
    const char* family;
    int pixels;
    FontStyle style;
};

// The fonts the windows name, with the way each is drawn where dates and names appear.
const std::vector<DesignFont> designFonts{
    {"month caption", "Comic Sans MS", 16, FontStyle::BoldItalic},
    {"window text", "MS Sans Serif", 11, FontStyle::Regular},
    {"calendar header", "MS Sans Serif", 11, FontStyle::Bold},
    {"date label", "MS Sans Serif", 13, FontStyle::Bold},
    {"list lines", "Courier New", 11, FontStyle::Regular},
};

// Everything of the locale's the windows show: month captions, day and month names,
// day numbers and short dates.
QStringList localeTexts() {
    const QLocale locale;
    QStringList texts;
    for (int month = 1; month <= 12; ++month) {
        const QDate first(2024, month, 1);
        texts << MonthYearText(first) << shortDateText(first)
              << locale.standaloneMonthName(month, QLocale::ShortFormat);
    }
    for (int day = 1; day <= 7; ++day) {
        for (const QLocale::FormatType format : {QLocale::ShortFormat, QLocale::NarrowFormat})
            texts << locale.standaloneDayName(day, format);
    }
    for (int day = 1; day <= 31; ++day)
        texts << locale.toString(day);
    return texts;
}

// How many glyphs of `text` `font`, with every font it falls back to, draws as the empty
// box of a missing glyph.
int missingGlyphs(const QString& text, const QFont& font) {
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    int missing = 0;
    for (const QGlyphRun& run : layout.glyphRuns())
        missing += static_cast<int>(run.glyphIndexes().count(0));
    return missing;
}

class ScriptFontsTest : public ::testing::TestWithParam<QLocale> {};

TEST_P(ScriptFontsTest, EveryTextOfTheLocaleHasItsGlyphsInTheProgramsFonts) {
    installFontSubstitutes();
    const ScopedLocale locale(GetParam());
    const QStringList texts = localeTexts();
    for (const DesignFont& design : designFonts) {
        SCOPED_TRACE(design.name);
        const QFont font =
            designFont(QString::fromLatin1(design.family), design.pixels, design.style);
        for (const QString& text : texts)
            EXPECT_EQ(missingGlyphs(text, font), 0) << text.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Scripts, ScriptFontsTest,
                         ::testing::Values(QLocale(QLocale::Arabic, QLocale::Egypt),
                                           QLocale(QLocale::Persian, QLocale::Iran),
                                           QLocale(QLocale::Hebrew, QLocale::Israel),
                                           QLocale(QLocale::English, QLocale::UnitedStates)),
                         [](const auto& info) { return info.param.name().toStdString(); });

} // namespace
