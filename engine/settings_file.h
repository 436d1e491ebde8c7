#pragma once

#include "engine/cycle_settings.h"
#include "engine/export_choices.h"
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

// The program's settings file: five keys in three sections of a profile file, and the
// export's choices in a section of their own.
class SettingsFile {
public:
    static constexpr auto FileName = "Zindara.INI";

    // Told inside every write of a last menstruation date, in the same replacement of the
    // file, before the date is set: the text as it is now, the date it holds (invalid when
    // it holds none that reads), the new date and today. It may change other lines.
    using DateReplaced =
        std::function<void(ProfileText& text, QDate replaced, QDate newDate, QDate today)>;

    SettingsFile(QString path, const Clock& clock, DateReplaced dateReplaced = {});

    const QString& path() const { return m_file.path(); }

    // Reads the file once and takes the three lengths and the goal from it; the date is
    // returned as stored, for ConvertDate once the caller has shown the rest. A length
    // that is no number throws at that step: what was taken before stays taken, the rest
    // keeps its previous value. A file too large to be a settings file throws first.
    StoredDate LoadSettings(CycleSettings& settings) const;
    // The stored date as a date; throws "'<text>' is not a valid date".
    static DateValue ConvertDate(const StoredDate& date);

    // Each writes its keys in one replacement of the file. When the file system refuses
    // it, each throws "Unable to write to <path>" and the file is unchanged; so does a
    // value that ProfileText refuses, with the value named (unableToWriteValue).
    void WriteLastMenstruation(DateValue date) const;
    void WriteCycleParameters(DateValue date, CycleLengths lengths) const;
    void WriteGoal(bool goalConceive) const;

    // The section EXPORT: `folder`, `reminder_days` (a number of days, or "none"), and the
    // last calendar export's `calendar_id`, `calendar_sequence` and `calendar_digest`.
    // A missing key, a reminder that is neither a whole number nor "none", and a file
    // too large to read give the defaults: no folder, the reminder two days before, no
    // calendar exported; a sequence that is no number from 0 on reads as 0.
    ExportChoices LoadExportChoices() const;
    // Writes, in one locked replacement, the keys whose choice differs from what the file
    // holds then, so an export that changed nothing leaves the file alone; a stored
    // calendar_id is never replaced. Throws as the writers above do.
    void WriteExportChoices(const ExportChoices& choices) const;

    // The file's text, for the readers of sections of their own. A file too large to be a
    // settings file throws, as a load does.
    ProfileText text() const;

    // Changes the file's text in one replacement, as the writers do, and fails as they do;
    // `change` answers whether it changed anything, and nothing is written when it did not.
    void edit(const ProfileFile::Change& change) const;

private:
    void writeDate(DateValue date, const QList<ProfileFile::Entry>& others) const;
    QString tooLarge(const QString& consequence) const;

    ProfileFile m_file;
    const Clock& m_clock;
    DateReplaced m_dateReplaced;
};

// An optional sign and decimal digits within 32 bits; throws the integer conversion error.
int toInteger(const QString& text);
