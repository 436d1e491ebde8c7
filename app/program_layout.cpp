#include "app/program_layout.h"

#include "engine/atomic_file.h"
#include "engine/error.h"
#include "engine/settings_file.h"
#include "engine/settings_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

// The program's folder in one of the user's XDG folders: `variable` as set, or
// `fallback` in the home when it is unset or relative, which is to be ignored.
QString userFolder(const QString& variable, const QString& home, const QString& fallback) {
    const QString base = QDir::isAbsolutePath(variable) ? variable : QDir(home).filePath(fallback);
    return QDir::cleanPath(QDir(base).filePath(u"zindara"_s));
}

QString settingsFileIn(const QString& folder) {
    return QDir(folder).filePath(QString::fromLatin1(SettingsFile::FileName));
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
    m_files = {settingsFileIn(userFolder(folders.configHome, folders.home, u".config"_s)),
               QDir::cleanPath(program.filePath(QString::fromUtf8(ZINDARA_DATA_FOLDER) + u'/' +
                                                QString::fromLatin1(ProgramFiles::HelpFileName))),
               QDir(userFolder(folders.dataHome, folders.home, u".local/share"_s))
                   .filePath(QString::fromLatin1(ProgramFiles::JournalFileName))};
    m_earlierSettingsFile = settingsFileIn(
        QDir::cleanPath(program.filePath(QString::fromUtf8(ZINDARA_EARLIER_FOLDER))));
}

ProgramLayout ProgramLayout::ofThisProcess() {
    const QString programDirectory =
        QDir::cleanPath(QDir(QCoreApplication::applicationDirPath()).absolutePath());
    return ProgramLayout({.program = programDirectory,
                          .configHome = qEnvironmentVariable("XDG_CONFIG_HOME"),
                          .dataHome = qEnvironmentVariable("XDG_DATA_HOME"),
                          .home = QDir::homePath()});
}

ProgramLayout ProgramLayout::portableIn(const QString& programDirectory) {
    ProgramLayout layout;
    layout.m_portable = true;
    layout.m_files = ProgramFiles::beside(programDirectory);
    return layout;
}

ProgramLayout ProgramLayout::withHelpIn(const QString& language) const {
    ProgramLayout layout = *this;
    if (language.isEmpty())
        return layout;
    const QFileInfo english(m_files.helpFile);
    const QString translated = english.dir().filePath(english.completeBaseName() + u'_' + language +
                                                      u'.' + english.suffix());
    if (QFileInfo(translated).isFile())
        layout.m_files.helpFile = translated;
    return layout;
}

void ProgramLayout::adoptEarlierSettings() const {
    const QFileInfo settings(m_files.settingsFile);
    if (m_portable || settings.exists() || settings.isSymLink())
        return;
    // Only a regular file that the program would read is taken over, read as the settings
    // file is read; anything else is no earlier file.
    const AtomicFile::Contents earlier =
        AtomicFile(m_earlierSettingsFile).read(ProfileFile::SizeLimit);
    if (earlier.state != AtomicFile::Contents::State::Read)
        return;
    // Written as the settings file is, so the copy appears whole, for its owner only, and
    // not over a file that another copy of the program saved meanwhile.
    createMissingFolder(m_files.settingsFile);
    const auto copy = [&earlier](const AtomicFile::Contents& now) -> std::optional<QByteArray> {
        if (now.state != AtomicFile::Contents::State::Missing)
            return std::nullopt;
        return earlier.bytes;
    };
    if (AtomicFile(m_files.settingsFile).update(ProfileFile::SizeLimit, copy) !=
            AtomicFile::Update::Replaced &&
        !QFileInfo::exists(m_files.settingsFile))
        throw unableToWrite(m_files.settingsFile);
}
