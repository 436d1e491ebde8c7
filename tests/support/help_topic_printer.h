#pragma once

#include "services/help_topic.h"

#include <ostream>

// Help topics by name in a failing check.
inline void PrintTo(HelpTopicId topic, std::ostream* os) {
    switch (topic) {
    case HelpTopicId::QuickStart:
        *os << "QuickStart";
        return;
    case HelpTopicId::PrognosisList:
        *os << "PrognosisList";
        return;
    case HelpTopicId::Calendar:
        *os << "Calendar";
        return;
    case HelpTopicId::ListLine:
        *os << "ListLine";
        return;
    case HelpTopicId::SettingsDialog:
        *os << "SettingsDialog";
        return;
    case HelpTopicId::Mascot:
        *os << "Mascot";
        return;
    case HelpTopicId::AboutProgram:
        *os << "AboutProgram";
        return;
    case HelpTopicId::Disclaimer:
        *os << "Disclaimer";
        return;
    }
    *os << "topic " << contextNumber(topic);
}
