#include "help/help_window.h"

#include "controls/focus_frame.h"
#include "help/help_browser.h"
#include "help/help_file.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QShortcut>
#include <QSplitter>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

QString windowCaption() {
    return HelpWindow::tr("Zindara Help");
}

} // namespace

HelpWindow::HelpWindow() {
    setObjectName(u"HelpWindow"_s);
    setWindowTitle(windowCaption());
    resize(720, 520);
    createControls();
}

void HelpWindow::createControls() {
    m_contents = new QToolButton;
    m_contents->setObjectName(u"HelpContents"_s);
    m_contents->setText(tr("&Contents"));
    m_contents->setIcon(style()->standardIcon(QStyle::SP_DirHomeIcon));
    m_back = new QToolButton;
    m_back->setObjectName(u"HelpBack"_s);
    m_back->setText(tr("&Back"));
    m_back->setIcon(style()->standardIcon(QStyle::SP_ArrowBack));
    m_back->setEnabled(false);
    m_forward = new QToolButton;
    m_forward->setObjectName(u"HelpForward"_s);
    m_forward->setText(tr("&Forward"));
    m_forward->setIcon(style()->standardIcon(QStyle::SP_ArrowForward));
    m_forward->setEnabled(false);
    for (QToolButton* button : {m_contents, m_back, m_forward})
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_contents);
    buttons->addWidget(m_back);
    buttons->addWidget(m_forward);
    buttons->addStretch();

    m_index = new QListWidget;
    m_index->setObjectName(u"HelpIndex"_s);
    showFocusFrame(*m_index, FocusLine::SelectCurrent);
    auto* indexLabel = new QLabel(tr("&Index"));
    indexLabel->setBuddy(m_index);
    auto* indexPane = new QWidget;
    auto* indexLayout = new QVBoxLayout(indexPane);
    indexLayout->setContentsMargins(0, 0, 0, 0);
    indexLayout->addWidget(indexLabel);
    indexLayout->addWidget(m_index);

    m_browser = new HelpBrowser;
    m_browser->setObjectName(u"HelpBrowser"_s);
    m_browser->setAccessibleName(tr("Help page"));

    auto* splitter = new QSplitter;
    splitter->addWidget(indexPane);
    splitter->addWidget(m_browser);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({180, 540});

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(splitter, 1);

    // Closed from the keyboard as other viewers' windows are.
    for (const QKeySequence& keys :
         {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)}) {
        auto* shortcut = new QShortcut(keys, this);
        connect(shortcut, &QShortcut::activated, this, &QWidget::close);
    }

    connect(m_contents, &QToolButton::clicked, this, &HelpWindow::contentsClicked);
    connect(m_back, &QToolButton::clicked, m_browser, &QTextBrowser::backward);
    connect(m_forward, &QToolButton::clicked, m_browser, &QTextBrowser::forward);
    connect(m_browser, &QTextBrowser::backwardAvailable, m_back, &QToolButton::setEnabled);
    connect(m_browser, &QTextBrowser::forwardAvailable, m_forward, &QToolButton::setEnabled);
    connect(m_browser, &QTextBrowser::sourceChanged, this, &HelpWindow::updateTitle);
    connect(m_index, &QListWidget::itemActivated, this, &HelpWindow::indexItemActivated);
    connect(m_index, &QListWidget::itemClicked, this, &HelpWindow::indexItemActivated);
}

void HelpWindow::setHelpFile(const HelpFile* file) {
    m_file = file;
    m_browser->setHelpFile(file);
    m_showsPage = false;
    m_browser->clear();
    m_browser->clearHistory();
    m_index->clear();
    if (file)
        m_index->addItems(file->keywords());
    m_contents->setEnabled(file && file->defaultPage());
}

void HelpWindow::showPage(const QUrl& page) {
    m_showsPage = true;
    m_browser->setSource(page);
}

void HelpWindow::showMessage(const QString& text) {
    m_showsPage = false;
    m_browser->clearHistory();
    m_browser->setPlainText(text);
    setWindowTitle(windowCaption());
}

void HelpWindow::showIndex() {
    m_index->setFocus();
    if (!m_index->currentItem() && m_index->count() > 0)
        m_index->setCurrentRow(0);
}

void HelpWindow::indexItemActivated(QListWidgetItem* item) {
    if (!m_file)
        return;
    if (const auto page = m_file->keywordPage(item->text()))
        showPage(*page);
}

void HelpWindow::contentsClicked() {
    if (!m_file)
        return;
    if (const auto page = m_file->defaultPage())
        showPage(*page);
}

void HelpWindow::updateTitle() {
    // The start page is titled as the window is; its name is not repeated.
    const QString title = m_browser->documentTitle();
    const bool ownTitle = !title.isEmpty() && title != windowCaption();
    //: %1 is the window's caption, %2 the title of the help page shown
    setWindowTitle(ownTitle ? tr("%1 - %2").arg(windowCaption(), title) : windowCaption());
}
