// Pictures of the main window, with its list open, of a help page, of the settings
// dialog and of the reminder box on a dark desktop in the Fusion style, to look at by eye:
// dark_desktop_pictures FOLDER
#include "export_dialog/reminder_options_box.h"
#include "help/help_browser.h"
#include "help/help_window.h"
#include "help/help_window_viewer.h"
#include "main_window/form1.h"
#include "services/application.h"
#include "settings_dialog/settings_form.h"
#include "tests/help/built_help_file.h"
#include "tests/support/palettes.h"
#include "tests/support/test_program.h"

#include <cstdio>
#include <QApplication>
#include <QDir>
#include <QLocale>
#include <QStyleFactory>
#include <QTest>

using namespace Qt::StringLiterals;

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    // The settings file's date is read in the locale it was written in.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QApplication::setStyle(QStyleFactory::create(u"Fusion"_s));
    QApplication::setPalette(darkPalette());

    TestProgram program;
    program.writeSettings("[LAST_MENSTRUATION]\nMDate=3/1/2010\n"
                          "[CYCLE]\nmenses=5\nperiod=28\nluteal_phase=14\n");
    program.useHelpWindow();
    if (!copyBuiltHelpFile(program.directory) || !program.start()) {
        std::fprintf(stderr, "the program did not start\n");
        return 1;
    }
    TForm1& window = program.mainWindow();
    window.ListBtnClick();
    QTest::qWait(200);
    bool saved = window.grab().save(folder.filePath(u"main_window_dark.png"_s));

    program.app().HelpContext(HelpTopicId::Calendar);
    QWidget* help = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (qobject_cast<HelpWindow*>(top))
            help = top;
    }
    if (!help || !QTest::qWaitForWindowExposed(help)) {
        std::fprintf(stderr, "no help window\n");
        return 1;
    }
    QTest::qWait(200);
    saved = help->grab().save(folder.filePath(u"help_page_dark.png"_s)) && saved;
    TSettingsForm& dialog = program.settingsDialog();
    dialog.show();
    if (!QTest::qWaitForWindowExposed(&dialog))
        return 1;
    saved = dialog.grab().save(folder.filePath(u"settings_dialog_dark.png"_s)) && saved;
    dialog.hide();
    ReminderOptionsBox box(program.app(), &window);
    box.show();
    if (!QTest::qWaitForWindowExposed(&box))
        return 1;
    saved = box.grab().save(folder.filePath(u"reminder_box_dark.png"_s)) && saved;
    box.hide();
    return saved ? 0 : 1;
}
