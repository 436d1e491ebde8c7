#include "controls/application.h"

#include "controls/message_boxes.h"
#include "engine/settings_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFont>

ProgramFiles ProgramFiles::beside(const QString& directory) {
    const QDir folder(directory);
    return {folder.filePath(QString::fromLatin1(SettingsFile::FileName)),
            folder.filePath(QString::fromLatin1(HelpFileName))};
}

Application::Application(const Clock& clock, MessageBoxes& boxes, ProgramFiles files)
    : m_clock(clock)
    , m_boxes(boxes)
    , m_files(std::move(files))
    , m_guard([this](const QString& text) { showError(text); }) {}

QString Application::programDirectory() {
    return QDir::cleanPath(QDir(QCoreApplication::applicationDirPath()).absolutePath());
}

void Application::installFontSubstitutes() {
    QFont::insertSubstitutions(u"MS Sans Serif"_qs, {u"Liberation Sans"_qs, u"DejaVu Sans"_qs});
    QFont::insertSubstitutions(u"Comic Sans MS"_qs, {u"Comic Neue"_qs, u"DejaVu Sans"_qs});
    QFont::insertSubstitutions(u"Courier New"_qs, {u"Liberation Mono"_qs, u"DejaVu Sans Mono"_qs});
}

void Application::HelpContext(int topic) {
    if (!m_helpHook)
        return;
    bool callHelp = true;
    m_helpHook(HelpCommand::Context, topic, callHelp);
}

void Application::showError(const QString& text) const {
    m_boxes.showError(m_title, text);
}
