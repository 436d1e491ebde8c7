#include "help/help_browser.h"

#include "help/help_file.h"

HelpBrowser::HelpBrowser(QWidget* parent)
    : QTextBrowser(parent) {
    // Web and mail links of a page go to the system; everything else is in the file.
    setOpenExternalLinks(true);
}

QVariant HelpBrowser::loadResource(int type, const QUrl& name) {
    if (m_file && name.scheme() == u"qthelp"_qs)
        return m_file->fileData(name);
    return QTextBrowser::loadResource(type, name);
}
