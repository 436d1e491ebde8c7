#include "app/program.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication qtApplication(argc, argv);
    Program program;
    return program.run();
}
