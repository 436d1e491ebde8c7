#pragma once

#include "engine/profile_text.h"

#include <QString>

// One key of the settings file: its section, its name, and the text a file without it
// reads as. Each section declares its keys once, in a table beside the class that reads
// and writes that section, and reads and writes them only through it.
struct SettingKey {
    QString section;
    QString name;
    QString fallback; // read when the file has no such key

    QString read(const ProfileText& text) const { return text.value(section, name, fallback); }
    // For the one key whose fallback depends on the day it is read.
    QString read(const ProfileText& text, const QString& fallbackNow) const {
        return text.value(section, name, fallbackNow);
    }
    void write(ProfileText& text, const QString& value) const {
        text.setValue(section, name, value);
    }
};
