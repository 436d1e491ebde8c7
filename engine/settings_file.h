#pragma once

#include "engine/cycle_settings.h"
#include "engine/profile_file.h"

#include <QDate>
#include <QLocale>

class Clock;

// The three lengths as the settings dialog applies them, named so they cannot be swapped.
struct CycleLengths {
    int menses = 0;
    int cycle = 0;
    int lutealPhase = 0;
};

// The last menstruation date as the file holds it, with what converting it needs.
struct StoredDate {
    QString text;
    QLocale locale;
    QDate today;
};

// The program's settings file: five keys in three sections of a profile file.
class SettingsFile {
public:
    static constexpr auto FileName = "Zindara.INI";

    SettingsFile(QString path, const Clock& clock);

    const QString& path() const { return m_file.path(); }

    // Reads the file once and takes the three lengths and the goal from it; the date is
    // returned as stored, for ConvertDate once the caller has shown the rest. A length
    // that is no number throws at that step: what was taken before stays taken, the rest
    // keeps its previous value. A file too large to be a settings file throws first.
    StoredDate LoadSettings(CycleSettings& settings) const;
    // The stored date as a date; throws "'<text>' is not a valid date".
    static DateValue ConvertDate(const StoredDate& date);

    // Each writes its keys in one replacement of the file. When the file system refuses
    // it, each throws "Unable to write to <path>" and the file is unchanged.
    void WriteLastMenstruation(DateValue date) const;
    void WriteCycleParameters(DateValue date, CycleLengths lengths) const;
    void WriteGoal(bool goalConceive) const;

private:
    void write(const QList<ProfileFile::Entry>& entries) const;
    QString tooLarge(const QString& consequence) const;

    ProfileFile m_file;
    const Clock& m_clock;
};

// An optional sign and decimal digits within 32 bits; throws the integer conversion error.
int toInteger(const QString& text);
