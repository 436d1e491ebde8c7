// The floor of every Qt Widgets program: one empty window of the main window's size.
#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication qtApplication(argc, argv);
    QWidget window;
    window.setFixedSize(260, 523);
    window.show();
    return QApplication::exec();
}
