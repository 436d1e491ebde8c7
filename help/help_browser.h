#pragma once

#include <QTextBrowser>

class HelpFile;

// Shows the pages of a compiled help file: every page, picture and style sheet it loads
// comes out of the file.
class HelpBrowser : public QTextBrowser {
    Q_OBJECT

public:
    explicit HelpBrowser(QWidget* parent = nullptr);

    // None while no file is open; the browser does not own it.
    void setHelpFile(const HelpFile* file) { m_file = file; }

    QVariant loadResource(int type, const QUrl& name) override;

private:
    const HelpFile* m_file = nullptr;
};
