#pragma once

#include "tests/support/temporary_directory.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QString>
#include <QStringList>

using namespace Qt::StringLiterals;

// The built program copied into a scratch folder, portable (the marker beside it, the
// settings file too) or installed (the settings file in the user's configuration folder
// under a home of its own), and run there as a command on no display and no session bus.
class ProgramCopy {
public:
    enum class Layout { Portable, Installed };

    // The locale the copies run under: the windows' tests' own, so that dates read and
    // print alike.
    static constexpr const char* Locale = "en_US.UTF-8";

    struct Run {
        int exitCode = -1; // -1: it did not start, crashed or hung
        QString output;
        QString errors;

        QStringList lines() const {
            QStringList lines = output.split(u'\n');
            if (!lines.isEmpty() && lines.constLast().isEmpty())
                lines.removeLast();
            return lines;
        }
    };

    explicit ProgramCopy(Layout layout)
        : m_layout(layout) {
        QDir(m_scratch.path()).mkpath(u"bin"_s);
        QDir(m_scratch.path()).mkpath(u"home"_s);
        if (!QFile::copy(QString::fromUtf8(ZINDARA_PROGRAM), program()))
            throw std::runtime_error("cannot copy the program into " + program().toStdString());
        if (layout == Layout::Portable)
            m_scratch.write(u"bin/zindara.portable"_s, {});
    }

    QString folder() const { return m_scratch.path(); }
    QString filePath(const QString& relative) const { return m_scratch.filePath(relative); }
    QString program() const { return filePath(u"bin/zindara"_s); }
    QString settingsFile() const {
        return filePath(m_layout == Layout::Portable ? u"bin/Zindara.INI"_s
                                                     : u"config/zindara/Zindara.INI"_s);
    }

    void writeSettings(const QByteArray& bytes) const {
        QDir().mkpath(QFileInfo(settingsFile()).path());
        QFile file(settingsFile());
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            throw std::runtime_error("cannot write " + settingsFile().toStdString());
    }
    // The journal's file where this copy keeps it (no XDG_DATA_HOME: under its home).
    QString journalFile() const {
        return filePath(m_layout == Layout::Portable ? u"bin/Zindara.db"_s
                                                     : u"home/.local/share/zindara/Zindara.db"_s);
    }
    QByteArray settingsBytes() const {
        QFile file(settingsFile());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Every file and folder under the scratch folder but the program, with its size.
    QStringList contents() const {
        QStringList found;
        QDirIterator it(folder(), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QFileInfo entry(it.next());
            if (entry.filePath() != program())
                found.append(QDir(folder()).relativeFilePath(entry.filePath()) + u' ' +
                             QString::number(entry.isDir() ? -1 : entry.size()));
        }
        found.sort();
        return found;
    }

    QProcessEnvironment environment() const {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name :
             {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_CONFIG_HOME", "XDG_DATA_HOME"})
            environment.remove(QString::fromLatin1(name));
        environment.insert(u"HOME"_s, filePath(u"home"_s));
        if (m_layout == Layout::Installed)
            environment.insert(u"XDG_CONFIG_HOME"_s, filePath(u"config"_s));
        // No bus: a command must neither need one nor start one.
        environment.insert(u"DBUS_SESSION_BUS_ADDRESS"_s, u"unix:path="_s + filePath(u"no-bus"_s));
        environment.insert(u"LC_ALL"_s, QString::fromLatin1(Locale));
        environment.insert(u"LANG"_s, QString::fromLatin1(Locale));
        return environment;
    }

    Run run(const QStringList& arguments, const QString& workingDirectory = {}) const {
        QProcess process;
        process.setProcessEnvironment(environment());
        process.setWorkingDirectory(workingDirectory.isEmpty() ? folder() : workingDirectory);
        process.start(program(), arguments);
        process.closeWriteChannel();
        Run run;
        if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit)
            return run;
        run.exitCode = process.exitCode();
        run.output = QString::fromUtf8(process.readAllStandardOutput());
        run.errors = QString::fromUtf8(process.readAllStandardError());
        return run;
    }

private:
    Layout m_layout;
    TemporaryDirectory m_scratch;
};

inline void PrintTo(ProgramCopy::Layout layout, std::ostream* os) {
    *os << (layout == ProgramCopy::Layout::Portable ? "Portable" : "Installed");
}

inline std::ostream& operator<<(std::ostream& os, const ProgramCopy::Run& run) {
    return os << "exit " << run.exitCode << "\nout:\n"
              << run.output.toStdString() << "err:\n"
              << run.errors.toStdString();
}
