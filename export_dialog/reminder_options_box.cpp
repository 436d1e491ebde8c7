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

ReminderOptionsBox::ReminderOptionsBox(Application& app, QWidget* parent)
    : ProgramDialog(app.guard(), u"ReminderOptionsBox"_s, tr("Calendar reminder"), {353, 149},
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

    HeadingLbl =
        createDialogHeading(this, u"HeadingLbl"_s,
                            tr("Reminder before each expected menstruation:"), {24, 16, 305, 16});

    RemindCheck = new QCheckBox(tr("&Remind me"), this);
    RemindCheck->setObjectName(u"RemindCheck"_s);
    RemindCheck->setGeometry(24, 48, 97, 20);
    RemindCheck->setToolTip(tr("Remind me before each expected menstruation"));
    readOnDialogBackground(RemindCheck, *SRGradient1);

    DaysEdit = new NumberField(m_app.guard(), this);
    DaysEdit->setObjectName(u"DaysEdit"_s);
    DaysEdit->setGeometry(128, 47, 41, 22);
    DaysEdit->setRange(MenstruationReminder::MinDaysBefore, MenstruationReminder::MaxDaysBefore);
    DaysEdit->setToolTip(tr("Default value: %1").arg(MenstruationReminder::DefaultDaysBefore));

    //: Follows the number of days; the reminder comes at nine in the morning.
    DaysLbl =
        createDialogHeading(this, u"DaysLbl"_s, tr("&days before, at 09:00"), {176, 50, 153, 16});
    DaysLbl->setBuddy(DaysEdit);

    //: The leading space parts the text from the button's picture.
    HelpBtn = createPushButton(this, u"HelpBtn"_s, tr(" &Help"), buttonPicture(ButtonPicture::Help),
                               {24, 88, 81, 25}, EnterKey::LeftToWindow, DefaultButton::No);
    ExportBtn =
        createPushButton(this, u"ExportBtn"_s, tr(" &Export"), buttonPicture(ButtonPicture::Ok),
                         {120, 88, 113, 25}, EnterKey::LeftToWindow, DefaultButton::Yes);
    CancelBtn =
        createPushButton(this, u"CancelBtn"_s, tr(" &Cancel"), buttonPicture(ButtonPicture::Close),
                         {248, 88, 89, 25}, EnterKey::LeftToWindow, DefaultButton::No);

    chainTabOrder({RemindCheck, DaysEdit, HelpBtn, ExportBtn, CancelBtn});
}

void ReminderOptionsBox::connectControls() {
    const ErrorGuard& guard = m_app.guard();
    connect(RemindCheck, &QCheckBox::clicked, this, guard.slot([this] { RemindCheckClick(); }));
    connect(HelpBtn, &QPushButton::clicked, this, guard.slot([this] { HelpBtnClick(); }));
    connect(ExportBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);

    const QString daysHelp =
        tr("0 to 7 days before the first day; 0 reminds you on the day itself");
    watchHover(SRGradient1, generalHelp());
    watchHover(HeadingLbl, generalHelp());
    watchHover(RemindCheck, tr("A reminder in your calendar before each expected menstruation"));
    watchHover(DaysEdit, daysHelp);
    watchHover(DaysLbl, daysHelp);
    watchHover(HelpBtn, tr("More help on exporting"));
    watchHover(ExportBtn, tr("Write the calendar file"));
    watchHover(CancelBtn, tr("Write nothing. Return to Calendar"));
}

std::optional<MenstruationReminder> ReminderOptionsBox::ask(MenstruationReminder reminder) {
    const std::optional<int> days = reminder.boundedDaysBefore();
    RemindCheck->setChecked(days.has_value());
    DaysEdit->setValue(days.value_or(MenstruationReminder::DefaultDaysBefore));
    RemindCheckClick();
    setStatusText(generalHelp());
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
