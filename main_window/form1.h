#pragma once

#include <QWidget>

class Application;

// The main window: the calendar with its marks, the day panel and the prognosis list.
class TForm1 : public QWidget {
    Q_OBJECT

public:
    explicit TForm1(Application& app, QWidget* parent = nullptr);

private:
    Application& m_app;
};
