#pragma once

#include <QtGlobal>

// The topics of the help file, by the context numbers its pages are found under.
enum class HelpTopicId : qint32 {
    QuickStart = 0,
    PrognosisList = 1, // the list panel, opened
    Calendar = 2,
    ListLine = 3, // a line of the list
    SettingsDialog = 4,
    Mascot = 7,
    AboutProgram = 8,
    Disclaimer = 9,
    Export = 10,
    History = 11,    // the history of periods
    Journal = 12,    // the day journal
    CycleChart = 13, // a cycle's temperatures and rise
};

// The number a help request carries for `topic`.
constexpr qint32 contextNumber(HelpTopicId topic) {
    return static_cast<qint32>(topic);
}
