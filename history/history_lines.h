#pragma once

#include "engine/setting_key.h"

#include <QList>
#include <QString>

// The history's keys: a section of its own with a `start` line for each recorded date.
// A file without it has no history.
namespace HistoryKeys {

using namespace Qt::StringLiterals;

inline const SettingKey Start{u"PERIOD_HISTORY"_s, u"start"_s, {}};
} // namespace HistoryKeys

// The key lines of the history sections of the settings file, every section of that
// name in the order the lines stand, as the history reads and edits them. The settings
// file hands them over inside one of its writes; the history sees and touches nothing
// else of the file.
class HistoryLines {
public:
    virtual ~HistoryLines() = default;

    virtual qsizetype count() const = 0;

    // The key of line `i` as its name stands, and its value as the profile rules read it.
    virtual QString key(qsizetype i) const = 0;
    virtual QString value(qsizetype i) const = 0;

    // Takes these lines, given in ascending order, out of the file with their line
    // endings, all in one pass.
    virtual void remove(const QList<qsizetype>& lines) = 0;

    // A new line "key=value" before line `i`. At `count()` it follows the last line of
    // the last history section, or opens a new section at the end of the file.
    virtual void insert(qsizetype i, const QString& key, const QString& value) = 0;
};
