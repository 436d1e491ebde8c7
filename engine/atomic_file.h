#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <QByteArray>
#include <QString>

// A file whose bytes are replaced in one step: whoever opens it, and whatever stops the
// program half-way, finds the old bytes or the new ones, never a mix. The new bytes are
// written to a temporary file beside the file, readable by its owner only until it is
// complete, which then takes the file's name. Where the file system has them the temporary
// file is unnamed (O_TMPFILE) until it is complete, so a kill while it fills leaves
// nothing; it gets a temporary name only for the moment before it takes the file's.
// Elsewhere it has that name from the start: a dot, the file's name, ".new-" and six
// letters or digits. update() removes the named ones a killed write left.
//
// Only a regular file, or a symbolic link that ends at one, is replaced; a link keeps
// pointing where it did and the file it points to gets the new bytes. Anything else in
// the file's place (a directory, a device, a FIFO, a socket, a dangling link or a link to
// one of these) refuses the write, and is never opened for reading either.
class AtomicFile {
public:
    struct Contents {
        enum class State { Missing, Read, Unreadable, TooLarge };

        State state = State::Missing;
        QByteArray bytes; // what was read, when it was
    };

    explicit AtomicFile(QString path)
        : m_path(std::move(path)) {}

    const QString& path() const { return m_path; }

    // The whole file, when it holds at most `sizeLimit` bytes; a larger one is not read
    // beyond the limit, so a huge file or a link to an endless one costs no memory.
    Contents read(qint64 sizeLimit) const;

    // Puts `bytes` in the file's place. A new file is created for its owner only (mode
    // 0600); an existing one keeps its mode and its owner. Returns false when the write is
    // refused, and the old file, or its absence, is then exactly as it was.
    bool replace(QByteArrayView bytes) const;

    // How long update() waits for a lock another program holds (FileLock says when a lock
    // counts as left behind).
    static constexpr std::chrono::milliseconds LockWait{3000};

    // The lock update() takes: beside the file the bytes go to, so that every link to it
    // shares the one lock.
    QString lockPath() const;

    // Given the file as it is now, its new bytes, or nothing to leave it as it is.
    using Change = std::function<std::optional<QByteArray>(const Contents& now)>;

    enum class Update {
        Replaced,
        Refused,     // `change` gave nothing, the lock was held all LockWait, or the
                     // replacement was refused
        ForeignLock, // another user's lock stands at lockPath(), left behind or unknown
    };

    // Reads the file (up to `sizeLimit` bytes) and replaces it with what `change` makes of
    // it, under an advisory lock beside the file (its name and ".lock", a FileLock), so
    // that programs doing the same take turns and each changes the file as the other left
    // it. Under the lock no other writer is at work, so the temporary files beside the
    // file that a killed write left go first. Unless the file was replaced, it is as it
    // was.
    Update update(qint64 sizeLimit, const Change& change) const;

private:
    QString m_path;
};
