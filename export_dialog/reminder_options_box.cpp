#include "export_dialog/reminder_options_box.h"

#include "controls/dialog_parts.h"
#include "controls/gradient_background.h"
#include "controls/number_field.h"
#include "controls/push_button.h"
#include "controls/shadow_label.h"
#include "resources/button_picture.h"
#include "services/application.h"
#include "widget_support/tab_order.h"

#include <QCheckBox>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

const QString DaysHelp = u"0 to 7 days before the first day; 0 reminds you on the day itself"_s;

} // namespace

ReminderOptionsBox::ReminderOptionsBox(Application& app, QWidget* parent)
    : ProgramDialog(app.guard(), u"ReminderOptionsBox"_s, u"Calendar reminder"_s, {353, 149},
                    parent)
    , m_app(app) {
    // The main window's font.
    setAttribute(Qt::WA_WindowPropagation);

    createControls();
    createStatusBar();
    connectControls();
}

void ReminderOptionsBox::createControls() {
    SRGradient1 = createDialogBackground(this, 129);

    HeadingLbl = createDialogHeading(
        this, u"HeadingLbl"_s, u"Reminder before each expected menstruation:"_s, {24, 16, 305, 16});

    RemindCheck = new QCheckBox(u"&Remind me"_s, this);
    RemindCheck->setObjectName(u"RemindCheck"_s);
    RemindCheck->setGeometry(24, 48, 97, 20);
    RemindCheck->setToolTip(u"Remind me before each expected menstruation"_s);

    DaysEdit = new NumberField(m_app.guard(), this);
    DaysEdit->setObjectName(u"DaysEdit"_s);
    DaysEdit->setGeometry(128, 47, 41, 22);
    DaysEdit->setRange(MenstruationReminder::MinDaysBefore, MenstruationReminder::MaxDaysBefore);
    DaysEdit->setToolTip(u"Default value: %1"_s.arg(MenstruationReminder::DefaultDaysBefore));

    DaysLbl =
        createDialogHeading(this, u"DaysLbl"_s, u"&days before, at 09:00"_s, {176, 50, 153, 16});
    DaysLbl->setBuddy(DaysEdit);

    HelpBtn = createPushButton(this, u"HelpBtn"_s, u" &Help"_s, buttonPicture(ButtonPicture::Help),
                               {24, 88, 81, 25}, EnterKey::LeftToWindow, DefaultButton::No);
    ExportBtn =
        createPushButton(this, u"ExportBtn"_s, u" &Export"_s, buttonPicture(ButtonPicture::Ok),
                         {120, 88, 113, 25}, EnterKey::LeftToWindow, DefaultButton::Yes);
    CancelBtn =
        createPushButton(this, u"CancelBtn"_s, u" &Cancel"_s, buttonPicture(ButtonPicture::Close),
                         {248, 88, 89, 25}, EnterKey::LeftToWindow, DefaultButton::No);

    chainTabOrder({RemindCheck, DaysEdit, HelpBtn, ExportBtn, CancelBtn});
}

void ReminderOptionsBox::connectControls() {
    const ErrorGuard& guard = m_app.guard();
    connect(RemindCheck, &QCheckBox::clicked, this, guard.slot([this] { RemindCheckClick(); }));
    connect(HelpBtn, &QPushButton::clicked, this, guard.slot([this] { HelpBtnClick(); }));
    connect(ExportBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);

    watchHover(SRGradient1, GeneralHelp);
    watchHover(HeadingLbl, GeneralHelp);
    watchHover(RemindCheck, u"A reminder in your calendar before each expected menstruation"_s);
    watchHover(DaysEdit, DaysHelp);
    watchHover(DaysLbl, DaysHelp);
    watchHover(HelpBtn, u"More help on exporting"_s);
    watchHover(ExportBtn, u"Write the calendar file"_s);
    watchHover(CancelBtn, u"Write nothing. Return to Calendar"_s);
}

std::optional<MenstruationReminder> ReminderOptionsBox::ask(MenstruationReminder reminder) {
    const std::optional<int> days = reminder.boundedDaysBefore();
    RemindCheck->setChecked(days.has_value());
    DaysEdit->setValue(days.value_or(MenstruationReminder::DefaultDaysBefore));
    RemindCheckClick();
    setStatusText(GeneralHelp);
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
