#include "services/application.h"

#include "engine/clock.h"
#include "engine/settings_file.h"
#include "services/message_boxes.h"
#include "services/services_text.h"

#include <QDir>

using namespace Qt::StringLiterals;

ProgramFiles ProgramFiles::beside(const QString& directory) {
    const QDir folder(directory);
    return {folder.filePath(QString::fromLatin1(SettingsFile::FileName)),
            folder.filePath(QString::fromLatin1(HelpFileName)),
            folder.filePath(QString::fromLatin1(JournalFileName))};
}

Application::Application(const Clock& clock, MessageBoxes& boxes, ProgramFiles files)
    : m_clock(clock)
    , m_boxes(boxes)
    , m_files(std::move(files))
    , m_guard([this](const QString& text) { showError(text); }) {}

void Application::HelpContext(HelpTopicId topic) {
    if (!m_helpHook)
        return;
    bool callHelp = true;
    m_helpHook(HelpCommand::Context, contextNumber(topic), callHelp);
}

SettingsFile Application::settingsFile() const {
    return SettingsFile(m_files.settingsFile, m_clock);
}

void Application::showError(const QString& text) const {
    m_boxes.showError(m_title, text);
}

bool Application::refusedFutureDate(QDate date) const {
    if (date <= m_clock.todayDate())
        return false;
    m_boxes.showMessage(m_title,
                        ServicesText::tr("A menstruation date cannot be set in the future"));
    return true;
}
