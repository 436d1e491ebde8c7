#include "help/help_browser.h"

#include "help/help_file.h"
#include "widget_support/contrast.h"

#include <QDesktopServices>
#include <QEvent>

using namespace Qt::StringLiterals;

namespace {

bool isPageOfHelpFile(const QUrl& url) {
    return url.scheme() == u"qthelp"_s;
}

// The headings' own colours, where they read on the page, and the orange that tints the
// notes and the tables' headers.
const QColor HeadingColour(144, 48, 0);
const QColor SubheadingColour(0, 0, 128);
const QColor Tint(255, 152, 0);

QColor tinted(const QColor& page, qreal share) {
    const auto mix = [share](int from, int to) { return qRound(from + (to - from) * share); };
    return QColor(mix(page.red(), Tint.red()), mix(page.green(), Tint.green()),
                  mix(page.blue(), Tint.blue()));
}

bool isForTheSystem(const QUrl& url) {
    const QString scheme = url.scheme();
    return scheme == u"http"_s || scheme == u"https"_s || scheme == u"mailto"_s;
}

} // namespace

HelpBrowser::HelpBrowser(QWidget* parent)
    : QTextBrowser(parent)
    , m_open([](const QUrl& url) { QDesktopServices::openUrl(url); }) {
    takeColoursFromPalette();
}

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

void HelpBrowser::changeEvent(QEvent* event) {
    QTextBrowser::changeEvent(event);
    if (event->type() != QEvent::PaletteChange)
        return;
    takeColoursFromPalette();
    // The shown page takes the new colours when it is laid out again.
    if (!source().isEmpty())
        reload();
}

void HelpBrowser::takeColoursFromPalette() {
    const QColor page = palette().color(QPalette::Base);
    const auto readable = [&page](const QColor& colour) {
        return Contrast::readableOn(colour, page).name();
    };
    document()->setDefaultStyleSheet(
        QStringLiteral("body { color: %1; } h1 { color: %2; } h2 { color: %3; } a { color: %4; } "
                       ".note { background-color: %5; } th { background-color: %6; }")
            .arg(palette().color(QPalette::Text).name(), readable(HeadingColour),
                 readable(SubheadingColour), readable(palette().color(QPalette::Link)),
                 tinted(page, 0.1).name(), tinted(page, 0.25).name()));
}
