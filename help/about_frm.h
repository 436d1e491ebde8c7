#pragma once

#include <QDialog>

class Application;
class GradientBackground;
class LinkLabel;
class QLabel;
class QPushButton;
class ShadowLabel;

// The about box: the program's name and version, links to its makers' home page and
// mail address, and the way to three help topics.
class TAboutFrm : public QDialog {
    Q_OBJECT

public:
    explicit TAboutFrm(Application& app, QWidget* parent = nullptr);

    void BitBtn1Click();
    void BitBtn2Click();
    void SRLabel1Click();
    void SRLabel2Click();

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void createPictures();
    void createLabels();
    void createLinks();
    void createButtons();
    void connectHandlers();

    Application& m_app;

    // The controls, by the names the handlers use.
    GradientBackground* SRGradient1 = nullptr; // the background behind every other control
    QLabel* Image1 = nullptr;                  // the photograph down the left side
    LinkLabel* SRLabel1 = nullptr;             // the logo, the way to the quick start
    ShadowLabel* SRLabel3 = nullptr;           // what the program is
    ShadowLabel* SRLabel4 = nullptr;           // the version
    LinkLabel* SRLabel2 = nullptr;             // the credit line, the way to the disclaimer
    LinkLabel* SRLabel5 = nullptr;             // the home page link
    QLabel* Image2 = nullptr;                  // the butterfly icon
    LinkLabel* SRLabel6 = nullptr;             // the mail link
    QPushButton* BitBtn2 = nullptr;            // more about the program, in the help
    QPushButton* BitBtn1 = nullptr;            // closes the box
};
