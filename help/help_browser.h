#pragma once

#include <functional>
#include <QTextBrowser>

class HelpFile;

// Shows the pages of a compiled help file: every page, picture and style sheet it loads
// comes out of the file. Links between its pages open here, in the browser's history;
// web and mail links are handed to the system.
class HelpBrowser : public QTextBrowser {
    Q_OBJECT

public:
    using Opener = std::function<void(const QUrl&)>;

    explicit HelpBrowser(QWidget* parent = nullptr);

    // None while no file is open; the browser does not own it.
    void setHelpFile(const HelpFile* file) { m_file = file; }
    // Replaces QDesktopServices::openUrl, for tests.
    void setOpener(Opener opener) { m_open = std::move(opener); }

    QVariant loadResource(int type, const QUrl& name) override;

protected:
    void doSetSource(const QUrl& name, QTextDocument::ResourceType type) override;
    void changeEvent(QEvent* event) override;

private:
    // The pages' text takes its colours from the palette, so that it reads on a light
    // and on a dark desktop alike.
    void takeColoursFromPalette();

    const HelpFile* m_file = nullptr;
    Opener m_open;
};
