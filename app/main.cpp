#include "app/program.h"
#include "app/program_layout.h"
#include "command_line/command_line.h"
#include "engine/clock.h"
#include "translations/program_translations.h"
#include "widget_support/text_style.h"

#include <cstdio>
#include <QApplication>
#include <QTextStream>

using namespace Qt::StringLiterals;

namespace {

// The commands on this copy's settings file, printing to the standard streams in the
// user's language.
int runCommand() {
    const ProgramTranslations translations;
    const ProgramLayout layout = ProgramLayout::ofThisProcess();
    const SystemClock clock;
    QTextStream out(stdout);
    QTextStream err(stderr);
    return runCommandLine(
        QCoreApplication::arguments(),
        {clock, layout.files().settingsFile, out, err, nullptr, layout.files().journalFile});
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc <= 1) {
        QApplication qtApplication(argc, argv);
        const ProgramTranslations translations;
        Program program(translations.language());
        return program.run();
    }
    // A command opens no window: Qt Core, and Qt Gui without a display for the report,
    // with the fonts the window's report would be drawn in.
    QStringList arguments;
    for (int k = 0; k < argc; ++k)
        arguments.append(QString::fromLocal8Bit(argv[k]));
    if (drawsReport(arguments)) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QGuiApplication qtApplication(argc, argv);
        installFontSubstitutes();
        return runCommand();
    }
    QCoreApplication qtApplication(argc, argv);
    return runCommand();
}
