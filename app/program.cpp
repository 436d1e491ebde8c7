#include "app/program.h"

#include "app/termination_signals.h"
#include "controls/link_label.h"
#include "controls/month_calendar_accessible.h"
#include "controls/window_accessible.h"
#include "help/about_frm.h"
#include "help/help_routing.h"
#include "main_window/form1.h"
#include "settings_dialog/settings_form.h"

#include <QApplication>
#include <QIcon>

Program::Program()
    : m_layout(ProgramLayout::ofThisProcess())
    , m_app(m_clock, m_boxes, m_layout.files()) {
    QApplication::setApplicationName(u"Zindara"_qs);
    // Matches the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(u"org.example.Zindara"_qs);
    QApplication::setWindowIcon(QIcon(u":/images/zindara.svg"_qs));
    Application::installFontSubstitutes();
    installMonthCalendarAccessibility();
    installLinkLabelAccessibility();
    installWindowAccessibility();

    m_helpRouting = std::make_unique<HelpRouting>(m_app, m_helpViewer);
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
