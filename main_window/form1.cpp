#include "main_window/form1.h"

#include "controls/animated_picture.h"
#include "controls/gradient_background.h"
#include "controls/list_box.h"
#include "controls/month_button.h"
#include "controls/month_calendar.h"
#include "controls/mouse_hook.h"
#include "controls/panel_status_bar.h"
#include "controls/push_button.h"
#include "controls/radio_button.h"
#include "controls/shadow_label.h"
#include "engine/design_colours.h"
#include "engine/prognosis_list.h"
#include "export_dialog/export_flow.h"
#include "resources/button_picture.h"
#include "resources/mascot_frames.h"
#include "services/application.h"
#include "services/text_printer_output.h"
#include "widget_support/contrast.h"
#include "widget_support/frame_watch.h"
#include "widget_support/tab_order.h"
#include "widget_support/text_style.h"
#include "widget_support/visible_width.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QTimer>
#include <QToolButton>
#include <QWindow>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// A button without a picture in the free strip above the list, which the narrow window
// leaves outside with the list.
QPushButton* stripButton(const QString& name, const QString& caption, int left,
                         const QString& toolTip, QWidget* parent) {
    QPushButton* button = createPushButton(parent, name, caption, QIcon(), {left, 1, 105, 22},
                                           EnterKey::ClicksFocused, DefaultButton::No);
    button->setToolTip(toolTip);
    return button;
}

// A flat arrow beside the month caption that steps the calendar by a month.
QToolButton* monthArrow(const QString& name, Qt::ArrowType arrow, const QRect& place,
                        const QString& text, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setGeometry(place);
    button->setArrowType(arrow);
    button->setAutoRaise(true);
    button->setToolTip(text);
    button->setAccessibleName(text);
    return button;
}

} // namespace

TForm1::TForm1(Application& app, SaveFileDialog& fileDialog, Journal& journal, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
    , m_app(app)
    , m_journal(journal)
    , m_printerFactory([] { return std::make_unique<DefaultPrinterOutput>(); })
    , m_export(std::make_unique<ExportFlow>(app, fileDialog, journal)) {
    setObjectName(u"Form1"_s);
    setWindowTitle(tr("Fertility Calendar"));
    setFont(designFont(u"MS Sans Serif"_s, 11));
    setFixedSize(WideWidth, 523);
    move(129, 108);

    createControls();
    connectHandlers();
    connectHoverTexts();
    // Tab goes down the calendar's column, then down the list panel's.
    chainTabOrderByPlace(this, {NarrowWidth});
    // The keyboard starts on the calendar, where the arrows pick a day and Enter opens the
    // list, and a screen reader starts on today's cell.
    Kalender->setFocus(Qt::OtherFocusReason);
    // While the list panel is closed, its controls lie beyond the window's edge.
    VisibleWidth::follow(this);
    // Under a window manager the frame is known only after the window is shown.
    new FrameWatch(this, [this] { applyOuterWidth(); });
    // An error while the window is created is shown, and the creation goes on.
    m_app.guard().run([this] { FormCreate(); });
}

TForm1::~TForm1() = default;

void TForm1::setDialogs(QDialog* aboutForm, TSettingsForm* settingsForm) {
    m_aboutForm = aboutForm;
    m_settingsForm = settingsForm;
}

void TForm1::createControls() {
    SRGradient1 = new GradientBackground(this);
    SRGradient1->setObjectName(u"SRGradient1"_s);
    SRGradient1->setGeometry(0, 0, 555, 497);
    SRGradient1->setStartColor(Qt::white);
    SRGradient1->setEndColor(QColor::fromRgb(design_colours::MainGradientEnd));

    RxGIFAnimator = new AnimatedPicture(this);
    RxGIFAnimator->setObjectName(u"RxGIFAnimator"_s);
    RxGIFAnimator->setGeometry(8, 8, 50, 41);
    RxGIFAnimator->setFrames(
        mascotFrameCount(),
        [](int index) {
            return mascotFrame(index, {50, 41});
        },
        100);
    RxGIFAnimator->setToolTip(tr("Flutters when you are fertile.\nClick me !"));
    //: the name of the butterfly picture for screen readers
    RxGIFAnimator->setAccessibleName(tr("Mascot"));
    RxGIFAnimator->setAccessibleDescription(RxGIFAnimator->toolTip());

    SRLabel1 = new ShadowLabel(u"Zindara "_s, this);
    SRLabel1->setObjectName(u"SRLabel1"_s);
    SRLabel1->setGeometry(64, 24, 182, 53);
    SRLabel1->setFont(designFont(u"Comic Sans MS"_s, 37, FontStyle::BoldItalic));
    setTextColor(SRLabel1, QColor::fromRgb(design_colours::Title));
    SRLabel1->setShadow(QPoint(2, 2), palette().color(QPalette::Dark));
    SRLabel1->setToolTip(tr("Click me for a quickstart."));

    for (QLabel** label : {&TodayLbl, &InfoLbl}) {
        *label = new QLabel(this);
        setTextColor(*label, QColor::fromRgb(design_colours::Emphasis));
        (*label)->setAttribute(Qt::WA_NoMousePropagation);
    }
    TodayLbl->setObjectName(u"TodayLbl"_s);
    TodayLbl->move(40, 112);
    TodayLbl->setFont(designFont(u"MS Sans Serif"_s, 13, FontStyle::Bold));
    InfoLbl->setObjectName(u"InfoLbl"_s);
    InfoLbl->move(40, 136);
    InfoLbl->setFont(designFont(u"MS Sans Serif"_s, 13));

    createNavigation();
    createGroups();
    createButtons();
    createListPanel();

    StatusBar1 = new PanelStatusBar({270, 250}, this);
    StatusBar1->setObjectName(u"StatusBar1"_s);
    //: the status bar's name for screen readers
    StatusBar1->setAccessibleName(tr("Status"));
    StatusBar1->setGeometry(0, 496, 555, 27);
}

void TForm1::createNavigation() {
    SpeedButton4 =
        monthArrow(u"SpeedButton4"_s, Qt::LeftArrow, {24, 232, 25, 25}, tr("Previous month"), this);

    TodayBtn = new MonthButton(this);
    TodayBtn->setObjectName(u"TodayBtn"_s);
    TodayBtn->setGeometry(48, 232, 151, 25);
    TodayBtn->setFont(designFont(u"Comic Sans MS"_s, 16, FontStyle::BoldItalic));
    setTextColor(TodayBtn, QColor::fromRgb(design_colours::MonthCaption));
    TodayBtn->setToolTip(tr("Click for today"));

    SpeedButton5 =
        monthArrow(u"SpeedButton5"_s, Qt::RightArrow, {200, 232, 23, 25}, tr("Next month"), this);
    colourMonthArrows();

    Kalender = new MonthCalendar(m_app.clock(), m_app.guard(), this);
    Kalender->setObjectName(u"Kalender"_s);
    Kalender->setGeometry(24, 256, 201, 115);
    Kalender->setAccessibleName(tr("Calendar"));
}

void TForm1::createGroups() {
    const ErrorGuard& guard = m_app.guard();
    const auto radio = [&](const QString& name, const QString& caption, QRect place,
                           QGroupBox* group) {
        auto* button = new RadioButton(caption, guard, group);
        button->setObjectName(name);
        button->setGeometry(place);
        // Moving over a radio button says nothing, not even the group's text.
        button->setAttribute(Qt::WA_NoMousePropagation);
        return button;
    };

    GroupBox1 = new QGroupBox(this);
    GroupBox1->setObjectName(u"GroupBox1"_s);
    GroupBox1->setAutoFillBackground(true);
    GroupBox1->setGeometry(24, 371, 201, 35);
    GroupBox1->setAccessibleName(tr("Display mode"));
    MenstruationRB = radio(u"MenstruationRB"_s, tr("Menstruation"), {8, 12, 89, 17}, GroupBox1);
    FertileDaysRB = radio(u"FertileDaysRB"_s, tr("Fertile days"), {104, 12, 81, 17}, GroupBox1);
    FertileDaysRB->setChecked(true);

    // The set-date button lies under the goal group and shows only when the group hides.
    MDateSet = createPushButton(this, u"MDateSet"_s, tr("Set a new menstruation date"), QIcon(),
                                {24, 406, 201, 37}, EnterKey::ClicksFocused, DefaultButton::No);
    MDateSet->setAttribute(Qt::WA_NoMousePropagation);
    // Nobody sees it under the group, so neither Tab nor a screen reader meets it there.
    MDateSet->hide();

    GroupBox2 = new QGroupBox(this);
    GroupBox2->setObjectName(u"GroupBox2"_s);
    // Opaque, so that it covers the set-date button while it is shown.
    GroupBox2->setAutoFillBackground(true);
    GroupBox2->setGeometry(24, 405, 201, 41);
    GroupBox2->setToolTip(tr("Goal"));
    GroupBox2->setAccessibleName(tr("Goal"));
    ConceiveRB = radio(u"ConceiveRB"_s, tr("Conceive"), {8, 12, 81, 17}, GroupBox2);
    AvoidRB = radio(u"AvoidRB"_s, tr("Avoid pregnancy"), {88, 12, 105, 17}, GroupBox2);
    ConceiveRB->setChecked(true);
}

void TForm1::createButtons() {
    // Enter on a focused button clicks that button, as on every other desktop.
    SettingsBtn = createPushButton(this, u"SettingsBtn"_s, tr(" &Settings"),
                                   buttonPicture(ButtonPicture::Settings), {24, 200, 97, 25},
                                   EnterKey::ClicksFocused, DefaultButton::No);

    ListBtn =
        createPushButton(this, u"ListBtn"_s, tr("Open &List "), buttonPicture(ButtonPicture::List),
                         {128, 200, 97, 25}, EnterKey::ClicksFocused, DefaultButton::Yes);
    // The picture stands to the right of the caption.
    ListBtn->setLayoutDirection(Qt::RightToLeft);

    HelpBtn = createPushButton(this, u"HelpBtn"_s, tr("&Help"), buttonPicture(ButtonPicture::Help),
                               {24, 456, 65, 25}, EnterKey::ClicksFocused, DefaultButton::No);
    AboutBtn =
        createPushButton(this, u"AboutBtn"_s, tr("&About"), buttonPicture(ButtonPicture::About),
                         {88, 456, 65, 25}, EnterKey::ClicksFocused, DefaultButton::No);
    QuitBtn = createPushButton(this, u"QuitBtn"_s, tr(" &Quit"), buttonPicture(ButtonPicture::Quit),
                               {152, 456, 73, 25}, EnterKey::ClicksFocused, DefaultButton::No);
}

void TForm1::createListPanel() {
    ListBox1 = new ListBox(m_app.guard(), this);
    ListBox1->setObjectName(u"ListBox1"_s);
    ListBox1->setGeometry(280, 24, 241, 425);
    QFont fixed = designFont(u"Courier New"_s, 11);
    fixed.setStyleHint(QFont::TypeWriter);
    ListBox1->setFont(fixed);
    ListBox1->setAccessibleName(tr("Prognosis list"));

    CloseListBtn = createPushButton(this, u"CloseListBtn"_s, tr(" &Close List"),
                                    buttonPicture(ButtonPicture::Close), {288, 456, 105, 25},
                                    EnterKey::ClicksFocused, DefaultButton::No);
    BitBtn4 = createPushButton(this, u"BitBtn4"_s, tr(" &Print List"),
                               buttonPicture(ButtonPicture::Print), {408, 456, 105, 25},
                               EnterKey::ClicksFocused, DefaultButton::No);
    ExportBtn = stripButton(u"ExportBtn"_s, tr("&Export..."), 288,
                            tr("Export the prognosis to a calendar file or a PDF document, or the "
                               "journal to a CSV file"),
                            this);
    HistoryBtn = stripButton(u"HistoryBtn"_s, tr("Histor&y..."), 408,
                             tr("The history of your periods"), this);
}

void TForm1::connectHandlers() {
    const ErrorGuard& guard = m_app.guard();
    const auto onClicked = [&](QAbstractButton* button, void (TForm1::*handler)()) {
        connect(button, &QAbstractButton::clicked, this,
                guard.slot([this, handler] { (this->*handler)(); }));
    };
    onClicked(SettingsBtn, &TForm1::SettingsBtnClick);
    onClicked(ListBtn, &TForm1::ListBtnClick);
    onClicked(SpeedButton4, &TForm1::SpeedButton4Click);
    onClicked(TodayBtn, &TForm1::TodayBtnClick);
    onClicked(SpeedButton5, &TForm1::SpeedButton5Click);
    onClicked(MDateSet, &TForm1::MDateSetClick);
    onClicked(HelpBtn, &TForm1::HelpBtnClick);
    onClicked(AboutBtn, &TForm1::AboutBtnClick);
    onClicked(QuitBtn, &TForm1::QuitBtnClick);
    onClicked(CloseListBtn, &TForm1::CloseListBtnClick);
    onClicked(BitBtn4, &TForm1::BitBtn4Click);
    onClicked(ExportBtn, &TForm1::ExportBtnClick);
    onClicked(HistoryBtn, &TForm1::HistoryBtnClick);

    MenstruationRB->OnClick = [this] { MenstruationRBClick(); };
    FertileDaysRB->OnClick = [this] { FertileDaysRBClick(); };
    ConceiveRB->OnClick = [this] { ConceiveRBClick(); };
    AvoidRB->OnClick = [this] { AvoidRBClick(); };

    Kalender->OnChange = [this] { KalenderChange(); };
    Kalender->OnClick = [this] { KalenderClick(); };
    Kalender->OnDblClick = [this] { KalenderDblClick(); };
    Kalender->OnMonthChange = [this] { KalenderMonthChange(); };
    // The month keys do what the arrow buttons do.
    Kalender->OnPreviousMonthKey = [this] { SpeedButton4Click(); };
    Kalender->OnNextMonthKey = [this] { SpeedButton5Click(); };
    Kalender->DescribeDay = [this](QDate day) { return describeDay(day); };
    Kalender->OnDayMenu = [this](QDate day, QPoint position) { showDayMenu(day, position); };
    Kalender->DescribeSelection = [this] { return InfoLbl->text(); };
    ListBox1->OnClick = [this] { ListBox1Click(); };

    // Ctrl+Q quits as the Quit button does, asking the same questions.
    auto* quit = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), this);
    connect(quit, &QShortcut::activated, this, guard.slot([this] { QuitBtnClick(); }));
    // Ctrl+J opens the selected day's journal.
    auto* journal = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_J), this);
    connect(journal, &QShortcut::activated, this, guard.slot([this] { JournalKeyPress(); }));

    MouseHook::onClick(SRLabel1, guard, [this] { SRLabel1Click(); });
    MouseHook::onClick(RxGIFAnimator, guard, [this] { RxGIFAnimatorClick(); });
}

void TForm1::colourMonthArrows() {
    // The arrows are drawn on the gradient, whose colours are the window's own, not the
    // desktop theme's.
    for (QToolButton* arrow : {SpeedButton4, SpeedButton5}) {
        const QColor behind = SRGradient1->colorAt(arrow->geometry().center().y());
        setTextColor(arrow, Contrast::readableOn(palette().color(QPalette::ButtonText), behind));
    }
}

void TForm1::setOuterWidth(int width) {
    m_outerWidth = width;
    applyOuterWidth();
}

void TForm1::applyOuterWidth() {
    // Until a load sets an outer width, the client area keeps the width it was made with.
    if (!m_outerWidth)
        return;
    // The platform's frame, not the widget's copy of it, which lags behind.
    const QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    setFixedWidth(*m_outerWidth - frame.left() - frame.right());
}

void TForm1::showEvent(QShowEvent* event) {
    // The frame is known only once the window is on the screen.
    applyOuterWidth();
    QWidget::showEvent(event);
}

void TForm1::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    // The journal's file is opened once the first frame is on the screen, so that the
    // window never waits for it; the call comes after this paint and its flush.
    if (!std::exchange(m_painted, true))
        QTimer::singleShot(0, this, [this] { m_app.guard().run([this] { startJournal(); }); });
}

void TForm1::closeEvent(QCloseEvent* event) {
    // Every way of closing goes through Quit, which may keep the program running.
    if (!m_quit)
        m_app.guard().run([this] { FormClose(); });
    event->setAccepted(m_quit);
}

void TForm1::keyPressEvent(QKeyEvent* event) {
    // The list button is the window's default button: Enter clicks it unless the focus
    // is on another button, which Enter clicks instead. Radio buttons are choices, not
    // buttons to click.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        auto* focused = qobject_cast<QAbstractButton*>(focusWidget());
        if (!focused || qobject_cast<QRadioButton*>(focused))
            focused = ListBtn;
        focused->click();
        return;
    }
    QWidget::keyPressEvent(event);
}
