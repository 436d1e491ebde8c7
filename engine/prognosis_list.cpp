#include "engine/prognosis_list.h"

#include "engine/date_value.h"
#include "engine/engine_text.h"

#include <array>
#include <QLocale>
#include <QStringBuilder>

using namespace Qt::StringLiterals;

namespace {

constexpr DayCode ListedCodes[] = {
    DayCode::LastMenstruation, DayCode::Menstruation,    DayCode::MenstruationDue,
    DayCode::LowFertilityGirl, DayCode::FertileDayGirl,  DayCode::OvulationDue,
    DayCode::FertileDayBoy,    DayCode::LowFertilityBoy,
};

// The locale's names, the padded day numbers and the codes' words, made once per list
// rather than once per line, so that a line costs a single allocation.
class DateNames {
public:
    DateNames() {
        const QLocale locale;
        for (int day = 1; day <= 7; ++day)
            m_days[day - 1] = locale.standaloneDayName(day, QLocale::ShortFormat);
        for (int month = 1; month <= 12; ++month)
            m_months[month - 1] = locale.standaloneMonthName(month, QLocale::ShortFormat);
        for (int day = 1; day <= 31; ++day)
            m_dayNumbers[day - 1] = ZeroPad(QString::number(day), u'0', 2);
        for (const DayCode code : ListedCodes)
            m_suffixes[static_cast<unsigned char>(code)] = dayCodeSuffix(code);
    }

    QString line(QDate date, DayCode code) const {
        int month = 0;
        int day = 0;
        date.getDate(nullptr, &month, &day);
        return m_days[date.dayOfWeek() - 1] % u' ' % m_dayNumbers[day - 1] % u' ' %
               m_months[month - 1] % m_suffixes[static_cast<unsigned char>(code)];
    }

private:
    std::array<QString, 7> m_days;
    std::array<QString, 12> m_months;
    std::array<QString, 31> m_dayNumbers;
    // By the code's letter; NoCode's stays empty.
    std::array<QString, 128> m_suffixes;
};

} // namespace

QString ZeroPad(const QString& text, QChar fill, int width) {
    if (width <= text.size())
        return text;
    return QString(width - text.size(), fill) + text;
}

QString dayCodeSuffix(DayCode code) {
    const QString words = dayCodeWords(code);
    return words.isEmpty() ? words : u' ' + words;
}

QString dayCodeWords(DayCode code) {
    switch (code) {
    case DayCode::LastMenstruation:
        return EngineText::tr("last menstruation");
    case DayCode::Menstruation:
        return EngineText::tr("menstruation");
    case DayCode::MenstruationDue:
        return EngineText::tr("menstruation is due");
    case DayCode::LowFertilityGirl:
        return EngineText::tr("low fertility (girl)");
    case DayCode::FertileDayGirl:
        return EngineText::tr("fertile day (girl)");
    case DayCode::OvulationDue:
        return EngineText::tr("ovulation due (boy)");
    case DayCode::FertileDayBoy:
        return EngineText::tr("fertile day (boy)");
    case DayCode::LowFertilityBoy:
        return EngineText::tr("low fertility (boy)");
    case DayCode::NoCode:
        break;
    }
    return {};
}

QString dayWords(const CycleTimeline& timeline, QDate date) {
    if (const std::optional<int> index = timeline.indexOf(date)) {
        const QString words = dayCodeWords(timeline.DayCodes[*index]);
        if (!words.isEmpty())
            return words;
    }
    return EngineText::tr("no prognosis");
}

QStringList BuildPrognosisList(const CycleTimeline& timeline) {
    const DateNames names;
    QStringList lines;
    lines.reserve(timeline.rowCount());
    for (int k = timeline.MDateIndex(); k <= CycleTimeline::LastIndex; ++k)
        lines.append(names.line(timeline.DayDates[k], timeline.DayCodes[k]));
    return lines;
}
