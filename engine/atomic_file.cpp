#include "engine/atomic_file.h"

#include "engine/file_lock.h"

#include <cerrno>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <QFile>
#include <QRandomGenerator>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

using namespace Qt::StringLiterals;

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

// Letters and digits, as mkostemp draws them for a name's last six characters.
constexpr std::string_view NameLetters =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr qsizetype NameLetterCount = 6;

// The folder that holds `target`, where its temporary files go.
QByteArray folderOf(const QByteArray& target) {
    const qsizetype slash = target.lastIndexOf('/');
    return slash < 0 ? QByteArray(".") : target.left(qMax(slash, 1));
}

// A hidden name, which nobody would give a file of their own: a leftover under it is
// removed without asking.
QByteArray temporaryPrefix(const QByteArray& target) {
    const qsizetype slash = target.lastIndexOf('/');
    return target.left(slash + 1) + '.' + target.mid(slash + 1) + ".new-";
}

QByteArray randomTemporaryName(const QByteArray& target) {
    QByteArray name = temporaryPrefix(target);
    for (qsizetype i = 0; i < NameLetterCount; ++i)
        name += NameLetters[QRandomGenerator::system()->bounded(int(NameLetters.size()))];
    return name;
}

// Whether `name` is one that a temporary file of the file called `fileName` gets.
bool isTemporaryName(std::string_view name, const QByteArray& fileName) {
    const QByteArray prefix = temporaryPrefix(fileName);
    return name.size() == size_t(prefix.size() + NameLetterCount) &&
           name.starts_with(std::string_view(prefix.constData(), size_t(prefix.size()))) &&
           name.find_first_not_of(NameLetters, size_t(prefix.size())) == std::string_view::npos;
}

// Removes the temporary files of `target` that killed writes left: regular files of this
// user with such a name, and nothing else.
void removeLeftovers(const QByteArray& target) {
    const QByteArray fileName = target.mid(target.lastIndexOf('/') + 1);
    DIR* entries = ::opendir(folderOf(target).constData());
    if (!entries)
        return;
    const int folderFd = ::dirfd(entries);
    while (const dirent* entry = ::readdir(entries)) {
        struct stat status {};
        if (isTemporaryName(entry->d_name, fileName) &&
            ::fstatat(folderFd, entry->d_name, &status, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(status.st_mode) && status.st_uid == ::geteuid())
            ::unlinkat(folderFd, entry->d_name, 0);
    }
    ::closedir(entries);
}

// The file the new bytes fill, closed when it goes; a named one that never took the
// target's name is removed.
class TemporaryFile {
public:
    // Unnamed where the file system has unnamed files; named beside the target elsewhere.
    explicit TemporaryFile(const QByteArray& target) {
        m_fd = ::open(folderOf(target).constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC,
                      S_IRUSR | S_IWUSR);
        // Older kernels take O_TMPFILE for O_DIRECTORY.
        if (m_fd >= 0 || (errno != EOPNOTSUPP && errno != EISDIR))
            return;
        // mkostemp creates the file for its owner only, whatever the umask.
        m_name = temporaryPrefix(target) + QByteArray(NameLetterCount, 'X');
        m_fd = ::mkostemp(m_name.data(), O_CLOEXEC);
        if (m_fd < 0)
            m_name.clear();
    }
    ~TemporaryFile() {
        if (m_fd >= 0)
            ::close(m_fd);
        if (!m_name.isEmpty())
            ::unlink(m_name.constData());
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    // Fills the file and gives it the target's owner and mode once it is complete, so
    // that nobody else can read it before; the bytes reach the disk before they take the
    // file's name, so that a power cut cannot leave an empty file in its place.
    bool fill(QByteArrayView bytes, const std::optional<struct stat>& existing) const {
        return m_fd >= 0 && writeAll(m_fd, bytes) && takeOverOwnerAndMode(m_fd, existing) &&
               ::fsync(m_fd) == 0;
    }

    // Gives the complete file the target's name in one step. An unnamed file is linked to
    // a fresh temporary name first: a link cannot take an existing name.
    bool takeName(const QByteArray& target) {
        if (m_name.isEmpty() && !link(target))
            return false;
        const bool closed = ::close(std::exchange(m_fd, -1)) == 0;
        if (!closed || ::rename(m_name.constData(), target.constData()) != 0)
            return false;
        m_name.clear();
        return true;
    }

private:
    bool link(const QByteArray& target) {
        // linkat with AT_EMPTY_PATH would need a capability; the descriptor's name in /proc
        // needs none.
        const QByteArray descriptor = "/proc/self/fd/" + QByteArray::number(m_fd);
        for (int tries = 0; tries < 100; ++tries) {
            QByteArray name = randomTemporaryName(target);
            if (::linkat(AT_FDCWD, descriptor.constData(), AT_FDCWD, name.constData(),
                         AT_SYMLINK_FOLLOW) == 0) {
                m_name = std::move(name);
                return true;
            }
            if (errno != EEXIST)
                return false;
        }
        return false;
    }

    int m_fd = -1;
    QByteArray m_name; // a named file's, while it has its temporary name
};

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
    TemporaryFile temporary(target->path);
    return temporary.fill(bytes, target->existing) && temporary.takeName(target->path);
}

QString AtomicFile::lockPath() const {
    const std::optional<Target> target = resolveTarget(QFile::encodeName(m_path));
    return QFile::decodeName(target ? target->path : QFile::encodeName(m_path)) + u".lock"_s;
}

AtomicFile::Update AtomicFile::update(qint64 sizeLimit, const Change& change) const {
    const std::optional<Target> target = resolveTarget(QFile::encodeName(m_path));
    if (!target)
        return Update::Refused;
    const AtomicFile resolved(QFile::decodeName(target->path));
    FileLock lock(resolved.lockPath());
    switch (lock.lock(LockWait)) {
    case FileLock::Result::Locked:
        break;
    case FileLock::Result::Foreign:
        return Update::ForeignLock;
    case FileLock::Result::Busy:
    case FileLock::Result::Refused:
        return Update::Refused;
    }
    removeLeftovers(target->path);
    const std::optional<QByteArray> bytes = change(resolved.read(sizeLimit));
    return bytes && resolved.replace(*bytes) ? Update::Replaced : Update::Refused;
}
