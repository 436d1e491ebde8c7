#include "app/program_layout.h"

#include "engine/error.h"
#include "engine/settings_file.h"
#include "engine/settings_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <unistd.h>

namespace {

// The settings folder of the user: a relative XDG_CONFIG_HOME is to be ignored.
QString configurationFolder(const ProgramLayout::Folders& folders) {
    const QString base = QDir::isAbsolutePath(folders.configHome)
                             ? folders.configHome
                             : QDir(folders.home).filePath(u".config"_qs);
    return QDir::cleanPath(QDir(base).filePath(u"zindara"_qs));
}

QString settingsFileIn(const QString& folder) {
    return QDir(folder).filePath(QString::fromLatin1(SettingsFile::FileName));
}

// Copies `from` into a new owner-only file beside `to`, then gives it the name `to`, so the
// copy appears whole or not at all and is never readable by others.
bool copyOwnerOnly(QFile& from, const QString& to) {
    createMissingFolder(to);
    QTemporaryFile copy(to + u".XXXXXX"_qs);
    if (!copy.open())
        return false;
    while (!from.atEnd()) {
        const QByteArray block = from.read(64 * 1024);
        if (block.isEmpty() || copy.write(block) != block.size())
            return false;
    }
    if (!copy.flush() || ::fsync(copy.handle()) != 0 || !copy.rename(to))
        return false;
    // Under its new name the copy would still be removed with the object.
    copy.setAutoRemove(false);
    return true;
}

} // namespace

ProgramLayout::ProgramLayout(const Folders& folders)
    : m_portable(
          QFileInfo::exists(QDir(folders.program).filePath(QString::fromLatin1(PortableMarker)))) {
    if (m_portable) {
        m_files = ProgramFiles::beside(folders.program);
        return;
    }
    const QDir program(folders.program);
    m_files = {settingsFileIn(configurationFolder(folders)),
               QDir::cleanPath(program.filePath(QString::fromUtf8(ZINDARA_DATA_FOLDER) + u'/' +
                                                QString::fromLatin1(ProgramFiles::HelpFileName)))};
    m_earlierSettingsFile = settingsFileIn(
        QDir::cleanPath(program.filePath(QString::fromUtf8(ZINDARA_EARLIER_FOLDER))));
}

ProgramLayout ProgramLayout::ofThisProcess() {
    const QString programDirectory =
        QDir::cleanPath(QDir(QCoreApplication::applicationDirPath()).absolutePath());
    return ProgramLayout({.program = programDirectory,
                          .configHome = qEnvironmentVariable("XDG_CONFIG_HOME"),
                          .home = QDir::homePath()});
}

ProgramLayout ProgramLayout::portableIn(const QString& programDirectory) {
    ProgramLayout layout;
    layout.m_portable = true;
    layout.m_files = ProgramFiles::beside(programDirectory);
    return layout;
}

void ProgramLayout::adoptEarlierSettings() const {
    const QFileInfo settings(m_files.settingsFile);
    if (m_portable || settings.exists() || settings.isSymLink())
        return;
    // Only a regular file is taken over; one that cannot be read is read as no file is.
    QFile earlier(m_earlierSettingsFile);
    if (!QFileInfo(earlier).isFile() || !earlier.open(QIODevice::ReadOnly))
        return;
    if (!copyOwnerOnly(earlier, m_files.settingsFile) && !QFileInfo::exists(m_files.settingsFile))
        throw unableToWrite(m_files.settingsFile);
}
