#include "help/help_browser.h"

#include "help/help_file.h"

#include <QDesktopServices>

namespace {

bool isPageOfHelpFile(const QUrl& url) {
    return url.scheme() == u"qthelp"_qs;
}

bool isForTheSystem(const QUrl& url) {
    const QString scheme = url.scheme();
    return scheme == u"http"_qs || scheme == u"https"_qs || scheme == u"mailto"_qs;
}

} // namespace

HelpBrowser::HelpBrowser(QWidget* parent)
    : QTextBrowser(parent)
    , m_open([](const QUrl& url) { QDesktopServices::openUrl(url); }) {}

QVariant HelpBrowser::loadResource(int type, const QUrl& name) {
    if (m_file && isPageOfHelpFile(name))
        return m_file->fileData(name);
    return QTextBrowser::loadResource(type, name);
}

// Every page change passes here: a clicked link, Back and Forward, and the viewer's own
// requests. Anything that is neither a page of the file nor a web or mail address (a
// local file, say) is not followed.
void HelpBrowser::doSetSource(const QUrl& name, QTextDocument::ResourceType type) {
    if (isForTheSystem(name))
        m_open(name);
    else if (isPageOfHelpFile(name))
        QTextBrowser::doSetSource(name, type);
}
