#include "main_window/form1.h"

#include "controls/application.h"

TForm1::TForm1(Application& app, QWidget* parent)
    : QWidget(parent)
    , m_app(app)
{
    setObjectName(u"Form1"_qs);
    setWindowTitle(u"Fertility Calendar"_qs);
}
