#include "export_dialog/reminder_options_box.h"

#include "controls/gradient_background.h"
#include "controls/mouse_hook.h"
#include "controls/number_field.h"
#include "controls/shadow_label.h"
#include "resources/button_picture.h"
#include "services/application.h"
#include "services/text_style.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>

namespace {

// The settings dialog's colours, so that the program's boxes look alike.
const QColor GradientStart(255, 152, 208);
const QColor GradientEnd(185, 209, 234);
const QColor HeadingColor(0, 0, 255);

const QString GeneralHelp = u"Hover with mouse over components for immediate help"_qs;
const QString DaysHelp = u"0 to 7 days before the first day; 0 reminds you on the day itself"_qs;

} // namespace

ReminderOptionsBox::ReminderOptionsBox(Application& app, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
    , m_app(app) {
    setObjectName(u"ReminderOptionsBox"_qs);
    // Blocks the main window only: the help window its Help button opens stays usable.
    setWindowModality(Qt::WindowModal);
    // The main window's font.
    setAttribute(Qt::WA_WindowPropagation);
    setWindowTitle(u"Calendar reminder"_qs);
    setFixedSize(353, 149);

    createControls();
    createStatusBar();
    connectControls();
}

void ReminderOptionsBox::createControls() {
    SRGradient1 = new GradientBackground(this);
    SRGradient1->setObjectName(u"SRGradient1"_qs);
    SRGradient1->setGeometry(0, 0, 353, 129);
    SRGradient1->setStartColor(GradientStart);
    SRGradient1->setEndColor(GradientEnd);

    HeadingLbl = createHeading(u"HeadingLbl"_qs, u"Reminder before each expected menstruation:"_qs,
                               {24, 16, 305, 16});

    RemindCheck = new QCheckBox(u"&Remind me"_qs, this);
    RemindCheck->setObjectName(u"RemindCheck"_qs);
    RemindCheck->setGeometry(24, 48, 97, 20);
    RemindCheck->setToolTip(u"Remind me before each expected menstruation"_qs);

    DaysEdit = new NumberField(m_app.guard(), this);
    DaysEdit->setObjectName(u"DaysEdit"_qs);
    DaysEdit->setGeometry(128, 47, 41, 22);
    DaysEdit->setRange(MenstruationReminder::MinDaysBefore, MenstruationReminder::MaxDaysBefore);
    DaysEdit->setToolTip(u"Default value: %1"_qs.arg(MenstruationReminder::DefaultDaysBefore));

    DaysLbl = createHeading(u"DaysLbl"_qs, u"&days before, at 09:00"_qs, {176, 50, 153, 16});
    DaysLbl->setBuddy(DaysEdit);

    HelpBtn = createButton(u"HelpBtn"_qs, u" &Help"_qs, {24, 88, 81, 25}, ButtonPicture::Help);
    ExportBtn =
        createButton(u"ExportBtn"_qs, u" &Export"_qs, {120, 88, 113, 25}, ButtonPicture::Ok);
    ExportBtn->setDefault(true);
    CancelBtn =
        createButton(u"CancelBtn"_qs, u" &Cancel"_qs, {248, 88, 89, 25}, ButtonPicture::Close);

    setTabOrder(RemindCheck, DaysEdit);
    setTabOrder(DaysEdit, HelpBtn);
    setTabOrder(HelpBtn, ExportBtn);
    setTabOrder(ExportBtn, CancelBtn);
}

void ReminderOptionsBox::createStatusBar() {
    StatusBar = new QStatusBar(this);
    StatusBar->setObjectName(u"StatusBar"_qs);
    StatusBar->setGeometry(0, 130, 353, 19);
    StatusBar->setSizeGripEnabled(false);
    StatusBar->setToolTip(u"Immediate help"_qs);
    m_statusText = new QLabel(StatusBar);
    m_statusText->setObjectName(u"StatusText"_qs);
    StatusBar->addWidget(m_statusText, 1);
}

ShadowLabel* ReminderOptionsBox::createHeading(const QString& name, const QString& text,
                                               const QRect& place) {
    auto* label = new ShadowLabel(text, this);
    label->setObjectName(name);
    label->setGeometry(place);
    label->setFont(designFont(u"MS Sans Serif"_qs, pointsInPixels(10), FontStyle::Bold));
    setTextColor(label, HeadingColor);
    return label;
}

QPushButton* ReminderOptionsBox::createButton(const QString& name, const QString& text,
                                              const QRect& place, ButtonPicture picture) {
    auto* button = new QPushButton(buttonPicture(picture), text, this);
    button->setObjectName(name);
    button->setGeometry(place);
    button->setAutoDefault(false);
    return button;
}

void ReminderOptionsBox::connectControls() {
    const ErrorGuard& guard = m_app.guard();
    connect(RemindCheck, &QCheckBox::clicked, this, guard.slot([this] { RemindCheckClick(); }));
    connect(HelpBtn, &QPushButton::clicked, this, guard.slot([this] { HelpBtnClick(); }));
    connect(ExportBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);

    watchHover(SRGradient1, GeneralHelp);
    watchHover(HeadingLbl, GeneralHelp);
    watchHover(RemindCheck, u"A reminder in your calendar before each expected menstruation"_qs);
    watchHover(DaysEdit, DaysHelp);
    watchHover(DaysLbl, DaysHelp);
    watchHover(HelpBtn, u"More help on exporting"_qs);
    watchHover(ExportBtn, u"Write the calendar file"_qs);
    watchHover(CancelBtn, u"Write nothing. Return to Calendar"_qs);
}

void ReminderOptionsBox::watchHover(QWidget* control, const QString& text) {
    control->setAccessibleDescription(text);
    MouseHook::onMove(control, m_app.guard(), [this, text] { m_statusText->setText(text); });
}

std::optional<MenstruationReminder> ReminderOptionsBox::ask(MenstruationReminder reminder) {
    const std::optional<int> days = reminder.boundedDaysBefore();
    RemindCheck->setChecked(days.has_value());
    DaysEdit->setValue(days.value_or(MenstruationReminder::DefaultDaysBefore));
    RemindCheckClick();
    m_statusText->setText(GeneralHelp);
    RemindCheck->setFocus();
    if (exec() != QDialog::Accepted)
        return std::nullopt;
    return chosenReminder();
}

MenstruationReminder ReminderOptionsBox::chosenReminder() const {
    if (!RemindCheck->isChecked())
        return MenstruationReminder{std::nullopt};
    // What leaving the field would make of a half-typed value.
    return MenstruationReminder{DaysEdit->shownValue()};
}

void ReminderOptionsBox::RemindCheckClick() {
    DaysEdit->setEnabled(RemindCheck->isChecked());
    DaysLbl->setEnabled(RemindCheck->isChecked());
}

void ReminderOptionsBox::HelpBtnClick() {
    m_app.HelpContext(HelpTopicId::Export);
}
