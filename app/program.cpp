#include "app/program.h"

#include "app/termination_signals.h"
#include "controls/link_label.h"
#include "controls/month_calendar_accessible.h"
#include "engine/clock.h"
#include "export_dialog/save_file_dialog.h"
#include "help/about_frm.h"
#include "help/help_window_viewer.h"
#include "help/use_html_help.h"
#include "journal/journal.h"
#include "main_window/form1.h"
#include "resources/pictures.h"
#include "services/message_boxes.h"
#include "settings_dialog/settings_form.h"
#include "widget_support/text_style.h"
#include "widget_support/window_accessible.h"

#include <QApplication>

using namespace Qt::StringLiterals;

struct Program::ProcessSeams {
    SystemClock clock;
    QtMessageBoxes boxes;
    HelpWindowViewer helpViewer;
    QtSaveFileDialog fileDialog;
};

Program::Program(const QString& language)
    : m_processSeams(std::make_unique<ProcessSeams>())
    , m_layout(ProgramLayout::ofThisProcess().withHelpIn(language))
    , m_app(m_processSeams->clock, m_processSeams->boxes, m_layout.files())
    , m_helpViewer(m_processSeams->helpViewer)
    , m_fileDialog(m_processSeams->fileDialog) {
    start();
}

Program::Program(const Seams& seams, ProgramLayout layout)
    : m_layout(std::move(layout))
    , m_app(seams.clock, seams.boxes, m_layout.files())
    , m_helpViewer(seams.helpViewer)
    , m_fileDialog(seams.fileDialog) {
    start();
}

void Program::start() {
    QApplication::setApplicationName(u"Zindara"_s);
    // Matches the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(u"org.example.Zindara"_s);
    QApplication::setWindowIcon(programIcon());
    installFontSubstitutes();
    installMonthCalendarAccessibility();
    installLinkLabelAccessibility();
    installWindowAccessibility();

    m_helpRouting = std::make_unique<TUseHTMLHelp>(m_app, m_helpViewer);
    m_app.setTitle(u"Zindara"_s);
    // Before the main window loads the settings, so an upgraded install shows its dates.
    m_app.guard().run([this] { m_layout.adoptEarlierSettings(); });
    // Its file is opened by the main window once the window stands on the screen.
    m_journal = std::make_unique<Journal>(m_app.files().journalFile);
    m_form1 = std::make_unique<TForm1>(m_app, m_fileDialog, *m_journal);
    m_aboutFrm = std::make_unique<TAboutFrm>(m_app, m_form1.get());
    m_settingsForm = std::make_unique<TSettingsForm>(m_app, m_form1->settings(), m_form1.get());
    m_form1->setDialogs(m_aboutFrm.get(), m_settingsForm.get());
    // Until the windows stand a signal ends the program as it always would: nothing is
    // unsaved yet.
    m_terminationSignals = std::make_unique<TerminationSignals>(
        [this] { m_app.guard().run([this] { m_form1->QuitBtnClick(); }); });
}

Program::~Program() = default;

int Program::run() {
    m_form1->show();
    return QApplication::exec();
}
