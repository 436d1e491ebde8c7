#pragma once

#include <QWidget>

class HelpBrowser;
class HelpFile;
class QListWidget;
class QListWidgetItem;
class QToolButton;

// The help viewer's window: the index of the help file beside the page it shows, or the
// viewer's own message where there is no page to show.
class HelpWindow : public QWidget {
    Q_OBJECT

public:
    HelpWindow();

    // None closes the file; the window does not own it.
    void setHelpFile(const HelpFile* file);

    void showPage(const QUrl& page);
    void showMessage(const QString& text);
    // Puts the focus on the index.
    void showIndex();
    // True while a page of the help file, not a message, is shown.
    bool showsPage() const { return m_showsPage; }

    HelpBrowser* browser() const { return m_browser; }
    QListWidget* index() const { return m_index; }

private:
    void createControls();
    void indexItemActivated(QListWidgetItem* item);
    void contentsClicked();
    void updateTitle();

    const HelpFile* m_file = nullptr;
    bool m_showsPage = false;
    HelpBrowser* m_browser = nullptr;
    QListWidget* m_index = nullptr;
    QToolButton* m_contents = nullptr;
    QToolButton* m_back = nullptr;
    QToolButton* m_forward = nullptr;
};
