#include "settings_dialog/settings_form.h"

#include "controls/date_field.h"
#include "controls/gradient_background.h"
#include "controls/hover_text.h"
#include "controls/number_field.h"
#include "controls/shadow_label.h"
#include "engine/settings_file.h"
#include "resources/button_picture.h"
#include "services/application.h"
#include "services/contrast.h"
#include "services/text_style.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>

namespace {

const QColor GradientStart(255, 152, 208);
// The desktop offers no colour for the gradient of an active caption; this is the
// usual one.
const QColor ActiveCaptionGradient(185, 209, 234);
const QColor HeadingColor(0, 0, 255);
const QColor CalendarColor(240, 202, 166);

const QString GeneralHelp = u"Hover with mouse over components for immediate help"_qs;
const QString MensesHelp = u"First menstruation date to the last menstruation day inclusive"_qs;
const QString CycleHelp = u"From the first menstruation day to the day before next menstruation"_qs;
const QString LutealHelp = u"Do not change this value (14) unless you know what you are doing."_qs;

// The free stand-ins for the dialog's fonts run wider than the originals: a text keeps
// the place the layout made for it by drawing its letters narrower.
QFont narrowedToFit(QFont font, const QString& text, int width) {
    constexpr int NarrowestStretch = 70;
    for (int stretch = 100; stretch > NarrowestStretch; stretch -= 2) {
        font.setStretch(stretch);
        if (QFontMetrics(font).horizontalAdvance(text) <= width)
            break;
    }
    return font;
}

} // namespace

TSettingsForm::TSettingsForm(Application& app, const CycleSettings& settings, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
    , m_app(app) {
    setObjectName(u"SettingsForm"_qs);
    // Blocks the main window only: the help window its Help button opens stays usable.
    setWindowModality(Qt::WindowModal);
    setWindowTitle(u"Last menstrual cycle's parameters"_qs);
    // "MS Sans Serif" stands for the dialog font; the application substitutes a free one.
    setFont(designFont(u"MS Sans Serif"_qs, pointsInPixels(8)));
    setFixedSize(353, 245);
    move(377, 281);

    createControls();
    createStatusBar();
    connectControls();
    m_app.guard().run([this, &settings] { FormCreate(settings); });
}

void TSettingsForm::createControls() {
    SRGradient1 = new GradientBackground(this);
    SRGradient1->setObjectName(u"SRGradient1"_qs);
    SRGradient1->setGeometry(0, 0, 353, 225);
    SRGradient1->setStartColor(GradientStart);
    SRGradient1->setEndColor(ActiveCaptionGradient);

    SRLabel1 = createHeading(u"SRLabel1"_qs, u"First menstruation day date:"_qs, {24, 43, 192, 16});
    SRLabel2 = createHeading(u"SRLabel2"_qs, u"Menstrual period length:"_qs, {24, 76, 167, 16});
    SRLabel3 = createHeading(u"SRLabel3"_qs, u"days"_qs, {288, 72, 35, 16});
    SRLabel4 = createHeading(u"SRLabel4"_qs, u"Cycle length:"_qs, {24, 108, 90, 16});
    SRLabel5 = createHeading(u"SRLabel5"_qs, u"days"_qs, {288, 104, 35, 16});
    SRLabel6 = createHeading(u"SRLabel6"_qs, u"Luteal phase length:"_qs, {24, 140, 140, 16});
    SRLabel7 = createHeading(u"SRLabel7"_qs, u"days"_qs, {288, 136, 35, 16});
    SRLabel8 = createLabel(u"SRLabel8"_qs,
                           u"Immediate help see bar below. Hover with mouse over components."_qs,
                           {24, 208, 319, 13}, font());
    // The gradient is the dialog's own, light on any desktop: the theme's text colour
    // gives way where it would not read on it.
    setTextColor(SRLabel8,
                 Contrast::readableOn(palette().color(QPalette::WindowText),
                                      SRGradient1->colorAt(SRLabel8->geometry().center().y())));

    DateTimePicker = new DateField(m_app.guard(), this);
    DateTimePicker->setObjectName(u"DateTimePicker"_qs);
    DateTimePicker->setGeometry(232, 40, 97, 21);
    DateTimePicker->setCalendarColor(CalendarColor);
    SRLabel1->setBuddy(DateTimePicker);

    SpinEdit1 = createNumberField(u"SpinEdit1"_qs, {232, 72, 41, 22}, 1, 10, 5, SRLabel2);
    SpinEdit2 = createNumberField(u"SpinEdit2"_qs, {232, 104, 41, 22}, 10, 56, 28, SRLabel4);
    SpinEdit3 = createNumberField(u"SpinEdit3"_qs, {232, 136, 41, 22}, 5, 28, 14, SRLabel6);
    SpinEdit1->setStepNames(u"menstrual period length"_qs);
    SpinEdit2->setStepNames(u"cycle length"_qs);
    SpinEdit3->setStepNames(u"luteal phase length"_qs);
    SpinEdit3->setToolTip(u"Default value: 14"_qs);

    HelpBtn = createButton(u"HelpBtn"_qs, u" &Help"_qs, {24, 176, 81, 25}, ButtonPicture::Help);
    ApplyBtn =
        createButton(u"ApplyBtn"_qs, u" &Apply changes"_qs, {120, 176, 113, 25}, ButtonPicture::Ok);
    ApplyBtn->setEnabled(false);
    CloseBtn =
        createButton(u"CloseBtn"_qs, u" &Close"_qs, {248, 176, 89, 25}, ButtonPicture::Close);

    setTabOrder(DateTimePicker, SpinEdit1);
    setTabOrder(SpinEdit1, SpinEdit2);
    setTabOrder(SpinEdit2, SpinEdit3);
    setTabOrder(SpinEdit3, HelpBtn);
    setTabOrder(HelpBtn, ApplyBtn);
    setTabOrder(ApplyBtn, CloseBtn);
    DateTimePicker->setFocus();
}

void TSettingsForm::createStatusBar() {
    StatusBar = new QStatusBar(this);
    StatusBar->setObjectName(u"StatusBar"_qs);
    StatusBar->setGeometry(0, 226, 353, 19);
    StatusBar->setSizeGripEnabled(false);
    StatusBar->setToolTip(u"Immediate help"_qs);
    m_statusText = new QLabel(StatusBar);
    m_statusText->setObjectName(u"StatusText"_qs);
    StatusBar->addWidget(m_statusText, 1);
}

ShadowLabel* TSettingsForm::createLabel(const QString& name, const QString& text,
                                        const QRect& place, const QFont& font) {
    auto* label = new ShadowLabel(text, this);
    label->setObjectName(name);
    label->setGeometry(place);
    label->setFont(narrowedToFit(font, text, place.width()));
    return label;
}

ShadowLabel* TSettingsForm::createHeading(const QString& name, const QString& text,
                                          const QRect& place) {
    ShadowLabel* label = createLabel(
        name, text, place, designFont(u"MS Sans Serif"_qs, pointsInPixels(10), FontStyle::Bold));
    setTextColor(label, HeadingColor);
    return label;
}

NumberField* TSettingsForm::createNumberField(const QString& name, const QRect& place, int minimum,
                                              int maximum, int value, ShadowLabel* label) {
    auto* field = new NumberField(m_app.guard(), this);
    field->setObjectName(name);
    field->setGeometry(place);
    field->setRange(minimum, maximum);
    field->setValue(value);
    label->setBuddy(field);
    return field;
}

QPushButton* TSettingsForm::createButton(const QString& name, const QString& text,
                                         const QRect& place, ButtonPicture picture) {
    auto* button = new QPushButton(buttonPicture(picture), text, this);
    button->setObjectName(name);
    button->setGeometry(place);
    // The dialog has no default button (see keyPressEvent).
    button->setAutoDefault(false);
    return button;
}

void TSettingsForm::connectControls() {
    DateTimePicker->OnChange = [this] { DateTimePickerChange(); };
    SpinEdit1->OnChange = [this] { SpinEdit1Change(); };
    SpinEdit2->OnChange = [this] { SpinEdit2Change(); };
    SpinEdit3->OnChange = [this] { SpinEdit3Change(); };
    connect(ApplyBtn, &QPushButton::clicked, this, m_app.guard().slot([this] { ApplyBtnClick(); }));
    connect(HelpBtn, &QPushButton::clicked, this, m_app.guard().slot([this] { HelpBtnClick(); }));
    connect(CloseBtn, &QPushButton::clicked, this, m_app.guard().slot([this] { CloseBtnClick(); }));

    watchHover(SRGradient1, GeneralHelp);
    watchHover(SRLabel1, u"Cycles will be recalculated by this date"_qs);
    watchHover(SRLabel2, MensesHelp);
    watchHover(SpinEdit1, MensesHelp);
    watchHover(SRLabel4, CycleHelp);
    watchHover(SpinEdit2, CycleHelp);
    watchHover(SRLabel6, LutealHelp);
    watchHover(SpinEdit3, LutealHelp);
    watchHover(HelpBtn, u"More help on this form"_qs);
    watchHover(ApplyBtn, u"Apply and save the new settings. Then click close"_qs);
    watchHover(CloseBtn, u"Close this form. Return to Calendar"_qs);
}

void TSettingsForm::watchHover(QWidget* control, const QString& text) {
    HoverText::explain(control, m_app.guard(), text,
                       [this](const QString& shown) { setStatusText(shown); });
}

void TSettingsForm::FormCreate(const CycleSettings& settings) {
    // A date the field cannot show is reported; the lengths are filled all the same.
    m_app.guard().run([this, &settings] { setMDate(settings.MDate); });
    SpinEdit1->setValue(settings.MensesLength);
    SpinEdit2->setValue(settings.CycleLength);
    SpinEdit3->setValue(settings.LutealLength);
    // Filling the number fields raised their change events.
    m_settingsChanged = false;
    ApplyBtn->setEnabled(false);
    setStatusText(GeneralHelp);
}

void TSettingsForm::setMDate(DateValue date) {
    const QDate day = date.date();
    DateTimePicker->setMinimum(day.addDays(-DateRangeDays));
    DateTimePicker->setMaximum(day.addDays(DateRangeDays));
    DateTimePicker->setDate(day);
}

void TSettingsForm::DateTimePickerChange() {
    recordChange();
}

void TSettingsForm::SpinEdit1Change() {
    recordChange();
}

void TSettingsForm::SpinEdit2Change() {
    recordChange();
}

void TSettingsForm::SpinEdit3Change() {
    recordChange();
}

void TSettingsForm::recordChange() {
    m_settingsChanged = true;
    ApplyBtn->setEnabled(true);
}

void TSettingsForm::ApplyBtnClick() {
    // Reached by Alt+A the focus stays in its field. Every field shows what is stored,
    // a half-typed date and a text that is no number included.
    const QDate mDate = DateTimePicker->shownDate();
    const CycleLengths lengths{.menses = SpinEdit1->shownValue(),
                               .cycle = SpinEdit2->shownValue(),
                               .lutealPhase = SpinEdit3->shownValue()};
    if (m_app.refusedFutureDate(mDate))
        return;
    m_app.settingsFile().WriteCycleParameters(DateValue::fromDate(mDate), lengths);
    ApplyBtn->setEnabled(false);
}

void TSettingsForm::HelpBtnClick() {
    m_app.HelpContext(HelpTopicId::SettingsDialog);
}

void TSettingsForm::CloseBtnClick() {
    close();
}

void TSettingsForm::keyPressEvent(QKeyEvent* event) {
    // Enter clicks the focused button; in a field it clicks nothing, as no button is the
    // dialog's default one.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (auto* focused = qobject_cast<QPushButton*>(focusWidget()))
            focused->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TSettingsForm::setStatusText(const QString& text) {
    m_statusText->setText(text);
}
