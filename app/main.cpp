#include "controls/application.h"
#include "controls/message_boxes.h"
#include "controls/month_calendar_accessible.h"
#include "engine/clock.h"
#include "help/about_frm.h"
#include "help/help_routing.h"
#include "help/help_window_viewer.h"
#include "main_window/form1.h"
#include "settings_dialog/settings_form.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char* argv[]) {
    QApplication qtApplication(argc, argv);
    QApplication::setApplicationName(u"Zindara"_qs);
    QApplication::setWindowIcon(QIcon(u":/images/zindara.svg"_qs));
    Application::installFontSubstitutes();
    installMonthCalendarAccessibility();

    const SystemClock clock;
    QtMessageBoxes boxes;
    Application app(clock, boxes, Application::programDirectory());
    HelpWindowViewer helpViewer;
    auto helpRouting = std::make_unique<HelpRouting>(app, helpViewer);
    app.setTitle(u"Zindara"_qs);

    TForm1 form1(app);
    TAboutFrm aboutFrm(app, &form1);
    TSettingsForm settingsForm(
        app, form1.settings(), [&form1] { return form1.SettingsFilePath; }, &form1);
    form1.setDialogs(&aboutFrm, &settingsForm);
    form1.show();
    const int result = QApplication::exec();

    // Help requests made while the windows are destroyed must not reach the viewer.
    helpRouting.reset();
    return result;
}
