#pragma once

#include "engine/settings_file.h"

// The whole load, in the main window's order, for tests that read back what a file holds.
inline void loadSettings(const SettingsFile& file, CycleSettings& settings) {
    settings.MDate = SettingsFile::ConvertDate(file.LoadSettings(settings));
}
