#pragma once

#include <cstring>
#include <ostream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

// What can stand where a file should be, other than a regular file.
enum class Occupant {
    Directory,
    Fifo,
    Socket,
    Device,              // a character device node like /dev/null
    LinkToDevice,        // a symbolic link to one
    LinkToEndlessDevice, // a symbolic link to a device like /dev/zero, never at an end
    LinkToDirectory,     // a symbolic link to a directory
    LinkToFifo,          // a symbolic link to a FIFO
    DanglingLink,        // a symbolic link to nothing
    LinkLoop,            // a symbolic link to itself
};

inline const char* occupantName(Occupant occupant) {
    switch (occupant) {
    case Occupant::Directory:
        return "Directory";
    case Occupant::Fifo:
        return "Fifo";
    case Occupant::Socket:
        return "Socket";
    case Occupant::Device:
        return "Device";
    case Occupant::LinkToDevice:
        return "LinkToDevice";
    case Occupant::LinkToEndlessDevice:
        return "LinkToEndlessDevice";
    case Occupant::LinkToDirectory:
        return "LinkToDirectory";
    case Occupant::LinkToFifo:
        return "LinkToFifo";
    case Occupant::DanglingLink:
        return "DanglingLink";
    case Occupant::LinkLoop:
        return "LinkLoop";
    }
    return "?";
}

inline constexpr Occupant EveryOccupant[] = {
    Occupant::Directory,       Occupant::Fifo,         Occupant::Socket,
    Occupant::Device,          Occupant::LinkToDevice, Occupant::LinkToEndlessDevice,
    Occupant::LinkToDirectory, Occupant::LinkToFifo,   Occupant::DanglingLink,
    Occupant::LinkLoop,
};

inline void PrintTo(Occupant occupant, std::ostream* os) {
    *os << occupantName(occupant);
}

namespace occupant_detail {

inline QString failed(const char* what, const QString& path) {
    return QString::fromLatin1("%1 %2: %3")
        .arg(QString::fromLatin1(what), path, QString::fromLocal8Bit(std::strerror(errno)));
}

inline QString makeLink(const QString& target, const QString& path) {
    if (::symlink(QFile::encodeName(target).constData(), QFile::encodeName(path).constData()))
        return failed("symlink", path);
    return {};
}

// Device numbers of Linux's memory devices.
constexpr unsigned NullDevice = 3;
constexpr unsigned ZeroDevice = 5;

// A device node of the test's own, with the numbers of /dev/null or /dev/zero, so that a
// faulty write replaces nothing of the system's. Only root may make one.
inline QString makeDevice(const QString& path, unsigned minorNumber) {
    if (::geteuid() != 0)
        return u"making a device node needs root"_s;
    if (::mknod(QFile::encodeName(path).constData(), S_IFCHR | 0666, makedev(1, minorNumber)))
        return failed("mknod", path);
    return {};
}

// Root links to a device of its own; anyone else to the system's, which only root could
// replace.
inline QString linkToDevice(const QString& directory, const QString& path, unsigned minorNumber) {
    if (::geteuid() != 0)
        return makeLink(minorNumber == NullDevice ? u"/dev/null"_s : u"/dev/zero"_s, path);
    const QString device = QDir(directory).filePath(u"device"_s);
    const QString failure = makeDevice(device, minorNumber);
    return failure.isEmpty() ? makeLink(device, path) : failure;
}

inline QString makeFifo(const QString& path) {
    if (::mkfifo(QFile::encodeName(path).constData(), 0644) != 0)
        return failed("mkfifo", path);
    return {};
}

// A socket's file stays when the socket is closed.
inline QString makeSocket(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (name.size() >= qsizetype(sizeof address.sun_path))
        return u"the socket path is too long: "_s + path;
    std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0)
        return failed("socket", path);
    const int bound = ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    ::close(fd);
    return bound == 0 ? QString() : failed("bind", path);
}

} // namespace occupant_detail

// Puts the occupant at `path`, with whatever a link points to beside it in `directory`.
// Gives why it could not, or "".
inline QString placeOccupant(Occupant occupant, const QString& directory, const QString& path) {
    using namespace occupant_detail;
    const QDir dir(directory);
    switch (occupant) {
    case Occupant::Directory:
        return QDir().mkdir(path) ? QString() : u"cannot make the directory "_s + path;
    case Occupant::Fifo:
        return makeFifo(path);
    case Occupant::Socket:
        return makeSocket(path);
    case Occupant::Device:
        return makeDevice(path, NullDevice);
    case Occupant::LinkToDevice:
        return linkToDevice(directory, path, NullDevice);
    case Occupant::LinkToEndlessDevice:
        return linkToDevice(directory, path, ZeroDevice);
    case Occupant::LinkToDirectory:
        if (!dir.mkdir(u"folder"_s))
            return u"cannot make a folder in "_s + directory;
        return makeLink(u"folder"_s, path);
    case Occupant::LinkToFifo: {
        const QString failure = makeFifo(dir.filePath(u"fifo"_s));
        return failure.isEmpty() ? makeLink(u"fifo"_s, path) : failure;
    }
    case Occupant::DanglingLink:
        return makeLink(u"nothing-here"_s, path);
    case Occupant::LinkLoop:
        return makeLink(QFileInfo(path).fileName(), path);
    }
    return u"unknown occupant"_s;
}
