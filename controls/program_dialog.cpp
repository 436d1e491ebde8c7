#include "controls/program_dialog.h"

#include "controls/controls_text.h"
#include "controls/hover_text.h"

#include <QLabel>
#include <QStatusBar>

using namespace Qt::StringLiterals;

namespace {

constexpr int StatusBarHeight = 19;

} // namespace

QString ProgramDialog::generalHelp() {
    return ControlsText::tr("Hover with mouse over components for immediate help");
}

ProgramDialog::ProgramDialog(const ErrorGuard& guard, const QString& name, const QString& title,
                             QSize size, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
    , m_guard(guard) {
    setObjectName(name);
    // Blocks the main window only: the help window its Help button opens stays usable.
    setWindowModality(Qt::WindowModal);
    setWindowTitle(title);
    setFixedSize(size);
}

void ProgramDialog::createStatusBar() {
    auto* bar = new QStatusBar(this);
    bar->setObjectName(u"StatusBar"_s);
    bar->setGeometry(0, height() - StatusBarHeight, width(), StatusBarHeight);
    bar->setSizeGripEnabled(false);
    bar->setToolTip(ControlsText::tr("Immediate help"));
    m_statusText = new QLabel(bar);
    m_statusText->setObjectName(u"StatusText"_s);
    bar->addWidget(m_statusText, 1);
}

void ProgramDialog::watchHover(QWidget* control, const QString& text) {
    HoverText::explain(control, m_guard, text,
                       [this](const QString& shown) { setStatusText(shown); });
}

void ProgramDialog::watchHover(std::initializer_list<std::pair<QWidget*, QString>> texts) {
    for (const auto& [control, text] : texts)
        watchHover(control, text);
}

void ProgramDialog::setStatusText(const QString& text) {
    m_statusText->setText(text);
}
