#pragma once

#include <chrono>
#include <QString>

// An advisory lock that programs writing one file take in turn: a lock file made only where
// none is, which its maker holds flock()ed for as long as the lock is held, in the format
// of QLockFile, so that copies built on QLockFile take turns with this one.
//
// Unlike QLockFile it opens no other file than the lock, never opens anything but a
// regular file there, and reads no more of a lock than a lock can hold. Whether the holder
// of a lock lives is asked of the flock(), which ends with its holder: a lock that nobody
// holds is taken over at once, whoever made it, when its maker named this machine, and
// after StaleLockAge when it names another or nothing that reads (a machine whose flock()
// does not reach this one).
class FileLock {
public:
    enum class Result {
        Locked,
        Busy,    // another program held the lock all the wait
        Refused, // the folder takes no lock file, or something else stands in its place
        Foreign, // another user's lock, which this user can neither check nor remove
    };

    // The age at which a lock whose holder cannot be asked counts as left behind.
    static constexpr std::chrono::milliseconds StaleLockAge{30000};
    // More than a lock's five short lines can fill: a larger lock is nobody's lock.
    static constexpr qint64 MaxLockSize = 1024;

    explicit FileLock(QString path)
        : m_path(std::move(path)) {}
    // Unlocks.
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    const QString& path() const { return m_path; }

    // Takes the lock, waiting at most `wait` for another program to let it go.
    Result lock(std::chrono::milliseconds wait);

private:
    enum class Attempt;
    Attempt tryLock();
    Attempt takeOverIfLeft();

    QString m_path;
    int m_fd = -1;
};
