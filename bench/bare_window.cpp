// The yardstick: a bare Qt Widgets program with one empty window of the main window's size.
#include "first_paint_report.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication qtApplication(argc, argv);
    QWidget window;
    window.setFixedSize(260, 523);
    new FirstPaintReport(&window);
    window.show();
    return QApplication::exec();
}
