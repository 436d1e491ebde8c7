#include "settings_dialog/settings_form.h"

#include "controls/date_field.h"
#include "controls/dialog_parts.h"
#include "controls/gradient_background.h"
#include "controls/number_field.h"
#include "controls/push_button.h"
#include "controls/shadow_label.h"
#include "engine/design_colours.h"
#include "engine/settings_file.h"
#include "history/history_file.h"
#include "resources/button_picture.h"
#include "services/application.h"
#include "widget_support/tab_order.h"
#include "widget_support/text_style.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QScopedValueRollback>

using namespace Qt::StringLiterals;

TSettingsForm::TSettingsForm(Application& app, const CycleSettings& settings, QWidget* parent)
    : ProgramDialog(app.guard(), u"SettingsForm"_s, tr("Last menstrual cycle's parameters"),
                    {353, 245}, parent)
    , m_app(app) {
    // "MS Sans Serif" stands for the dialog font; the application substitutes a free one.
    setFont(designFont(u"MS Sans Serif"_s, pointsInPixels(8)));
    move(377, 281);

    createControls();
    createStatusBar();
    connectControls();
    m_app.guard().run([this, &settings] { FormCreate(settings); });
}

void TSettingsForm::createControls() {
    SRGradient1 = createDialogBackground(this, 225);

    SRLabel1 = createDialogHeading(this, u"SRLabel1"_s, tr("First menstruation day date:"),
                                   {24, 43, 192, 16});
    SRLabel2 =
        createDialogHeading(this, u"SRLabel2"_s, tr("Menstrual period length:"), {24, 76, 167, 16});
    SRLabel3 = createDialogHeading(this, u"SRLabel3"_s, tr("days"), {288, 72, 35, 16});
    SRLabel4 = createDialogHeading(this, u"SRLabel4"_s, tr("Cycle length:"), {24, 108, 90, 16});
    SRLabel5 = createDialogHeading(this, u"SRLabel5"_s, tr("days"), {288, 104, 35, 16});
    SRLabel6 =
        createDialogHeading(this, u"SRLabel6"_s, tr("Luteal phase length:"), {24, 140, 140, 16});
    SRLabel7 = createDialogHeading(this, u"SRLabel7"_s, tr("days"), {288, 136, 35, 16});
    SRLabel8 = createDialogLabel(
        this, u"SRLabel8"_s, tr("Immediate help see bar below. Hover with mouse over components."),
        {24, 208, 319, 13}, font());
    readOnDialogBackground(SRLabel8, *SRGradient1);

    DateTimePicker = new DateField(m_app.guard(), this);
    DateTimePicker->setObjectName(u"DateTimePicker"_s);
    DateTimePicker->setGeometry(232, 40, 97, 21);
    DateTimePicker->setCalendarColor(QColor::fromRgb(design_colours::DateCalendar));
    SRLabel1->setBuddy(DateTimePicker);

    SpinEdit1 = createNumberField(u"SpinEdit1"_s, {232, 72, 41, 22}, MensesLimits, SRLabel2);
    SpinEdit2 = createNumberField(u"SpinEdit2"_s, {232, 104, 41, 22}, CycleLimits, SRLabel4);
    SpinEdit3 = createNumberField(u"SpinEdit3"_s, {232, 136, 41, 22}, LutealLimits, SRLabel6);
    //: what the step buttons of a field change: "Increase menstrual period length"
    SpinEdit1->setStepNames(tr("menstrual period length"));
    //: what the step buttons of a field change: "Increase cycle length"
    SpinEdit2->setStepNames(tr("cycle length"));
    //: what the step buttons of a field change: "Increase luteal phase length"
    SpinEdit3->setStepNames(tr("luteal phase length"));
    //: %1 is a number of days
    SpinEdit3->setToolTip(tr("Default value: %1").arg(LutealLimits.byDefault));

    // The dialog has no default button (see keyPressEvent).
    HelpBtn = createPushButton(this, u"HelpBtn"_s, tr(" &Help"), buttonPicture(ButtonPicture::Help),
                               {24, 176, 81, 25}, EnterKey::LeftToWindow, DefaultButton::No);
    ApplyBtn = createPushButton(this, u"ApplyBtn"_s, tr(" &Apply changes"),
                                buttonPicture(ButtonPicture::Ok), {120, 176, 113, 25},
                                EnterKey::LeftToWindow, DefaultButton::No);
    ApplyBtn->setEnabled(false);
    CloseBtn =
        createPushButton(this, u"CloseBtn"_s, tr(" &Close"), buttonPicture(ButtonPicture::Close),
                         {248, 176, 89, 25}, EnterKey::LeftToWindow, DefaultButton::No);

    chainTabOrder({DateTimePicker, SpinEdit1, SpinEdit2, SpinEdit3, HelpBtn, ApplyBtn, CloseBtn});
    DateTimePicker->setFocus();
}

NumberField* TSettingsForm::createNumberField(const QString& name, const QRect& place,
                                              const LengthLimits& limits, ShadowLabel* label) {
    auto* field = new NumberField(m_app.guard(), this);
    field->setObjectName(name);
    field->setGeometry(place);
    field->setRange(limits.minimum, limits.maximum);
    field->setValue(limits.byDefault);
    label->setBuddy(field);
    return field;
}

void TSettingsForm::connectControls() {
    DateTimePicker->OnChange = [this] { DateTimePickerChange(); };
    SpinEdit1->OnChange = [this] { SpinEdit1Change(); };
    SpinEdit2->OnChange = [this] { SpinEdit2Change(); };
    SpinEdit3->OnChange = [this] { SpinEdit3Change(); };
    connect(ApplyBtn, &QPushButton::clicked, this, m_app.guard().slot([this] { ApplyBtnClick(); }));
    connect(HelpBtn, &QPushButton::clicked, this, m_app.guard().slot([this] { HelpBtnClick(); }));
    connect(CloseBtn, &QPushButton::clicked, this, m_app.guard().slot([this] { CloseBtnClick(); }));

    const QString mensesHelp = tr("First menstruation date to the last menstruation day inclusive");
    const QString cycleHelp =
        tr("From the first menstruation day to the day before next menstruation");
    //: %1 is the luteal phase's usual length in days
    const QString lutealHelp =
        tr("Do not change this value (%1) unless you know what you are doing.")
            .arg(LutealLimits.byDefault);
    watchHover(SRGradient1, generalHelp());
    watchHover(SRLabel1, tr("Cycles will be recalculated by this date"));
    watchHover(SRLabel2, mensesHelp);
    watchHover(SpinEdit1, mensesHelp);
    watchHover(SRLabel4, cycleHelp);
    watchHover(SpinEdit2, cycleHelp);
    watchHover(SRLabel6, lutealHelp);
    watchHover(SpinEdit3, lutealHelp);
    watchHover(HelpBtn, tr("More help on this form"));
    watchHover(ApplyBtn, tr("Apply and save the new settings. Then click close"));
    watchHover(CloseBtn, tr("Close this form. Return to Calendar"));
}

void TSettingsForm::FormCreate(const CycleSettings& settings) {
    // A date the field cannot show is reported; the lengths are filled all the same.
    m_app.guard().run([this, &settings] { setMDate(settings.MDate); });
    setLengths(settings);
    setStatusText(generalHelp());
}

void TSettingsForm::setMDate(DateValue date) {
    const QDate day = date.date();
    DateTimePicker->setMinimum(day.addDays(-DateRangeDays));
    DateTimePicker->setMaximum(day.addDays(DateRangeDays));
    DateTimePicker->setDate(day);
}

void TSettingsForm::setLengths(const CycleSettings& settings) {
    // Filling the number fields raises their change events.
    const QScopedValueRollback<bool> quiet(m_showingStored, true);
    SpinEdit1->setValue(settings.MensesLength);
    SpinEdit2->setValue(settings.CycleLength);
    SpinEdit3->setValue(settings.LutealLength);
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
    if (m_showingStored)
        return;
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
    const SettingsFile file = m_app.settingsFile();
    HistoryFile(file, m_app.clock()).replaceLastMenstruation(DateValue::fromDate(mDate), lengths);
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
