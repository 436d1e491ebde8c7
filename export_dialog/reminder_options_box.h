#pragma once

#include "controls/program_dialog.h"
#include "engine/menstruation_reminder.h"

#include <optional>

class Application;
class GradientBackground;
class NumberField;
class QCheckBox;
class QPushButton;
class ShadowLabel;

// The small box a calendar export shows after the file name: whether each expected
// menstruation gets a reminder, and how many days before.
class ReminderOptionsBox : public ProgramDialog {
    Q_OBJECT

public:
    ReminderOptionsBox(Application& app, QWidget* parent);

    // Shows the box with `reminder` chosen and waits: what the user chose, or nothing
    // when the box was cancelled or closed.
    std::optional<MenstruationReminder> ask(MenstruationReminder reminder);

    void RemindCheckClick();
    void HelpBtnClick();

private:
    void createControls();
    void connectControls();
    MenstruationReminder chosenReminder() const;

    Application& m_app;

    GradientBackground* SRGradient1 = nullptr;
    ShadowLabel* HeadingLbl = nullptr;
    QCheckBox* RemindCheck = nullptr;
    NumberField* DaysEdit = nullptr;
    ShadowLabel* DaysLbl = nullptr;
    QPushButton* HelpBtn = nullptr;
    QPushButton* ExportBtn = nullptr;
    QPushButton* CancelBtn = nullptr;
};
