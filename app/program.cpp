#include "app/program.h"

#include "app/termination_signals.h"
#include "controls/month_calendar_accessible.h"
#include "help/about_frm.h"
#include "help/use_html_help.h"
#include "main_window/form1.h"
#include "resources/pictures.h"
#include "services/text_style.h"
#include "settings_dialog/settings_form.h"

#include <QApplication>

Program::Program()
    : m_layout(ProgramLayout::ofThisProcess())
    , m_app(m_clock, m_boxes, m_layout.files()) {
    QApplication::setApplicationName(u"Zindara"_qs);
    // Matches the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(u"org.example.Zindara"_qs);
    QApplication::setWindowIcon(programIcon());
    installFontSubstitutes();
    installMonthCalendarAccessibility();

    m_helpRouting = std::make_unique<TUseHTMLHelp>(m_app, m_helpViewer);
    m_app.setTitle(u"Zindara"_qs);
    // Before the main window loads the settings, so an upgraded install shows its dates.
    m_app.guard().run([this] { m_layout.adoptEarlierSettings(); });
    m_form1 = std::make_unique<TForm1>(m_app);
    m_aboutFrm = std::make_unique<TAboutFrm>(m_app, m_form1.get());
    m_settingsForm = std::make_unique<TSettingsForm>(
        m_app, m_form1->settings(), [this] { return m_form1->SettingsFilePath; }, m_form1.get());
    m_form1->setDialogs(m_aboutFrm.get(), m_settingsForm.get());
    // Until the windows stand a signal ends the program as it always would: nothing is
    // unsaved yet.
    m_terminationSignals = std::make_unique<TerminationSignals>(
        [this] { m_app.guard().run([this] { m_form1->QuitBtnClick(); }); });
}

Program::~Program() {
    m_terminationSignals.reset();
    // Help requests made while the windows are destroyed must not reach the viewer.
    m_helpRouting.reset();
    m_settingsForm.reset();
    m_aboutFrm.reset();
    m_form1.reset();
}

int Program::run() {
    m_form1->show();
    return QApplication::exec();
}
