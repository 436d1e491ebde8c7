/*
 * Builds a scratch program directory, puts one chosen obstacle in the way of writing its settings
 * file, and renders everything below the scratch as text for comparison. The constructor prepares
 * the directories, writeSettings() lays down the file, arm() applies the fault and tests that it
 * took, and describe() can then be called before and after a write. That order matters: several
 * faults begin by removing the settings file and fail if there is none. Failures in building or
 * arming travel back as text, empty meaning success, and the destructor restores the permissions
 * arm() took.
 */
#include "tests/faults/fault_scene.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Shared by fillFileSystem(), which creates the file, and describe(), which knows it by this name
// and gives its size in place of its bytes.
constexpr auto FillerName = "filler";
// Filling anything bigger would be filling somebody's real disk.
constexpr qint64 SmallFileSystemLimit = 16 * 1024 * 1024;

// Reads errno, so it has to come before any other call that may overwrite it.
QString systemError(const char* what, const QString& path) {
    return QString::fromLatin1("%1 %2: %3")
        .arg(QString::fromLatin1(what), path, QString::fromLocal8Bit(std::strerror(errno)));
}

QString kindText(mode_t mode) {
    if (S_ISDIR(mode))
        return u"dir"_s;
    if (S_ISREG(mode))
        return u"file"_s;
    if (S_ISLNK(mode))
        return u"link"_s;
    if (S_ISFIFO(mode))
        return u"fifo"_s;
    if (S_ISCHR(mode))
        return u"device"_s;
    return u"other"_s;
}

// Keeps the permission bits with setuid, setgid and sticky, and drops the file type: 0100644
// becomes "0644".
QString modeText(mode_t mode) {
    return QString::number(mode & 07777, 8).rightJustified(4, u'0');
}

} // namespace

const char* faultName(Fault fault) {
    switch (fault) {
    case Fault::ReadOnlyFile:
        return "ReadOnlyFile";
    case Fault::ReadOnlyDirectoryWithFile:
        return "ReadOnlyDirectoryWithFile";
    case Fault::ReadOnlyDirectoryWithoutFile:
        return "ReadOnlyDirectoryWithoutFile";
    case Fault::DirectoryInPlace:
        return "DirectoryInPlace";
    case Fault::ParentIsRegularFile:
        return "ParentIsRegularFile";
    case Fault::FullDisk:
        return "FullDisk";
    case Fault::FullDiskReadOnlyDirectory:
        return "FullDiskReadOnlyDirectory";
    case Fault::FifoInPlace:
        return "FifoInPlace";
    case Fault::LinkToDevice:
        return "LinkToDevice";
    }
    return "?";
}

bool needsPermissionBits(Fault fault) {
    return fault == Fault::ReadOnlyFile || fault == Fault::ReadOnlyDirectoryWithFile ||
           fault == Fault::ReadOnlyDirectoryWithoutFile ||
           fault == Fault::FullDiskReadOnlyDirectory;
}

// Finds out by trial: takes the write bits off a directory of its own and asks whether writing is
// still allowed. A probe that cannot be set up counts as bits that do not bind.
bool permissionBitsBind() {
    const QTemporaryDir probe;
    const QByteArray path = QFile::encodeName(probe.path());
    if (!probe.isValid() || ::chmod(path.constData(), 0555) != 0)
        return false;
    // AT_EACCESS asks for the effective user, whose rights open() goes by; plain access() would
    // ask for the real one.
    const bool bind = ::faccessat(AT_FDCWD, path.constData(), W_OK, AT_EACCESS) != 0;
    ::chmod(path.constData(), 0700);
    return bind;
}

bool needsSmallFileSystem(Fault fault) {
    return fault == Fault::FullDisk || fault == Fault::FullDiskReadOnlyDirectory;
}

QString smallFileSystem() {
    return qEnvironmentVariable("ZINDARA_FAULTS_SMALL_FS");
}

FaultScene::FaultScene(Fault fault, const QString& baseDirectory)
    : m_fault(fault) {
    m_scratch = baseDirectory.isEmpty()
                    ? std::make_unique<QTemporaryDir>()
                    : std::make_unique<QTemporaryDir>(baseDirectory + u"/faults-XXXXXX"_s);
    if (!m_scratch->isValid()) {
        m_setUpError = u"no scratch directory: "_s + m_scratch->errorString();
        return;
    }
    const QDir scratch(m_scratch->path());
    // Nothing can be created below a regular file, so the program directory is just a path here
    // and no mkdir is tried.
    if (fault == Fault::ParentIsRegularFile) {
        QFile plain(scratch.filePath(u"plain"_s));
        if (!plain.open(QIODevice::WriteOnly) || plain.write("a file, not a directory\n") < 0)
            m_setUpError = u"cannot write "_s + plain.fileName();
        m_programDirectory = scratch.filePath(u"plain/Zindara"_s);
        return;
    }
    m_programDirectory = scratch.filePath(u"Zindara"_s);
    if (!scratch.mkdir(u"Zindara"_s))
        m_setUpError = u"cannot create "_s + m_programDirectory;
}

// Runs before m_scratch is destroyed, so the directory is writable again by the time QTemporaryDir
// removes it. The other faults change no permissions and need nothing undone here.
FaultScene::~FaultScene() {
    if (!m_armed)
        return;
    // Give back what arm() took away, or the scratch directory could not be removed.
    if (m_fault == Fault::ReadOnlyFile)
        ::chmod(QFile::encodeName(settingsPath()).constData(), 0644);
    if (m_fault == Fault::ReadOnlyDirectoryWithFile ||
        m_fault == Fault::ReadOnlyDirectoryWithoutFile ||
        m_fault == Fault::FullDiskReadOnlyDirectory)
        ::chmod(QFile::encodeName(m_programDirectory).constData(), 0755);
}

QString FaultScene::settingsPath() const {
    return QDir(m_programDirectory).filePath(QString::fromLatin1(SettingsFileName));
}

void FaultScene::writeSettings(const QByteArray& bytes) const {
    QFile file(settingsPath());
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

QString FaultScene::arm() {
    // Set before the attempt, so that the destructor also undoes a fault whose chmod worked but
    // whose check failed.
    m_armed = true;
    return armAndCheck();
}

QString FaultScene::armAndCheck() {
    const QByteArray settings = QFile::encodeName(settingsPath());
    const QByteArray directory = QFile::encodeName(m_programDirectory);
    switch (m_fault) {
    case Fault::ReadOnlyFile:
        if (::chmod(settings.constData(), 0444) != 0)
            return systemError("chmod", settingsPath());
        // A mode of 0444 proves nothing by itself: a process with root's override still passes
        // this check, and the fault then counts as not laid.
        if (::access(settings.constData(), W_OK) == 0)
            return u"the read-only file is still writable"_s;
        return {};
    case Fault::ReadOnlyDirectoryWithFile:
    case Fault::ReadOnlyDirectoryWithoutFile: {
        // Removal comes first, because a 0555 directory refuses to give up its entries.
        if (m_fault == Fault::ReadOnlyDirectoryWithoutFile && !QFile::remove(settingsPath()))
            return u"cannot remove "_s + settingsPath();
        if (::chmod(directory.constData(), 0555) != 0)
            return systemError("chmod", m_programDirectory);
        const QByteArray probe = directory + "/probe";
        // Tries a real creation; O_EXCL makes sure that success means a new entry and not an old
        // probe opened again.
        const int fd = ::open(probe.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
        if (fd >= 0) {
            ::close(fd);
            ::unlink(probe.constData());
            return u"the read-only directory still takes new files"_s;
        }
        // The file itself must stay writable, so that a refusal can come from the directory alone.
        if (m_fault == Fault::ReadOnlyDirectoryWithFile && ::access(settings.constData(), W_OK))
            return systemError("the file is not writable:", settingsPath());
        return {};
    }
    case Fault::DirectoryInPlace:
        if (!QFile::remove(settingsPath()) || !QDir().mkdir(settingsPath()))
            return u"cannot put a directory at "_s + settingsPath();
        return {};
    case Fault::ParentIsRegularFile:
        return {}; // laid when the scene was built
    case Fault::FullDisk:
        return fillFileSystem();
    case Fault::FullDiskReadOnlyDirectory: {
        // Filled first: the filler goes beside the program directory.
        if (const QString failure = fillFileSystem(); !failure.isEmpty())
            return failure;
        if (::chmod(directory.constData(), 0555) != 0)
            return systemError("chmod", m_programDirectory);
        if (::access(settings.constData(), W_OK) != 0)
            return systemError("the file is not writable:", settingsPath());
        return {};
    }
    case Fault::FifoInPlace:
        if (!QFile::remove(settingsPath()) || ::mkfifo(settings.constData(), 0644) != 0)
            return systemError("cannot put a FIFO at", settingsPath());
        return {};
    case Fault::LinkToDevice:
        return linkToDevice();
    }
    return u"unknown fault"_s;
}

// Root links to a device node of its own with the numbers of /dev/null, so that a faulty
// write replaces nothing of the system's; anyone else to /dev/null, which only root could
// replace.
QString FaultScene::linkToDevice() const {
    const QByteArray settings = QFile::encodeName(settingsPath());
    QByteArray device = "/dev/null";
    if (::geteuid() == 0) {
        // Placed inside the scratch directory, the node is removed along with it and shows up in
        // describe().
        device = QFile::encodeName(m_scratch->path()) + "/device";
        if (::mknod(device.constData(), S_IFCHR | 0666, makedev(1, 3)) != 0)
            return systemError("mknod", QFile::decodeName(device));
    }
    if (!QFile::remove(settingsPath()) || ::symlink(device.constData(), settings.constData()))
        return systemError("cannot put a link at", settingsPath());
    return {};
}

QString FaultScene::fillFileSystem() const {
    const QByteArray root = QFile::encodeName(m_scratch->path());
    struct statvfs space {};
    if (::statvfs(root.constData(), &space) != 0)
        return systemError("statvfs", m_scratch->path());
    // The size is the block count times the fragment size: 4096 blocks of 4096 bytes make exactly
    // 16 MiB and pass, one block more is refused.
    if (qint64(space.f_blocks) * qint64(space.f_frsize) > SmallFileSystemLimit)
        return m_scratch->path() + u" is not on a small filesystem; it will not be filled"_s;

    const QByteArray filler = root + '/' + FillerName;
    const int fd = ::open(filler.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    if (fd < 0)
        return systemError("open", QFile::decodeName(filler));
    // Ever smaller writes, so that not even the last block stays partly free.
    const std::vector<char> block(64 * 1024, 'x');
    int lastError = 0;
    for (const size_t size :
         {size_t(64 * 1024), size_t(4096), size_t(256), size_t(16), size_t(1)}) {
        // A short write still counts as progress; the loop ends when a call writes nothing, and
        // the next smaller size tries the space that remains.
        while (::write(fd, block.data(), size) > 0) {
        }
        // Overwritten in each round, so the one-byte write decides in the end. Saved here because
        // close() may change errno.
        lastError = errno;
    }
    ::close(fd);
    if (lastError != ENOSPC) {
        errno = lastError;
        return systemError("filling", QFile::decodeName(filler));
    }
    if (::statvfs(root.constData(), &space) != 0)
        return systemError("statvfs", m_scratch->path());
    if (space.f_bavail != 0)
        return QString::fromLatin1("%1 blocks are still free").arg(space.f_bavail);
    return {};
}

std::string FaultScene::describe() const {
    const QDir root(m_scratch->path());
    QStringList entries;
    // Hidden brings in dot files, and System the FIFOs, device nodes and broken links. Linked
    // directories are not entered, as FollowSymlinks is not given.
    QDirIterator it(root.path(),
                    QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        struct stat status {};
        // lstat() looks at the link itself; stat() would report the device behind it.
        if (::lstat(QFile::encodeName(path).constData(), &status) != 0) {
            entries.append(root.relativeFilePath(path) + u" unreadable"_s);
            continue;
        }
        QString entry = root.relativeFilePath(path) + u' ' + kindText(status.st_mode) + u' ' +
                        modeText(status.st_mode);
        if (S_ISLNK(status.st_mode))
            entry += u" -> "_s + it.fileInfo().symLinkTarget();
        // Opening is kept to regular files, since opening a FIFO to read would block until a
        // writer came.
        if (S_ISREG(status.st_mode)) {
            if (it.fileName() == QLatin1String(FillerName)) {
                entry += u" size "_s + QString::number(status.st_size);
            } else {
                QFile file(path);
                entry += file.open(QIODevice::ReadOnly)
                             ? u" bytes \""_s + QString::fromLatin1(file.readAll()) + u'"'
                             : u" unreadable"_s;
            }
        }
        entries.append(entry);
    }
    // The iterator promises no order; sorting makes two descriptions of an unchanged tree equal.
    // An entry starts like this: Zindara/Zindara.INI file 0444 bytes.
    std::sort(entries.begin(), entries.end());
    return entries.join(u'\n').toStdString();
}
