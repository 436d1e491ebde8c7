#pragma once

#include "services/help_topic.h"

#include <ostream>
#include <utility>

// Help topics by name in a failing check.
inline void PrintTo(HelpTopicId topic, std::ostream* os) {
    using enum HelpTopicId;
    static constexpr std::pair<HelpTopicId, const char*> Names[] = {
        {QuickStart, "QuickStart"},
        {PrognosisList, "PrognosisList"},
        {Calendar, "Calendar"},
        {ListLine, "ListLine"},
        {SettingsDialog, "SettingsDialog"},
        {Mascot, "Mascot"},
        {AboutProgram, "AboutProgram"},
        {Disclaimer, "Disclaimer"},
        {Export, "Export"},
        {History, "History"},
        {Journal, "Journal"},
        {CycleChart, "CycleChart"},
    };
    for (const auto& [named, name] : Names) {
        if (named == topic) {
            *os << name;
            return;
        }
    }
    *os << "topic " << contextNumber(topic);
}
