#include "journal/journal.h"

#include "engine/error.h"
#include "engine/settings_folder.h"
#include "journal/journal_codes.h"
#include "journal/journal_text.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <functional>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QtEndian>
#include <QUrl>
#include <QUrlQuery>
#include <QVariant>
#include <string_view>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// One step of the schema: the statements that bring a database of the version before
// to `version`. Each runs in one transaction with the raise of the user version, so a
// database is always wholly of one version. A step, once released, never changes: a new
// schema is a new step.
struct Migration {
    int version;
    std::vector<const char*> statements;
};

const Migration Migrations[] = {
    {1, {R"(CREATE TABLE day (
    date TEXT PRIMARY KEY NOT NULL CHECK (date(date, '+0 days') IS date),
    bleeding TEXT CHECK (bleeding IN ('none', 'spotting', 'light', 'medium', 'heavy')),
    temperature INTEGER CHECK (temperature BETWEEN 3400 AND 4200),
    temperature_time TEXT
        CHECK (temperature_time GLOB '[0-2][0-9]:[0-5][0-9]' AND temperature_time < '24:00'),
    disturbance TEXT CHECK (disturbance IN ('illness', 'alcohol', 'short_sleep', 'other')),
    mucus TEXT CHECK (mucus IN ('dry', 'nothing_felt', 'moist', 'creamy', 'clear_stretchy')),
    pain TEXT CHECK (pain IN ('none', 'mild', 'moderate', 'severe')),
    pain_places INTEGER NOT NULL DEFAULT 0 CHECK (pain_places BETWEEN 0 AND 15),
    mood TEXT CHECK (mood IN ('good', 'calm', 'tired', 'irritable', 'sad', 'anxious')),
    sex TEXT CHECK (sex IN ('none', 'protected', 'unprotected')),
    note TEXT NOT NULL DEFAULT '' CHECK (length(note) <= 2000),
    CHECK (coalesce(bleeding, temperature, temperature_time, disturbance, mucus, pain, mood,
                    sex) IS NOT NULL
           OR pain_places <> 0 OR note <> '')
) STRICT, WITHOUT ROWID)"}},
};

// The columns in the order every query reads and writes them.
constexpr auto Columns = u"date, bleeding, temperature, temperature_time, disturbance, mucus, "
                         u"pain, pain_places, mood, sex, note";

template <typename Enum, std::size_t N>
QVariant codeOf(const std::optional<Enum>& value, const char* const (&codes)[N]) {
    if (!value)
        return QVariant(QMetaType::fromType<QString>());
    return QString::fromLatin1(codes[std::size_t(*value)]);
}

// A code this version does not know (a newer version's, read from its file) reads as
// nothing recorded.
template <typename Enum, std::size_t N>
std::optional<Enum> valueOf(const QVariant& code, const char* const (&codes)[N]) {
    if (code.isNull())
        return std::nullopt;
    const QByteArray text = code.toString().toLatin1();
    for (std::size_t i = 0; i < N; ++i) {
        if (text == codes[i])
            return Enum(i);
    }
    return std::nullopt;
}

QVariant nullable(const std::optional<int>& value) {
    return value ? QVariant(*value) : QVariant(QMetaType::fromType<int>());
}

Error unableToRead(const QString& path) {
    return Error(JournalText::tr("Unable to read from %1").arg(path));
}

// SQLite's result code without its extended part.
int primaryCode(const QSqlError& error) {
    return error.nativeErrorCode().toInt() & 0xff;
}
constexpr int SqliteCorrupt = 11;
constexpr int SqliteNotADatabase = 26; // a header that SQLite cannot take

std::atomic<quint64> connectionCount{0};

// The file as an SQLite URI: its path in one piece, whatever characters it holds.
QString uriOf(const QString& path, const QString& query) {
    QUrl url = QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath());
    url.setQuery(query);
    return url.toString(QUrl::FullyEncoded);
}

enum class OpenMode {
    ReadWrite, // never creates the file; falls back to reading a file it may not write
    ReadOnly,  // reads the write-ahead log beside the file, and may make its index
    AsItStands // the file alone: nothing is ever created, written or locked beside it
};

// A connection of its own for each use, so that no two share a state.
class Connection {
public:
    Connection() = default;
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() { close(); }

    bool open(const QString& path, OpenMode mode) {
        close();
        m_name = u"zindara-journal-%1"_s.arg(++connectionCount);
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, m_name);
        const QString query = mode == OpenMode::ReadWrite  ? u"mode=rw"_s
                              : mode == OpenMode::ReadOnly ? u"mode=ro"_s
                                                           : u"immutable=1"_s;
        db.setDatabaseName(uriOf(path, query));
        db.setConnectOptions(
            u"QSQLITE_OPEN_URI;QSQLITE_BUSY_TIMEOUT=%1%2"_s.arg(Journal::BusyTimeoutMs)
                .arg(mode == OpenMode::ReadWrite ? u""_s : u";QSQLITE_OPEN_READONLY"_s));
        if (db.open())
            return true;
        m_error = db.lastError();
        return false;
    }

    void close() {
        if (m_name.isEmpty())
            return;
        QSqlDatabase::database(m_name, false).close();
        QSqlDatabase::removeDatabase(std::exchange(m_name, QString()));
    }

    bool isOpen() const { return !m_name.isEmpty() && database().isOpen(); }
    QSqlDatabase database() const { return QSqlDatabase::database(m_name, false); }

    // Runs `statement`, binding `values` in order, for `query` to read; false when it fails.
    bool select(QSqlQuery& query, const QString& statement, const QVariantList& values = {}) {
        query = QSqlQuery(database());
        // Rows are read once, in order: nothing is kept for going back.
        query.setForwardOnly(true);
        bool done = query.prepare(statement);
        for (const QVariant& value : values)
            query.addBindValue(value);
        done = done && query.exec();
        if (!done)
            m_error = query.lastError();
        return done;
    }
    bool exec(const QString& statement, const QVariantList& values = {}) {
        QSqlQuery query;
        return select(query, statement, values);
    }
    // The single value a pragma answers; nothing when it fails.
    std::optional<QVariant> value(const QString& statement) {
        QSqlQuery query;
        if (!select(query, statement) || !query.next())
            return std::nullopt;
        return query.value(0);
    }

    // Runs `change` in one transaction that takes the write lock at once, so that a second
    // copy's write waits the busy timeout for it instead of failing half-way; rolls back
    // whatever `change` did when it or the commit fails.
    bool transaction(const std::function<bool()>& change) {
        if (!exec(u"BEGIN IMMEDIATE"_s))
            return false;
        if (change() && exec(u"COMMIT"_s))
            return true;
        const QSqlError error = m_error;
        exec(u"ROLLBACK"_s);
        m_error = error;
        return false;
    }

    const QSqlError& lastError() const { return m_error; }

private:
    QString m_name;
    QSqlError m_error;
};

int userVersion(Connection& connection) {
    return connection.value(u"PRAGMA user_version"_s).value_or(QVariant(-1)).toInt();
}

// Brings the database up to Journal::SchemaVersion, a step at a time.
bool migrate(Connection& connection) {
    for (const Migration& step : Migrations) {
        const bool done = connection.transaction([&] {
            // Another copy may have taken the step since this one looked.
            const int version = userVersion(connection);
            if (version < 0)
                return false;
            if (version >= step.version)
                return true;
            for (const char* statement : step.statements) {
                if (!connection.exec(QString::fromUtf8(statement)))
                    return false;
            }
            return connection.exec(u"PRAGMA user_version = %1"_s.arg(step.version));
        });
        if (!done)
            return false;
    }
    return true;
}

bool writesAheadOfTheFile(Connection& connection) {
    return connection.value(u"PRAGMA journal_mode = WAL"_s).value_or(QVariant()).toString() ==
               u"wal"_s &&
           connection.exec(u"PRAGMA synchronous = FULL"_s);
}

// What the file at the path is, read without writing, moving or creating anything.
struct Inspection {
    bool missing = false;
    Journal::Status status;
};

// Reads a file as it is: with the log beside it when there is one, since the file alone
// may be half-way through taking the log's pages in; else the file as it stands, so that
// nothing is created beside it.
bool openForReading(Connection& connection, const QString& path) {
    return (QFileInfo::exists(path + u"-wal"_s) && connection.open(path, OpenMode::ReadOnly) &&
            connection.exec(u"SELECT count(*) FROM sqlite_schema"_s)) ||
           connection.open(path, OpenMode::AsItStands);
}

Inspection inspect(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return {true, {}};
    // Each reason is a whole sentence with %1 for the file.
    const auto unavailable = [&](const QString& reason) {
        return Inspection{false, {Journal::Access::Unavailable, reason.arg(path)}};
    };
    const auto damaged = [] {
        return JournalText::tr("The journal %1 cannot be read: the file is damaged.");
    };
    // Opening a FIFO would wait for a writer, and a device may do anything.
    if (!info.isFile())
        return unavailable(JournalText::tr("The journal %1 cannot be read: it is not a file."));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return unavailable(
            JournalText::tr("The journal %1 cannot be read: this user may not read it."));
    if (info.size() == 0)
        return unavailable(JournalText::tr("The journal %1 cannot be read: the file is empty."));
    // The header, read before SQLite opens the file, so that nothing is ever made beside
    // another program's file: the format's name, and the program's number at offset 68.
    const QByteArray header = file.read(100);
    if (header.size() < 100 || !header.startsWith(QByteArrayView("SQLite format 3\0", 16)))
        return unavailable(
            JournalText::tr("The journal %1 cannot be read: the file is not a database."));
    if (qFromBigEndian<qint32>(header.constData() + 68) != Journal::ApplicationId)
        return unavailable(JournalText::tr(
            "The journal %1 cannot be read: the file is another program's database."));

    Connection connection;
    QSqlQuery check;
    if (!openForReading(connection, path) || !connection.select(check, u"PRAGMA quick_check"_s)) {
        const int code = primaryCode(connection.lastError());
        return unavailable(
            code == SqliteCorrupt || code == SqliteNotADatabase
                ? damaged()
                : JournalText::tr("The journal %1 cannot be read: the file cannot be opened."));
    }
    const bool whole = check.next() && check.value(0).toString() == u"ok"_s && !check.next();
    check = QSqlQuery();
    if (!whole)
        return unavailable(damaged());
    const int version = userVersion(connection);
    // A schema this version made has its table; without it the file is no journal.
    if (version >= 1 && version <= Journal::SchemaVersion &&
        !connection.exec(u"SELECT date FROM day WHERE 0"_s))
        return unavailable(damaged());
    if (version > Journal::SchemaVersion)
        return {false,
                {Journal::Access::ReadOnly,
                 JournalText::tr(
                     "The journal %1 was written by a newer version of Zindara: it can be read "
                     "but not changed.")
                     .arg(path)}};
    return {};
}

bool isTemporaryName(std::string_view name, std::string_view prefix) {
    return name.size() == prefix.size() + 6 && name.starts_with(prefix);
}

// The database under construction, under a name of its own beside the file, locked
// (flock, which SQLite's locks leave alone) for as long as it is built. One left by a
// killed copy is no longer locked and goes once it is LeftoverAge old: a younger one
// may be another copy's, made a moment ago and not yet locked.
class NewDatabase {
public:
    static constexpr time_t LeftoverAge = 60; // seconds

    explicit NewDatabase(const QString& path)
        : m_target(QFile::encodeName(path))
        , m_folder(QFile::encodeName(QFileInfo(path).absolutePath())) {
        const QByteArray prefix = '.' + QFile::encodeName(QFileInfo(path).fileName()) + ".new-";
        removeLeftovers(prefix);
        m_name = m_folder + '/' + prefix + "XXXXXX";
        // mkostemp creates the file for its owner only, whatever the umask; SQLite gives
        // its journals beside it the same mode.
        m_fd = ::mkostemp(m_name.data(), O_CLOEXEC);
        if (m_fd < 0 || ::flock(m_fd, LOCK_EX | LOCK_NB) != 0) {
            removeFiles();
            m_name.clear();
        }
    }
    ~NewDatabase() {
        removeFiles();
        if (m_fd >= 0)
            ::close(m_fd);
    }
    NewDatabase(const NewDatabase&) = delete;
    NewDatabase& operator=(const NewDatabase&) = delete;

    // Builds the schema in the new file; false when it cannot. The log is taken up as the
    // last step, so that the connection's end leaves all of it in the file alone.
    bool build() {
        if (m_name.isEmpty())
            return false;
        {
            Connection connection;
            if (!connection.open(QFile::decodeName(m_name), OpenMode::ReadWrite) ||
                !connection.exec(u"PRAGMA synchronous = FULL"_s) ||
                !connection.exec(u"PRAGMA application_id = %1"_s.arg(Journal::ApplicationId)) ||
                !migrate(connection) || !writesAheadOfTheFile(connection))
                return false;
        }
        return !QFileInfo::exists(QFile::decodeName(m_name) + u"-wal"_s);
    }

    enum class Placed { Placed, AlreadyThere, Refused };

    // Gives the built file the journal's name, unless a file took that name meanwhile.
    Placed place() {
        if (::renameat2(AT_FDCWD, m_name.constData(), AT_FDCWD, m_target.constData(),
                        RENAME_NOREPLACE) != 0) {
            // A file system without the flag still makes a link that takes no name.
            if (errno == EINVAL && ::link(m_name.constData(), m_target.constData()) == 0) {
                ::unlink(m_name.constData());
            } else {
                return errno == EEXIST ? Placed::AlreadyThere : Placed::Refused;
            }
        }
        m_name.clear();
        // The name reaches the disk with the file.
        const int folder = ::open(m_folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (folder >= 0) {
            ::fsync(folder);
            ::close(folder);
        }
        return Placed::Placed;
    }

private:
    // The file and what SQLite made beside it.
    static constexpr const char* Companions[] = {"", "-journal", "-wal", "-shm"};

    void removeFiles() const {
        if (m_name.isEmpty())
            return;
        for (const char* companion : Companions)
            ::unlink((m_name + companion).constData());
    }

    void removeLeftovers(const QByteArray& prefix) const {
        DIR* entries = ::opendir(m_folder.constData());
        if (!entries)
            return;
        const int folderFd = ::dirfd(entries);
        while (const dirent* entry = ::readdir(entries)) {
            if (!isTemporaryName(entry->d_name, std::string_view(prefix)))
                continue;
            const int fd =
                ::openat(folderFd, entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
            if (fd < 0)
                continue;
            struct stat status {};
            if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) &&
                status.st_uid == ::geteuid() &&
                status.st_mtim.tv_sec < ::time(nullptr) - LeftoverAge &&
                ::flock(fd, LOCK_EX | LOCK_NB) == 0) {
                for (const char* companion : Companions)
                    ::unlinkat(folderFd, (QByteArray(entry->d_name) + companion).constData(), 0);
            }
            ::close(fd);
        }
        ::closedir(entries);
    }

    QByteArray m_target;
    QByteArray m_folder;
    QByteArray m_name; // while it has its own name
    int m_fd = -1;
};

// "hh:mm", as the table's check holds it; a parser of formats would cost more than the
// rest of the row.
QTime timeOf(const QString& text) {
    if (text.size() != 5 || text.at(2) != u':')
        return {};
    return QTime(text.left(2).toInt(), text.right(2).toInt());
}

JournalDay dayOf(const QSqlQuery& row) {
    JournalDay day;
    day.bleeding = valueOf<JournalDay::Bleeding>(row.value(1), JournalCodes::Bleeding);
    if (!row.value(2).isNull())
        day.temperature = row.value(2).toInt();
    if (!row.value(3).isNull())
        day.temperatureTime = timeOf(row.value(3).toString());
    day.disturbance = valueOf<JournalDay::Disturbance>(row.value(4), JournalCodes::Disturbance);
    day.mucus = valueOf<JournalDay::Mucus>(row.value(5), JournalCodes::Mucus);
    day.pain = valueOf<JournalDay::Pain>(row.value(6), JournalCodes::Pain);
    day.painPlaces = JournalDay::PainPlaces::fromInt(row.value(7).toInt() & 0xf);
    day.mood = valueOf<JournalDay::Mood>(row.value(8), JournalCodes::Mood);
    day.sex = valueOf<JournalDay::Sex>(row.value(9), JournalCodes::Sex);
    day.note = row.value(10).toString();
    return day;
}

QString dateKey(QDate date) {
    return date.toString(Qt::ISODate);
}

// Refuses what the table's constraints would: the caller's mistake, not a refused write.
void checkEntry(QDate date, const JournalDay& entry) {
    if (!date.isValid() || date.year() < 1 || date.year() > 9999)
        throw Error(JournalText::tr("The journal keeps days of the years 1 to 9999 only"));
    if (entry.temperature && (*entry.temperature < JournalDay::LowestTemperature ||
                              *entry.temperature > JournalDay::HighestTemperature))
        throw Error(JournalText::tr("A temperature lies between 34.00 and 42.00 °C"));
    if (entry.temperatureTime &&
        (!entry.temperatureTime->isValid() || entry.temperatureTime->second() != 0 ||
         entry.temperatureTime->msec() != 0))
        throw Error(JournalText::tr("A temperature's time is kept in hours and minutes"));
    if (entry.note.size() > JournalDay::NoteLimit)
        throw Error(
            JournalText::tr("A note holds at most %1 characters").arg(JournalDay::NoteLimit));
}

QVariantList valuesOf(QDate date, const JournalDay& entry) {
    return {dateKey(date),
            codeOf(entry.bleeding, JournalCodes::Bleeding),
            nullable(entry.temperature),
            entry.temperatureTime
                ? QVariant(entry.temperatureTime->toString(JournalCodes::TimeFormat))
                : QVariant(QMetaType::fromType<QString>()),
            codeOf(entry.disturbance, JournalCodes::Disturbance),
            codeOf(entry.mucus, JournalCodes::Mucus),
            codeOf(entry.pain, JournalCodes::Pain),
            entry.painPlaces.toInt(),
            codeOf(entry.mood, JournalCodes::Mood),
            codeOf(entry.sex, JournalCodes::Sex),
            entry.note};
}

} // namespace

class Journal::Database {
public:
    Status status;
    bool missing = false; // no file yet: an empty journal that the first save creates
    // Whether the connection may write; one that cannot make the write-ahead log beside
    // the file (a read-only folder) reads the file as it stands.
    bool writable = false;
    Connection connection;
};

Journal::Journal(QString path)
    : m_path(std::move(path)) {}

Journal::~Journal() = default;

bool Journal::isOpen() const {
    return m_database != nullptr;
}

namespace {

bool mayWrite(const QString& path) {
    return ::access(QFile::encodeName(path).constData(), W_OK) == 0;
}

} // namespace

const Journal::Status& Journal::open() {
    if (m_database)
        return m_database->status;
    auto database = std::make_unique<Database>();
    Inspection inspection = inspect(m_path);
    database->missing = inspection.missing;
    database->status = std::move(inspection.status);
    Connection& connection = database->connection;
    // SQLite makes its log and the log's index beside the file: a file or a folder that
    // refuses writes, or a full disk, leaves the file to be read as it stands.
    const bool writable = database->status.access == Access::Writable && mayWrite(m_path) &&
                          mayWrite(QFileInfo(m_path).absolutePath()) &&
                          connection.open(m_path, OpenMode::ReadWrite) &&
                          writesAheadOfTheFile(connection);
    if (!database->missing && database->status.access != Access::Unavailable) {
        if (!writable && !openForReading(connection, m_path))
            throw unableToRead(m_path);
        // An earlier schema is brought up to date before anything is read through it.
        if (userVersion(connection) < SchemaVersion && (!writable || !migrate(connection)))
            database->status = {
                Access::Unavailable,
                JournalText::tr("The journal %1 cannot be brought up to this version of "
                                "Zindara: unable to write to it.")
                    .arg(m_path)};
        database->writable = writable;
    }
    if (database->status.access == Access::Unavailable)
        connection.close();
    m_database = std::move(database);
    return m_database->status;
}

JournalDay Journal::day(QDate date) {
    return days(date, date).value(date);
}

QMap<QDate, JournalDay> Journal::days(QDate first, QDate last) {
    open();
    // Another running copy may have made the file since it was looked for.
    if (m_database->missing && QFileInfo::exists(m_path)) {
        m_database.reset();
        open();
    }
    QMap<QDate, JournalDay> days;
    if (!m_database->connection.isOpen() || !first.isValid() || !last.isValid())
        return days;
    QSqlQuery rows;
    if (!m_database->connection.select(
            rows, u"SELECT %1 FROM day WHERE date BETWEEN ? AND ? ORDER BY date"_s.arg(Columns),
            {dateKey(first), dateKey(last)}))
        throw unableToRead(m_path);
    while (rows.next())
        days.insert(QDate::fromString(rows.value(0).toString(), Qt::ISODate), dayOf(rows));
    if (rows.lastError().isValid())
        throw unableToRead(m_path);
    return days;
}

void Journal::save(QDate date, const JournalDay& entry) {
    if (const Status& status = open(); status.access != Access::Writable)
        throw Error(status.reason);
    checkEntry(date, entry);
    if (m_database->missing) {
        if (entry.isEmpty())
            return;
        createMissingFolder(m_path);
        NewDatabase created(m_path);
        if (!created.build() || created.place() == NewDatabase::Placed::Refused)
            throw unableToWrite(m_path);
        // Made by this copy, or by another one meanwhile: opened as any file is.
        m_database.reset();
        if (const Status& status = open(); status.access != Access::Writable)
            throw Error(status.reason);
    }
    if (!m_database->writable)
        throw unableToWrite(m_path);
    Connection& connection = m_database->connection;
    const bool saved = connection.transaction([&] {
        if (entry.isEmpty())
            return connection.exec(u"DELETE FROM day WHERE date = ?"_s, {dateKey(date)});
        return connection.exec(u"INSERT OR REPLACE INTO day (%1) VALUES (?, ?, ?, ?, ?, ?, ?, ?, "
                               u"?, ?, ?)"_s.arg(Columns),
                               valuesOf(date, entry));
    });
    if (!saved)
        throw unableToWrite(m_path);
}
