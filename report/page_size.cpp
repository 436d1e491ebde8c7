#include "report/page_size.h"

#include <algorithm>
#include <array>
#include <optional>
#include <QFile>

using namespace Qt::StringLiterals;

namespace {
// The territories whose common paper is Letter, after the Unicode locale data.
constexpr std::array LetterTerritories{
    QLocale::Belize,       QLocale::Canada,     QLocale::Chile,       QLocale::Colombia,
    QLocale::CostaRica,    QLocale::ElSalvador, QLocale::Guatemala,   QLocale::Mexico,
    QLocale::Nicaragua,    QLocale::Panama,     QLocale::Philippines, QLocale::PuertoRico,
    QLocale::UnitedStates, QLocale::Venezuela,
};

// The papersize file is a line or two; anything longer is not one.
constexpr qint64 PaperFileLimit = 4096;

QPageSize::PageSizeId paperOfTerritory(QLocale::Territory territory) {
    const bool letter = std::find(LetterTerritories.begin(), LetterTerritories.end(), territory) !=
                        LetterTerritories.end();
    return letter ? QPageSize::Letter : QPageSize::A4;
}

// libpaper's names are matched without regard to case.
std::optional<QPageSize::PageSizeId> paperNamed(QStringView name) {
    if (name.compare(u"a4"_s, Qt::CaseInsensitive) == 0)
        return QPageSize::A4;
    if (name.compare(u"letter"_s, Qt::CaseInsensitive) == 0)
        return QPageSize::Letter;
    return std::nullopt;
}

// The text up to the first blank.
QStringView firstWord(QStringView text) {
    const auto end = std::find_if(text.begin(), text.end(), [](QChar c) { return c.isSpace(); });
    return text.left(end - text.begin());
}

// papersize(5): blanks and what follows a '#' on its line are passed over; the first word
// left names the paper.
std::optional<QPageSize::PageSizeId> paperInFile(const QString& path) {
    if (path.isEmpty())
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QString text = QString::fromUtf8(file.read(PaperFileLimit));
    for (const QStringView line : QStringView(text).split(u'\n')) {
        const QStringView words = line.left(line.indexOf(u'#')).trimmed();
        if (!words.isEmpty())
            return paperNamed(firstWord(words));
    }
    return std::nullopt;
}

// A locale name is language[_TERRITORY][.codeset][@modifier]; "C" and "POSIX" have no
// territory and so say nothing about paper.
std::optional<QPageSize::PageSizeId> paperOfLocaleName(QStringView name) {
    const qsizetype underscore = name.indexOf(u'_');
    if (underscore < 0)
        return std::nullopt;
    const QStringView rest = name.mid(underscore + 1);
    const auto end =
        std::find_if(rest.begin(), rest.end(), [](QChar c) { return c == u'.' || c == u'@'; });
    const QLocale::Territory territory = QLocale::codeToTerritory(rest.left(end - rest.begin()));
    if (territory == QLocale::AnyTerritory)
        return std::nullopt;
    return paperOfTerritory(territory);
}
} // namespace

PaperPreferences PaperPreferences::ofSystem() {
    return {qEnvironmentVariable("PAPERSIZE"), qEnvironmentVariable("PAPERCONF"),
            qEnvironmentVariable("LC_ALL"), qEnvironmentVariable("LC_PAPER"), u"/etc/papersize"_s};
}

QPageSize reportPageSize(const PaperPreferences& preferences, const QLocale& locale) {
    const QString& paperLocale =
        preferences.lcAll.isEmpty() ? preferences.lcPaper : preferences.lcAll;
    std::optional<QPageSize::PageSizeId> paper = paperNamed(preferences.paperSize.trimmed());
    if (!paper)
        paper = paperInFile(preferences.paperConf);
    if (!paper)
        paper = paperOfLocaleName(paperLocale);
    if (!paper)
        paper = paperInFile(preferences.systemFile);
    return QPageSize(paper.value_or(paperOfTerritory(locale.territory())));
}

QPageSize reportPageSize(const QLocale& locale) {
    return reportPageSize(PaperPreferences::ofSystem(), locale);
}
