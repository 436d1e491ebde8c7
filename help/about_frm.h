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
    static inline const QString HomePage = u"https://zindara.example.org/"_qs;
    static inline const QString MailAddress = u"hello@zindara.example.org"_qs;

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

public:
    // The controls, by the names the handlers use.
    GradientBackground* SRGradient1 = nullptr;
    QLabel* Image1 = nullptr;
    LinkLabel* SRLabel1 = nullptr;
    ShadowLabel* SRLabel3 = nullptr;
    ShadowLabel* SRLabel4 = nullptr;
    LinkLabel* SRLabel2 = nullptr;
    LinkLabel* SRLabel5 = nullptr;
    QLabel* Image2 = nullptr;
    LinkLabel* SRLabel6 = nullptr;
    QPushButton* BitBtn2 = nullptr;
    QPushButton* BitBtn1 = nullptr;
};
