#include "engine/cycle_timeline.h"

#include "engine/cycle_settings.h"
#include "engine/date_value.h"

#include <algorithm>

bool isInGroup(DayCode code, MarkGroup group) {
    switch (code) {
    case DayCode::LastMenstruation:
    case DayCode::Menstruation:
    case DayCode::MenstruationDue:
        return group == MarkGroup::Menstruation;
    case DayCode::LowFertilityGirl:
    case DayCode::FertileDayGirl:
    case DayCode::OvulationDue:
    case DayCode::FertileDayBoy:
    case DayCode::LowFertilityBoy:
        return group == MarkGroup::FertileDays;
    case DayCode::NoCode:
        break;
    }
    return false;
}

namespace {

// Codes by cycle-day offset from the last menstruation date. Writes outside the
// window's offsets are dropped, so any lengths are safe.
class OffsetRow {
public:
    explicit OffsetRow(int size)
        : m_size(size) {
        m_codes.fill(DayCode::NoCode);
    }

    void set(int offset, DayCode code) {
        if (offset >= 0 && offset < m_size)
            m_codes[offset] = code;
    }
    void fill(int first, int last, DayCode code) {
        for (int offset = std::max(first, 0); offset <= std::min(last, m_size - 1); ++offset)
            m_codes[offset] = code;
    }
    DayCode at(int offset) const { return m_codes[offset]; }

private:
    std::array<DayCode, CycleTimeline::LastIndex> m_codes;
    int m_size;
};

void writeFertileDays(OffsetRow& row, int ovulation, bool goalConceive) {
    if (!goalConceive) {
        row.set(ovulation - 5, DayCode::LowFertilityGirl);
        row.set(ovulation + 2, DayCode::LowFertilityBoy);
        row.set(ovulation + 3, DayCode::LowFertilityBoy);
    }
    row.fill(ovulation - 4, ovulation - 1, DayCode::FertileDayGirl);
    row.set(ovulation, DayCode::OvulationDue);
    row.set(ovulation + 1, DayCode::FertileDayBoy);
}

void writeMenstruation(OffsetRow& row, int first, int length, DayCode firstCode) {
    row.set(first, firstCode);
    row.fill(first + 1, first + length - 1, DayCode::Menstruation);
}

} // namespace

void CycleTimeline::clearCodes() {
    DayCodes.fill(DayCode::NoCode);
}

void CycleTimeline::rebuild(const CycleSettings& settings) {
    const QDate mdate = settings.MDate.date();
    const QDate first = firstDayOfMonth(mdate);
    MDateDay = static_cast<quint16>(mdate.day());
    // Days from the Monday on or before the 1st, so a month starting on a Sunday gets 6.
    WeekdayOffset = static_cast<quint16>(first.dayOfWeek() - 1);

    // Counted on the day number: QDate::addDays costs most of a rebuild.
    const qint64 firstDay = first.toJulianDay();
    for (int k = FirstDayIndex(); k <= LastIndex; ++k)
        DayDates[k] = QDate::fromJulianDay(firstDay + (k - FirstDayIndex()));

    const int cycle = settings.CycleLength;
    const int luteal = settings.LutealLength;
    const int menses = settings.MensesLength;
    OffsetRow row(rowCount());
    writeMenstruation(row, 0, menses, DayCode::LastMenstruation);
    for (int c = 1; c <= 4; ++c) {
        writeFertileDays(row, c * cycle - luteal, settings.GoalConceive);
        if (c < 4)
            writeMenstruation(row, c * cycle, menses, DayCode::MenstruationDue);
    }

    DayCodes.fill(DayCode::NoCode);
    for (int r = 0; r < rowCount(); ++r)
        DayCodes[MDateIndex() + r] = row.at(r);
}

std::optional<int> CycleTimeline::indexOf(QDate date) const {
    if (MDateDay == 0 || !date.isValid())
        return std::nullopt;
    const qint64 index = MDateIndex() + DayDates[MDateIndex()].daysTo(date);
    if (index < MDateIndex() || index > LastIndex)
        return std::nullopt;
    return static_cast<int>(index);
}

std::optional<int> CycleTimeline::rowOf(QDate date) const {
    const std::optional<int> index = indexOf(date);
    if (!index)
        return std::nullopt;
    return *index - MDateIndex();
}
