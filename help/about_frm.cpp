#include "help/about_frm.h"

#include "controls/gradient_background.h"
#include "controls/link_label.h"
#include "controls/push_button.h"
#include "engine/design_colours.h"
#include "resources/button_picture.h"
#include "resources/pictures.h"
#include "services/application.h"
#include "widget_support/tab_order.h"
#include "widget_support/text_style.h"

#include <QKeyEvent>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

const QString HomePage = u"https://zindara.example.org/"_s;
const QString MailAddress = u"hello@zindara.example.org"_s;
const QColor Title = QColor::fromRgb(design_colours::Title);
const QColor Tagline = QColor::fromRgb(design_colours::AboutTagline);
const QColor Note = QColor::fromRgb(design_colours::AboutNote);
const QColor Link = QColor::fromRgb(design_colours::Emphasis);

} // namespace

TAboutFrm::TAboutFrm(Application& app, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_app(app) {
    setObjectName(u"AboutFrm"_s);
    // Blocks the main window only: the help window its help topics open stays usable.
    setWindowModality(Qt::WindowModal);
    setWindowTitle(tr("About this program"));
    setFont(designFont(u"MS Sans Serif"_s, pointsInPixels(8)));
    setFixedSize(417, 297);
    move(387, 205);

    SRGradient1 = new GradientBackground(this);
    SRGradient1->setObjectName(u"SRGradient1"_s);
    SRGradient1->setGeometry(0, 0, 417, 297);
    SRGradient1->setStartColor(palette().color(QPalette::Active, QPalette::Highlight));
    SRGradient1->setEndColor(QColor::fromRgb(design_colours::AboutGradientEnd));

    createPictures();
    createLabels();
    createLinks();
    createButtons();
    // The credit line and the links are reached by Tab after the buttons, which keep
    // their own order.
    for (LinkLabel* link : {SRLabel2, SRLabel5, SRLabel6})
        link->setFocusPolicy(Qt::TabFocus);
    chainTabOrder({BitBtn1, BitBtn2, SRLabel2, SRLabel5, SRLabel6});
    connectHandlers();
}

void TAboutFrm::createPictures() {
    Image1 = new QLabel(this);
    Image1->setObjectName(u"Image1"_s);
    Image1->setGeometry(0, 0, 145, 297);
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Image1->setToolTip(tr("Moonrise over the meadow"));

    Image2 = new QLabel(this);
    Image2->setObjectName(u"Image2"_s);
    Image2->setGeometry(224, 248, 33, 41);
    Image2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Image2->setToolTip(tr("Zindara the butterfly"));
}

void TAboutFrm::createLabels() {
    SRLabel1 = new LinkLabel(u"Zindara "_s, m_app.guard(), this);
    SRLabel1->setObjectName(u"SRLabel1"_s);
    SRLabel1->setGeometry(168, 8, 182, 53);
    SRLabel1->setFont(designFont(u"Comic Sans MS"_s, pointsInPixels(28), FontStyle::BoldItalic));
    setTextColor(SRLabel1, Title);
    SRLabel1->setShadow(QPoint(2, 2), palette().color(QPalette::Dark));
    SRLabel1->setToolTip(tr("Even the Pope loves this program"));

    //: the tagline under the program's name, over two lines
    SRLabel3 = new ShadowLabel(tr("Menstrual cycle  and  \nfertility Calendar"), this);
    SRLabel3->setObjectName(u"SRLabel3"_s);
    SRLabel3->setGeometry(168, 64, 210, 54);
    SRLabel3->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    SRLabel3->setFont(designFont(u"Comic Sans MS"_s, pointsInPixels(14), FontStyle::BoldItalic));
    setTextColor(SRLabel3, Tagline);

    //: %1 is the version number
    SRLabel4 = new ShadowLabel(tr("Version %1").arg(u"2.0"_s), this);
    SRLabel4->setObjectName(u"SRLabel4"_s);
    SRLabel4->setGeometry(168, 136, 92, 20);
    SRLabel4->setFont(designFont(u"MS Sans Serif"_s, pointsInPixels(12), FontStyle::Bold));
    setTextColor(SRLabel4, Note);

    SRLabel2 = new LinkLabel(tr("© 2026 the Zindara developers"), m_app.guard(), this);
    SRLabel2->setObjectName(u"SRLabel2"_s);
    SRLabel2->setGeometry(168, 200, 215, 16);
    SRLabel2->setFont(designFont(u"MS Sans Serif"_s, pointsInPixels(10)));
    setTextColor(SRLabel2, Note);
    SRLabel2->setToolTip(tr("Click me for disclaimer."));
}

void TAboutFrm::createLinks() {
    SRLabel5 = new LinkLabel(tr("Homepage"), m_app.guard(), this);
    SRLabel5->setObjectName(u"SRLabel5"_s);
    SRLabel5->setGeometry(168, 224, 72, 21);
    SRLabel5->setLink(LinkLabel::LinkType::WWW, HomePage);
    SRLabel5->setToolTip(HomePage);

    SRLabel6 = new LinkLabel(tr("E-mail"), m_app.guard(), this);
    SRLabel6->setObjectName(u"SRLabel6"_s);
    SRLabel6->setGeometry(168, 256, 46, 21);
    SRLabel6->setLink(LinkLabel::LinkType::EMail, MailAddress);
    SRLabel6->setToolTip(MailAddress);

    for (LinkLabel* link : {SRLabel5, SRLabel6}) {
        link->setFont(designFont(u"Comic Sans MS"_s, pointsInPixels(11), FontStyle::Bold));
        setTextColor(link, Link);
        link->setHoverColor(Tagline);
    }
}

void TAboutFrm::createButtons() {
    BitBtn2 =
        createPushButton(this, u"BitBtn2"_s, tr(" &More.."), buttonPicture(ButtonPicture::More),
                         {280, 256, 65, 25}, EnterKey::ClicksFocused, DefaultButton::No);
    BitBtn1 = createPushButton(this, u"BitBtn1"_s, tr(" &OK"), buttonPicture(ButtonPicture::Ok),
                               {352, 256, 51, 25}, EnterKey::ClicksFocused, DefaultButton::Yes);
}

void TAboutFrm::connectHandlers() {
    const ErrorGuard& guard = m_app.guard();
    connect(BitBtn1, &QPushButton::clicked, this, guard.slot([this] { BitBtn1Click(); }));
    connect(BitBtn2, &QPushButton::clicked, this, guard.slot([this] { BitBtn2Click(); }));
    SRLabel1->OnClick = [this] { SRLabel1Click(); };
    SRLabel2->OnClick = [this] { SRLabel2Click(); };
}

void TAboutFrm::BitBtn1Click() {
    accept();
}

void TAboutFrm::BitBtn2Click() {
    m_app.HelpContext(HelpTopicId::AboutProgram);
}

void TAboutFrm::SRLabel1Click() {
    m_app.HelpContext(HelpTopicId::QuickStart);
}

void TAboutFrm::SRLabel2Click() {
    m_app.HelpContext(HelpTopicId::Disclaimer);
}

void TAboutFrm::showEvent(QShowEvent* event) {
    // Drawn at the first showing: the box is created at start-up, seen much later.
    if (Image1->pixmap().isNull()) {
        Image1->setPixmap(aboutPhoto());
        Image2->setPixmap(aboutIcon());
    }
    QDialog::showEvent(event);
    // Every showing starts on OK, so Enter closes the box.
    BitBtn1->setFocus();
}

void TAboutFrm::keyPressEvent(QKeyEvent* event) {
    // The box closes through OK only.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
