#include "report/page_size.h"

#include <algorithm>
#include <array>

namespace {
// The territories whose common paper is Letter, after the Unicode locale data.
constexpr std::array LetterTerritories{
    QLocale::Belize,       QLocale::Canada,     QLocale::Chile,       QLocale::Colombia,
    QLocale::CostaRica,    QLocale::ElSalvador, QLocale::Guatemala,   QLocale::Mexico,
    QLocale::Nicaragua,    QLocale::Panama,     QLocale::Philippines, QLocale::PuertoRico,
    QLocale::UnitedStates, QLocale::Venezuela,
};
} // namespace

QPageSize reportPageSize(const QLocale& locale) {
    const bool letter = std::find(LetterTerritories.begin(), LetterTerritories.end(),
                                  locale.territory()) != LetterTerritories.end();
    return QPageSize(letter ? QPageSize::Letter : QPageSize::A4);
}
