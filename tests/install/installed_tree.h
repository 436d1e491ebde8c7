#pragma once

#include "app/program_layout.h"

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <sys/stat.h>

using namespace Qt::StringLiterals;

// A scratch folder laid out as an install: the program's folder root/<bin>, the data folder
// root/<data>/zindara, the user's home beside them, and whatever a case adds.
class InstalledTree {
public:
    InstalledTree() {
        QDir(path()).mkpath(programFolder());
        QDir(path()).mkpath(dataFolder());
        QDir(path()).mkpath(home());
    }

    QString path() const { return m_scratch.path(); }
    QString filePath(const QString& relative) const { return QDir(path()).filePath(relative); }
    QString programFolder() const { return filePath(u"root/" ZINDARA_TEST_BINDIR ""_s); }
    QString dataFolder() const { return filePath(u"root/" ZINDARA_TEST_DATADIR "/zindara"_s); }
    QString home() const { return filePath(u"home"_s); }
    // Where the install before this one kept the program and its settings file.
    QString earlierSettingsFile() const { return filePath(u"root/lib/zindara/Zindara.INI"_s); }

    // `text` with {scratch} and {program} standing for those folders.
    QString expand(const char* text) const {
        return QString::fromUtf8(text)
            .replace(u"{scratch}"_s, path())
            .replace(u"{program}"_s, programFolder());
    }

    ProgramLayout layout(const QString& configHome, const QString& dataHome = {}) const {
        return ProgramLayout({.program = programFolder(),
                              .configHome = configHome,
                              .dataHome = dataHome,
                              .home = home()});
    }

    // Writes `bytes` to `file`, making its folders, and gives it `mode`.
    static void write(const QString& file, const QByteArray& bytes, mode_t mode = 0644) {
        QDir().mkpath(QFileInfo(file).path());
        QFile out(file);
        if (out.open(QIODevice::WriteOnly))
            out.write(bytes);
        out.close();
        ::chmod(QFile::encodeName(file).constData(), mode);
    }
    static QByteArray read(const QString& file) {
        QFile in(file);
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    }
    // The permission bits, or -1 when nothing is there.
    static int mode(const QString& path) {
        struct stat status {};
        if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
            return -1;
        return int(status.st_mode & 07777);
    }

    // Every entry below the scratch folder: its path, kind and mode, and a file's bytes.
    QStringList snapshot() const {
        QStringList entries;
        QDirIterator it(path(),
                        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QFileInfo entry(it.next());
            QString line = QDir(path()).relativeFilePath(entry.filePath()) + u' ' +
                           QString::number(mode(entry.filePath()), 8);
            if (entry.isSymLink())
                line += u" link to "_s + entry.symLinkTarget();
            else if (entry.isDir())
                line += u" folder"_s;
            else if (entry.isFile())
                line += u" \""_s + QString::fromUtf8(read(entry.filePath())) + u'"';
            entries.append(line);
        }
        entries.sort();
        return entries;
    }

private:
    QTemporaryDir m_scratch;
};
