#pragma once

#include <optional>
#include <QFlags>
#include <QString>
#include <QTime>

// What the user recorded of one day. Every part is optional; a day with none is empty and
// has no row in the journal.
struct JournalDay {
    enum class Bleeding { None, Spotting, Light, Medium, Heavy };
    // Why a temperature reading is disturbed: it is then left out of every evaluation.
    enum class Disturbance { Illness, Alcohol, ShortSleep, Other };
    // The cervical mucus in the five categories of the symptothermal methods.
    enum class Mucus { Dry, NothingFelt, Moist, Creamy, ClearStretchy };
    enum class Pain { None, Mild, Moderate, Severe };
    enum class PainPlace : quint8 { Cramps = 1, Headache = 2, Breasts = 4, Back = 8 };
    using PainPlaces = QFlags<PainPlace>;
    enum class Mood { Good, Calm, Tired, Irritable, Sad, Anxious };
    enum class Sex { None, Protected, Unprotected };

    // A basal body temperature in hundredths of a degree Celsius, so two decimals are exact.
    static constexpr int LowestTemperature = 3400;
    static constexpr int HighestTemperature = 4200;
    static constexpr qsizetype NoteLimit = 2000;

    std::optional<Bleeding> bleeding;
    std::optional<int> temperature; // hundredths of a degree Celsius
    std::optional<QTime> temperatureTime;
    std::optional<Disturbance> disturbance;
    std::optional<Mucus> mucus;
    std::optional<Pain> pain;
    PainPlaces painPlaces;
    std::optional<Mood> mood;
    std::optional<Sex> sex;
    QString note; // plain text, at most NoteLimit characters

    bool isEmpty() const;
    // Light bleeding or stronger.
    bool bleedsAtLeastLightly() const;

    friend bool operator==(const JournalDay&, const JournalDay&) = default;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(JournalDay::PainPlaces)
