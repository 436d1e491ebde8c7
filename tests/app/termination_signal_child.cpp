// The program as it runs, for the signal tests: started from a scratch folder, where it
// keeps its settings file. With "change-goal" it clicks "Avoid pregnancy" first; with
// "open-settings" it waits in the settings dialog. It says "ready" once a signal would
// reach its quit path.
#include "app/program.h"
#include "controls/radio_button.h"
#include "main_window/form1.h"

#include <cstdio>
#include <QApplication>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

void say(const char* text) {
    std::puts(text);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication qtApplication(argc, argv);
    const QStringList steps = QApplication::arguments();
    Program program;
    TForm1& window = program.mainWindow();
    if (steps.contains(u"change-goal"_s))
        window.findChild<RadioButton*>(u"AvoidRB"_s)->click();
    if (steps.contains(u"open-settings"_s)) {
        // Ready once the dialog's own event loop runs.
        QTimer::singleShot(0, &window, [&window] {
            QTimer::singleShot(0, &window, [] {
                const QWidget* dialog = QApplication::activeModalWidget();
                say(dialog && dialog->objectName() == u"SettingsForm" ? "ready" : "no dialog");
            });
            window.SettingsBtnClick();
        });
    } else {
        say("ready");
    }
    return program.run();
}
