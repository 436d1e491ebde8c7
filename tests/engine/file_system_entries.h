#pragma once

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QStringList>
#include <string>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

// Every entry below a directory as lstat sees it (kind, mode, owner, inode, a device's
// number, a link's target) with a regular file's bytes: all that a write could have
// touched, a stray temporary file included. Never opens anything but a regular file.
inline std::string describeEntries(const QString& directory) {
    QStringList entries;
    QDirIterator it(directory,
                    QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QString entry = QDir(directory).relativeFilePath(path);
        struct stat status {};
        if (::lstat(QFile::encodeName(path).constData(), &status) != 0) {
            entries.append(entry + u" gone"_s);
            continue;
        }
        entry += QString::asprintf(" mode %o owner %u:%u inode %llu", unsigned(status.st_mode),
                                   unsigned(status.st_uid), unsigned(status.st_gid),
                                   static_cast<unsigned long long>(status.st_ino));
        if (S_ISCHR(status.st_mode) || S_ISBLK(status.st_mode))
            entry +=
                QString::asprintf(" device %u,%u", major(status.st_rdev), minor(status.st_rdev));
        if (S_ISLNK(status.st_mode)) {
            char target[4096];
            const ssize_t size =
                ::readlink(QFile::encodeName(path).constData(), target, sizeof target);
            entry += u" -> "_s + QFile::decodeName(QByteArray(target, size > 0 ? size : 0));
        }
        if (S_ISREG(status.st_mode)) {
            QFile file(path);
            entry += file.open(QIODevice::ReadOnly)
                         ? u" bytes \""_s + QString::fromLatin1(file.readAll()) + u'"'
                         : u" unreadable"_s;
        }
        entries.append(entry);
    }
    entries.sort();
    return entries.join(u'\n').toStdString();
}
