#pragma once

#include "engine/settings_file.h"

// The settings file's date writes without the history's record: what the program's own
// writes (HistoryFile::replaceLastMenstruation) change beside the recorded line, in one
// replacement that fails as every write does.
inline void writeLastMenstruation(const SettingsFile& file, DateValue date) {
    file.edit([date](ProfileText& text) {
        SettingsFile::setLastMenstruation(text, date);
        return true;
    });
}

inline void writeCycleParameters(const SettingsFile& file, DateValue date, CycleLengths lengths) {
    file.edit([date, lengths](ProfileText& text) {
        SettingsFile::setLastMenstruation(text, date, lengths);
        return true;
    });
}
