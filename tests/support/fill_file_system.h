#pragma once

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <QFile>
#include <QString>
#include <unistd.h>

// Writes a file "filler" into `folder` until its filesystem has not a byte left; gives why
// not, or "". Removing the filler frees the filesystem again.
inline QString fillFileSystem(const QString& folder) {
    using namespace Qt::StringLiterals;
    const QByteArray path = QFile::encodeName(folder + u"/filler"_s);
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    if (fd < 0)
        return u"cannot create the filler: "_s + QString::fromLocal8Bit(std::strerror(errno));
    const QByteArray block(4096, 'x');
    for (qsizetype size : {block.size(), qsizetype(1)})
        while (::write(fd, block.constData(), std::size_t(size)) == size) {
        }
    const int error = errno;
    ::close(fd);
    return error == ENOSPC
               ? QString()
               : u"the filler stopped short: "_s + QString::fromLocal8Bit(std::strerror(error));
}
