#pragma once

#include "journal/journal_day.h"

#include <memory>
#include <QDate>
#include <QMap>
#include <QString>

// The day journal in its database file. The file is opened on first use, not at start,
// so the first window never waits for it; a missing file is an empty journal that the
// first save creates. A file that cannot be read as this program's journal is never
// written, moved or deleted.
class Journal {
public:
    enum class Access {
        Writable,
        ReadOnly,    // written by a newer version of the program
        Unavailable, // damaged, no database, or another program's
    };
    struct Status {
        Access access = Access::Writable;
        // Why it is read-only or unavailable, naming the file: the sentence the error box
        // shows once and the journal's controls show while they are disabled.
        QString reason;
    };

    // The number in the database's header that marks it as this program's journal.
    static constexpr qint32 ApplicationId = 0x5A696E64; // "Zind"
    // The schema this version of the program writes, the header's user version.
    static constexpr int SchemaVersion = 1;
    // How long a change waits for another running copy's write to end.
    static constexpr int BusyTimeoutMs = 3000;

    explicit Journal(QString path);
    ~Journal();
    Journal(const Journal&) = delete;
    Journal& operator=(const Journal&) = delete;

    const QString& path() const { return m_path; }
    // Opens the file on the first call; later calls answer the same.
    const Status& open();
    // Whether open() has run, by itself or through the first day(), days() or save().
    bool isOpen() const;

    // The day's entry: empty when it has none or the journal is unavailable. Throws an
    // error naming the file when the file cannot be read.
    JournalDay day(QDate date);
    // The days with an entry from `first` to `last`, both included.
    QMap<QDate, JournalDay> days(QDate first, QDate last);

    // Writes the day in one transaction, or removes its row when `entry` is empty.
    // Throws "Unable to write to <path>" when the write is refused, leaving the file as it
    // was; throws the status' reason when the journal is read-only or unavailable.
    void save(QDate date, const JournalDay& entry);

private:
    class Database;

    QString m_path;
    std::unique_ptr<Database> m_database;
};
