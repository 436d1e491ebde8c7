#include "engine/prognosis_list.h"

#include "engine/date_value.h"

#include <QLocale>
#include <QStringBuilder>

using namespace Qt::StringLiterals;

namespace {

// The locale's names and the padded day numbers, made once per list rather than once
// per line, so that a line costs a single allocation.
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
    }

    QString line(QDate date, DayCode code) const {
        int month = 0;
        int day = 0;
        date.getDate(nullptr, &month, &day);
        return m_days[date.dayOfWeek() - 1] % u' ' % m_dayNumbers[day - 1] % u' ' %
               m_months[month - 1] % dayCodeSuffix(code);
    }

private:
    std::array<QString, 7> m_days;
    std::array<QString, 12> m_months;
    std::array<QString, 31> m_dayNumbers;
};

} // namespace

QString ZeroPad(const QString& text, QChar fill, int width) {
    if (width <= text.size())
        return text;
    return QString(width - text.size(), fill) + text;
}

QString dayCodeSuffix(DayCode code) {
    switch (code) {
    case DayCode::LastMenstruation:
        return u" last menstruation"_s;
    case DayCode::Menstruation:
        return u" menstruation"_s;
    case DayCode::MenstruationDue:
        return u" menstruation is due"_s;
    case DayCode::LowFertilityGirl:
        return u" low fertility (girl)"_s;
    case DayCode::FertileDayGirl:
        return u" fertile day (girl)"_s;
    case DayCode::OvulationDue:
        return u" ovulation due (boy)"_s;
    case DayCode::FertileDayBoy:
        return u" fertile day (boy)"_s;
    case DayCode::LowFertilityBoy:
        return u" low fertility (boy)"_s;
    case DayCode::NoCode:
        break;
    }
    return {};
}

QString dayWords(const CycleTimeline& timeline, QDate date) {
    if (const std::optional<int> index = timeline.indexOf(date)) {
        // The suffix without the blank that joins it to the date.
        const QString suffix = dayCodeSuffix(timeline.DayCodes[*index]);
        if (!suffix.isEmpty())
            return suffix.mid(1);
    }
    return u"no prognosis"_s;
}

QStringList BuildPrognosisList(const CycleTimeline& timeline) {
    const DateNames names;
    QStringList lines;
    lines.reserve(timeline.rowCount());
    for (int k = timeline.MDateIndex(); k <= CycleTimeline::LastIndex; ++k)
        lines.append(names.line(timeline.DayDates[k], timeline.DayCodes[k]));
    return lines;
}
