#include "help/help_window_viewer.h"

#include "help/help_file.h"
#include "help/help_window.h"

#include <QDir>

HelpWindowViewer::HelpWindowViewer() = default;

HelpWindowViewer::~HelpWindowViewer() = default;

void HelpWindowViewer::HtmlHelp(QWidget* /*caller*/, const std::optional<QString>& file,
                                quint32 command, qint32 data) {
    if (command == HtmlHelpCommand::CloseAll) {
        if (m_window)
            m_window->close();
        return;
    }

    HelpWindow& window = openWindow();
    const HelpFile* helpFile = file ? openFile(*file) : nullptr;
    if (!helpFile) {
        window.showMessage(file ? HelpWindow::tr("The help file %1 cannot be opened.")
                                      .arg(QDir::toNativeSeparators(*file))
                                : HelpWindow::tr("No help file was named."));
    } else if (command == HtmlHelpCommand::HelpContext) {
        if (const auto page = helpFile->topicPage(data))
            window.showPage(*page);
        else
            //: %1 is the number of a help topic, %2 the help file's path
            window.showMessage(HelpWindow::tr("Help topic %1 is not in the help file %2.")
                                   .arg(data)
                                   .arg(QDir::toNativeSeparators(helpFile->path())));
    } else if (command == HtmlHelpCommand::DisplayIndex) {
        // The keyword cannot travel in a number here, so the index opens without one.
        if (!window.showsPage())
            showDefaultPage(window, *helpFile);
        window.showIndex();
    } else {
        showDefaultPage(window, *helpFile);
    }
    window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    window.show();
    window.raise();
    window.activateWindow();
}

HelpWindow& HelpWindowViewer::openWindow() {
    if (!m_window)
        m_window = std::make_unique<HelpWindow>();
    return *m_window;
}

const HelpFile* HelpWindowViewer::openFile(const QString& path) {
    if (!m_file || m_file->path() != path || !m_file->isOpen()) {
        m_window->setHelpFile(nullptr);
        m_file = std::make_unique<HelpFile>(path);
        if (m_file->isOpen())
            m_window->setHelpFile(m_file.get());
    }
    return m_file->isOpen() ? m_file.get() : nullptr;
}

void HelpWindowViewer::showDefaultPage(HelpWindow& window, const HelpFile& file) {
    if (const auto page = file.defaultPage())
        window.showPage(*page);
    else
        window.showMessage(HelpWindow::tr("The help file %1 has no start page.")
                               .arg(QDir::toNativeSeparators(file.path())));
}
