#pragma once

#include "engine/cycle_settings.h"
#include "engine/profile_file.h"
#include "engine/setting_key.h"

#include <optional>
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

// The program's own keys, each with what a file without it reads as. A feature that keeps
// a section of its own declares its keys in a table like this one beside the feature.
namespace SettingsKeys {

using namespace Qt::StringLiterals;

inline const QString LastMenstruationSection = u"LAST_MENSTRUATION"_s;
inline const QString CycleSection = u"CYCLE"_s;
inline const QString GoalSection = u"GOAL"_s;

// No fallback: a load of a file without a date proposes today.
inline const SettingKey MDate{LastMenstruationSection, u"MDate"_s, {}};
// The locale the date was written in, beside it; readers that do not know it ignore it.
inline const SettingKey MDateLocale{LastMenstruationSection, u"MDateLocale"_s, {}};
inline const SettingKey Menses{CycleSection, u"menses"_s, QString::number(MensesLimits.byDefault)};
inline const SettingKey Period{CycleSection, u"period"_s, QString::number(CycleLimits.byDefault)};
inline const SettingKey LutealPhase{CycleSection, u"luteal_phase"_s,
                                    QString::number(LutealLimits.byDefault)};
inline const SettingKey Pregnant{GoalSection, u"pregnant"_s, u"true"_s};
} // namespace SettingsKeys

// The program's settings file: the five keys above in three sections of a profile file.
// A feature's section is read and written by a class of the feature's own over text() and
// edit() (HistoryFile, ExportChoicesFile).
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

    // WriteGoal writes its key in one replacement of the file. When the file system refuses
    // it, it throws "Unable to write to <path>", naming the lock file when another
    // user's lock stands in the way (foreignLock), and the file is unchanged; so does a
    // value that ProfileText refuses, with the value named (unableToWriteValue). A file
    // that the write would make too large to read throws the too-large error and is
    // unchanged.
    // A date the user sets is written by HistoryFile::replaceLastMenstruation, which also
    // records the one it replaces and fails as WriteGoal does.
    void WriteGoal(bool goalConceive) const;

    // For the writers of other sections inside an edit(): the date `text` holds, invalid
    // when it holds none that reads, and the new date with the locale it is written in,
    // then the lengths when given.
    static QDate storedDate(const ProfileText& text, QDate today);
    static void setLastMenstruation(ProfileText& text, DateValue date,
                                    const std::optional<CycleLengths>& lengths = std::nullopt);

    // The file's text, for the readers of sections of their own. A file too large to be a
    // settings file throws, as a load does.
    ProfileText text() const;

    // Changes the file's text in one replacement, as the writers do, and fails as they do;
    // `change` answers whether it changed anything, and nothing is written when it did not.
    void edit(const ProfileFile::Change& change) const;

private:
    // Whether the refused step was a read or a change.
    enum class Refused { Read, Change };
    QString tooLarge(Refused refused) const;

    ProfileFile m_file;
    const Clock& m_clock;
};

// An optional sign and decimal digits within 32 bits; throws the integer conversion error.
int toInteger(const QString& text);
