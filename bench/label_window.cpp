// A second yardstick: the bare window with one line of text, which is what first costs a
// program its font set-up.
#include "first_paint_report.h"

#include <QApplication>
#include <QLabel>

using namespace Qt::StringLiterals;

int main(int argc, char* argv[]) {
    QApplication qtApplication(argc, argv);
    QLabel window(u"Zindara"_s);
    window.setFixedSize(260, 523);
    new FirstPaintReport(&window);
    window.show();
    return QApplication::exec();
}
