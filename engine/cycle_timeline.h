#pragma once

#include <array>
#include <optional>
#include <QDate>
#include <QtGlobal>

struct CycleSettings;

// What is expected on one day; the letters are the stored values.
enum class DayCode : char {
    NoCode = 0,
    LastMenstruation = 'M',
    Menstruation = 'n',
    MenstruationDue = 'm',
    LowFertilityGirl = 'g',
    FertileDayGirl = 'G',
    OvulationDue = 'o',
    FertileDayBoy = 'B',
    LowFertilityBoy = 'b',
};

enum class MarkGroup { Menstruation, FertileDays };

bool isInGroup(DayCode code, MarkGroup group);

// The prognosis for a window of days anchored on the month of the last menstruation.
// Index 1 is the Monday on or before the 1st of that month; the window runs from the
// last menstruation date to index LastIndex. Rebuilt in place, never reallocated.
class CycleTimeline {
public:
    static constexpr int LastIndex = 97;

    std::array<DayCode, LastIndex + 1> DayCodes{}; // index 0 is never used
    std::array<QDate, LastIndex + 1> DayDates{};
    quint16 MDateDay = 0;
    quint16 WeekdayOffset = 0;

    int FirstDayIndex() const { return WeekdayOffset + 1; }
    int MDateIndex() const { return WeekdayOffset + MDateDay; }

    // Sets every code to NoCode; dates and offsets stay.
    void clearCodes();
    void rebuild(const CycleSettings& settings);

    // The index of `date` within the window, if it has one.
    std::optional<int> indexOf(QDate date) const;

    // The list row of `date`: its distance from the last menstruation date.
    std::optional<int> rowOf(QDate date) const;
    QDate dateOfRow(int row) const { return DayDates[MDateIndex() + row]; }
    DayCode codeOfRow(int row) const { return DayCodes[MDateIndex() + row]; }
    int rowCount() const { return LastIndex + 1 - MDateIndex(); }
};
