/*
 * Flattens a CycleSettings into plain values that tests can compare and print, and turns such
 * values back into settings for the engine.
 */
#pragma once

#include "engine/cycle_settings.h"

#include <ostream>
#include <QDate>

// What a load leaves behind, in a form gtest compares and prints.
struct Loaded {
    QDate MDate;
    int CycleLength;
    int LutealLength;
    int MensesLength;
    bool GoalConceive;

    friend bool operator==(const Loaded&, const Loaded&) = default;
    friend void PrintTo(const Loaded& s, std::ostream* os) {
        *os << "{MDate " << s.MDate.toString(Qt::ISODate).toStdString() << ", period "
            << s.CycleLength << ", luteal " << s.LutealLength << ", menses " << s.MensesLength
            << ", conceive " << s.GoalConceive << "}";
    }
};

inline Loaded loaded(const CycleSettings& s) {
    return {s.MDate.date(), s.CycleLength, s.LutealLength, s.MensesLength, s.GoalConceive};
}

inline CycleSettings toSettings(const Loaded& l) {
    // List initialization rejects narrowing from int, hence the casts. They wrap modulo 65536, so
    // a length of -1 would arrive as 65535.
    return {DateValue::fromDate(l.MDate), static_cast<quint16>(l.CycleLength),
            static_cast<quint16>(l.LutealLength), static_cast<quint16>(l.MensesLength),
            l.GoalConceive};
}
