#pragma once

#include "help/html_help_viewer.h"

#include <memory>

class HelpFile;
class HelpWindow;

// The program's compiled help viewer: one help window without an owner, created at the
// first request, showing the pages of the help file that the request names.
class HelpWindowViewer final : public HtmlHelpViewer {
public:
    HelpWindowViewer();
    ~HelpWindowViewer() override;

    void HtmlHelp(QWidget* caller, const std::optional<QString>& file, quint32 command,
                  qint32 data) override;

    // None until the first request.
    HelpWindow* window() const { return m_window.get(); }

private:
    HelpWindow& openWindow();
    // The open help file at `path`, or none when it cannot be opened.
    const HelpFile* openFile(const QString& path);
    void showDefaultPage(HelpWindow& window, const HelpFile& file);

    // The file outlives the window that shows it.
    std::unique_ptr<HelpFile> m_file;
    std::unique_ptr<HelpWindow> m_window;
};
