#include "engine/file_lock.h"

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <fcntl.h>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QSysInfo>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace Qt::StringLiterals;

enum class FileLock::Attempt {
    Locked,
    Again,   // the lock went, or one left behind was removed: at once once more
    Held,    // its holder may live: again after a pause
    Stuck,   // a lock that this user can neither check nor remove
    Refused, // no lock file can be made
};

namespace {

// A kill between making a lock file and flock()ing it leaves a lock that nobody holds and
// that stays empty. Its maker flock()s it at once, so an empty lock is left behind only
// once it is this old.
constexpr std::chrono::milliseconds HalfMadeLockAge{1000};

// Closes the descriptor it is given.
class Descriptor {
public:
    explicit Descriptor(int fd)
        : m_fd(fd) {}
    ~Descriptor() {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int get() const { return m_fd; }

private:
    int m_fd;
};

bool sameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Whether `path` still names the file open as `fd`, which nobody has removed meanwhile.
bool stillNames(const QByteArray& path, int fd) {
    struct stat named {};
    struct stat opened {};
    return ::lstat(path.constData(), &named) == 0 && ::fstat(fd, &opened) == 0 &&
           sameFile(named, opened);
}

// How long ago the lock was written; a lock from the future counts by how far ahead it is,
// so that a clock set back cannot keep a lock young for ever.
std::chrono::milliseconds ageOf(const struct stat& status) {
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    const auto age = std::chrono::seconds(now.tv_sec - status.st_mtim.tv_sec) +
                     std::chrono::nanoseconds(now.tv_nsec - status.st_mtim.tv_nsec);
    return std::chrono::abs(std::chrono::duration_cast<std::chrono::milliseconds>(age));
}

// What QLockFile writes: the holder, its program (as QLockFile names it) and the machine
// it runs on.
QByteArray lockContents() {
    return QByteArray::number(QCoreApplication::applicationPid()) + '\n' +
           QFileInfo(QFile::symLinkTarget(u"/proc/self/exe"_s)).fileName().toUtf8() + '\n' +
           QSysInfo::machineHostName().toUtf8() + '\n' + QSysInfo::machineUniqueId() + '\n' +
           QSysInfo::bootUniqueId() + '\n';
}

// Whether the lock open as `fd` was made on this machine, where its holder's flock() shows.
// A lock larger than a lock can be is not read.
bool madeHere(int fd, const struct stat& status) {
    if (status.st_size > FileLock::MaxLockSize)
        return false;
    char bytes[FileLock::MaxLockSize + 1];
    ssize_t got = 0;
    do {
        got = ::pread(fd, bytes, sizeof bytes, 0);
    } while (got < 0 && errno == EINTR);
    if (got <= 0 || got > FileLock::MaxLockSize)
        return false;
    const QList<QByteArray> lines = QByteArray(bytes, got).split('\n');
    return lines.size() > 2 && !lines.at(2).isEmpty() &&
           lines.at(2) == QSysInfo::machineHostName().toUtf8();
}

// Whether nobody holds the lock open as `fd` any more, and whoever made it is gone.
bool leftBehind(int fd, const struct stat& status) {
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0)
        // Held; or flock() does not work on this file system, and only the age tells.
        return errno != EWOULDBLOCK && ageOf(status) >= FileLock::StaleLockAge;
    if (status.st_size == 0)
        return ageOf(status) >= HalfMadeLockAge;
    return madeHere(fd, status) || ageOf(status) >= FileLock::StaleLockAge;
}

} // namespace

FileLock::~FileLock() {
    if (m_fd < 0)
        return;
    // Removed while still held, so nobody takes it over in between, and only while it is
    // still this lock.
    const QByteArray path = QFile::encodeName(m_path);
    if (stillNames(path, m_fd))
        ::unlink(path.constData());
    ::close(m_fd);
}

FileLock::Result FileLock::lock(std::chrono::milliseconds wait) {
    using namespace std::chrono_literals;
    const QDeadlineTimer deadline(wait);
    // Short pauses, so that a program writing again and again cannot keep another out:
    // each write takes milliseconds, and the other gets in between two of them.
    std::chrono::milliseconds pause = 1ms;
    for (;;) {
        const Attempt attempt = tryLock();
        if (attempt == Attempt::Locked)
            return Result::Locked;
        if (attempt == Attempt::Refused)
            return Result::Refused;
        if (deadline.hasExpired()) {
            struct stat status {};
            const bool foreign = attempt == Attempt::Stuck &&
                                 ::lstat(QFile::encodeName(m_path).constData(), &status) == 0 &&
                                 status.st_uid != ::geteuid();
            return foreign ? Result::Foreign : Result::Busy;
        }
        if (attempt != Attempt::Again) {
            std::this_thread::sleep_for(pause);
            pause = std::min<std::chrono::milliseconds>(2 * pause, 20ms);
        }
    }
}

FileLock::Attempt FileLock::tryLock() {
    const QByteArray path = QFile::encodeName(m_path);
    const int fd = ::open(path.constData(),
                          O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, 0644);
    if (fd < 0)
        return errno == EEXIST ? takeOverIfLeft() : Attempt::Refused;
    // Held from the start; whoever checks the lock holds it only a moment.
    while (::flock(fd, LOCK_EX) != 0 && errno == EINTR) {
    }
    // A taker that found it half made, had this program stalled that long, removed it.
    if (!stillNames(path, fd)) {
        ::close(fd);
        return Attempt::Again;
    }
    const QByteArray contents = lockContents();
    if (::write(fd, contents.constData(), size_t(contents.size())) != contents.size()) {
        ::unlink(path.constData());
        ::close(fd);
        return Attempt::Refused;
    }
    m_fd = fd;
    return Attempt::Locked;
}

FileLock::Attempt FileLock::takeOverIfLeft() {
    const QByteArray path = QFile::encodeName(m_path);
    struct stat named {};
    if (::lstat(path.constData(), &named) != 0)
        return errno == ENOENT ? Attempt::Again : Attempt::Refused;
    // Opening a FIFO would wait for a writer, and opening a device may do anything.
    if (!S_ISREG(named.st_mode))
        return Attempt::Refused;
    const Descriptor lock(
        ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (lock.get() < 0) {
        if (errno == ENOENT)
            return Attempt::Again;
        return errno == EACCES ? Attempt::Stuck : Attempt::Refused;
    }
    struct stat opened {};
    if (::fstat(lock.get(), &opened) != 0 || !sameFile(named, opened))
        return Attempt::Again;
    if (!leftBehind(lock.get(), opened))
        return Attempt::Held;
    // Still flock()ed here, so no other taker removes a newer lock by mistake.
    if (!stillNames(path, lock.get()))
        return Attempt::Again;
    if (::unlink(path.constData()) != 0 && errno != ENOENT)
        return errno == EACCES || errno == EPERM ? Attempt::Stuck : Attempt::Refused;
    return Attempt::Again;
}
