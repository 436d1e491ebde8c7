// The program as it starts, ending at its first painted frame.
#include "app/program.h"
#include "first_paint_report.h"
#include "main_window/form1.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication qtApplication(argc, argv);
    Program program;
    new FirstPaintReport(&program.mainWindow());
    return program.run();
}
