#include "engine/atomic_file.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QLockFile>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

// Where the new bytes go, and the file that stands there now.
struct Target {
    QByteArray path;
    std::optional<struct stat> existing; // empty: the file is new
};

// The path itself, or the regular file its chain of links ends at. Nothing for anything
// else, since replacing it would turn a device, a FIFO or a directory into a file.
std::optional<Target> resolveTarget(const QByteArray& path) {
    struct stat status {};
    if (::lstat(path.constData(), &status) != 0) {
        if (errno == ENOENT)
            return Target{path, std::nullopt};
        return std::nullopt;
    }
    Target target{path, std::nullopt};
    if (S_ISLNK(status.st_mode)) {
        // A dangling link or a loop of links resolves to nothing.
        char* resolved = ::realpath(path.constData(), nullptr);
        if (!resolved)
            return std::nullopt;
        target.path = QByteArray(resolved);
        std::free(resolved);
        if (::lstat(target.path.constData(), &status) != 0)
            return std::nullopt;
    }
    if (!S_ISREG(status.st_mode))
        return std::nullopt;
    // A file its owner made read-only stays as it is, although its folder would let a
    // new file take its name.
    if (::faccessat(AT_FDCWD, target.path.constData(), W_OK, AT_EACCESS) != 0)
        return std::nullopt;
    target.existing = status;
    return target;
}

// The owner goes first: changing it may clear the set-id bits of the mode.
bool takeOverOwnerAndMode(int fd, const std::optional<struct stat>& existing) {
    if (!existing)
        return ::fchmod(fd, S_IRUSR | S_IWUSR) == 0;
    if ((existing->st_uid != ::geteuid() || existing->st_gid != ::getegid()) &&
        ::fchown(fd, existing->st_uid, existing->st_gid) != 0)
        return false;
    return ::fchmod(fd, existing->st_mode & 07777) == 0;
}

bool writeAll(int fd, QByteArrayView bytes) {
    const char* data = bytes.data();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, static_cast<size_t>(left));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += written;
        left -= written;
    }
    return true;
}

using State = AtomicFile::Contents::State;

// Reads up to one byte beyond the limit, to tell a file at the limit from a larger one.
AtomicFile::Contents readOpened(int fd, qint64 expectedSize, qint64 sizeLimit) {
    QByteArray bytes(qMin(expectedSize, sizeLimit) + 1, Qt::Uninitialized);
    qsizetype filled = 0;
    for (;;) {
        if (filled == bytes.size()) {
            if (filled > sizeLimit)
                return {State::TooLarge, {}};
            // The file grew since it was measured.
            bytes.resize(qMin(2 * bytes.size(), sizeLimit + 1));
        }
        const ssize_t got =
            ::read(fd, bytes.data() + filled, static_cast<size_t>(bytes.size() - filled));
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return {State::Unreadable, {}};
        }
        if (got == 0)
            break;
        filled += got;
    }
    bytes.truncate(filled);
    return {State::Read, bytes};
}

// QLockFile reads whatever holds its lock's name to learn whose it is, and a FIFO there
// would keep it waiting for ever: anything but a regular file refuses the write.
bool lockNameIsFree(const QString& lockPath) {
    struct stat status {};
    if (::lstat(QFile::encodeName(lockPath).constData(), &status) != 0)
        return errno == ENOENT;
    return S_ISREG(status.st_mode);
}

// A kill between QLockFile's making its lock file and writing whose it is leaves the file
// empty, and QLockFile would take that for a live lock until StaleLockAge. Its maker took
// an flock on it at once, which ended with the process, and removeStaleLockFile() removes
// nothing a live program holds; only the moment between making the file and locking it is
// open, so the same empty file is taken over only once it has stayed empty that long.
constexpr std::chrono::milliseconds HalfMadeLockAge{1000};

// The lock file, when it is empty: its inode, to tell it from a newer one.
std::optional<ino_t> emptyLockFile(const QString& lockPath) {
    struct stat status {};
    if (::lstat(QFile::encodeName(lockPath).constData(), &status) != 0 ||
        !S_ISREG(status.st_mode) || status.st_size != 0)
        return std::nullopt;
    return status.st_ino;
}

// QLockFile's own wait sleeps ever longer, up to seconds, between attempts, so a program
// that writes again and again could keep another out for good. Writes take milliseconds:
// short pauses let the other in between two of them.
bool acquire(QLockFile& lock, const QString& lockPath) {
    using namespace std::chrono_literals;
    const QDeadlineTimer deadline(AtomicFile::LockWait);
    std::chrono::milliseconds pause = 1ms;
    std::optional<ino_t> seenEmpty;
    QElapsedTimer emptyFor;
    while (!lock.tryLock(0)) {
        // Only a lock held by someone else is worth the wait; a folder that takes no
        // lock file takes no settings file either.
        if (lock.error() != QLockFile::LockFailedError || deadline.hasExpired())
            return false;
        const std::optional<ino_t> empty = emptyLockFile(lockPath);
        if (!empty || empty != seenEmpty)
            emptyFor.start();
        else if (emptyFor.elapsed() >= HalfMadeLockAge.count())
            lock.removeStaleLockFile();
        seenEmpty = empty;
        std::this_thread::sleep_for(pause);
        pause = std::min<std::chrono::milliseconds>(2 * pause, 20ms);
    }
    return true;
}

} // namespace

AtomicFile::Contents AtomicFile::read(qint64 sizeLimit) const {
    const QByteArray path = QFile::encodeName(m_path);
    struct stat status {};
    if (::stat(path.constData(), &status) != 0)
        return {errno == ENOENT ? State::Missing : State::Unreadable, {}};
    // Opening a FIFO would wait for a writer, and opening a device may do anything.
    if (!S_ISREG(status.st_mode))
        return {State::Unreadable, {}};
    if (status.st_size > sizeLimit)
        return {State::TooLarge, {}};
    // Not blocking, in case something else took the file's place since.
    const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return {State::Unreadable, {}};
    struct stat opened {};
    const Contents contents = ::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode)
                                  ? readOpened(fd, opened.st_size, sizeLimit)
                                  : Contents{State::Unreadable, {}};
    ::close(fd);
    return contents;
}

bool AtomicFile::replace(QByteArrayView bytes) const {
    const std::optional<Target> target = resolveTarget(QFile::encodeName(m_path));
    if (!target)
        return false;
    QByteArray temporary = target->path + ".XXXXXX";
    // mkostemp creates the file for its owner only, whatever the umask, so nobody else can
    // open it while it fills; it gets the old file's owner and mode before its name.
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0)
        return false;
    // The bytes reach the disk before they take the file's name, so that a power cut
    // cannot leave an empty file in its place.
    const bool written =
        takeOverOwnerAndMode(fd, target->existing) && writeAll(fd, bytes) && ::fsync(fd) == 0;
    const bool closed = ::close(fd) == 0;
    if (written && closed && ::rename(temporary.constData(), target->path.constData()) == 0)
        return true;
    ::unlink(temporary.constData());
    return false;
}

bool AtomicFile::update(qint64 sizeLimit, const Change& change) const {
    const std::optional<Target> target = resolveTarget(QFile::encodeName(m_path));
    if (!target)
        return false;
    // Beside the file the bytes go to, so that every link to it shares the one lock.
    const AtomicFile resolved(QFile::decodeName(target->path));
    const QString lockPath = resolved.path() + u".lock"_qs;
    if (!lockNameIsFree(lockPath))
        return false;
    QLockFile lock(lockPath);
    lock.setStaleLockTime(StaleLockAge);
    if (!acquire(lock, lockPath))
        return false;
    const std::optional<QByteArray> bytes = change(resolved.read(sizeLimit));
    return bytes && resolved.replace(*bytes);
}
