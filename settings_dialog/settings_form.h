#pragma once

#include "controls/program_dialog.h"
#include "engine/cycle_settings.h"

class Application;
class DateField;
class GradientBackground;
class NumberField;
class QPushButton;
class ShadowLabel;

// The cycle settings dialog: edits the last menstruation date and the three lengths
// and stores them in the settings file. It never changes the settings in memory; the
// main window reloads the file once the dialog has closed.
class TSettingsForm : public ProgramDialog {
    Q_OBJECT

public:
    // The date field offers this many days either side of the last menstruation date.
    static constexpr int DateRangeDays = 40;

    TSettingsForm(Application& app, const CycleSettings& settings, QWidget* parent = nullptr);

    // Set by every change in a field, applied or not, and never cleared again.
    bool SettingsChanged() const { return m_settingsChanged; }

    // The set-date flow hands in the new last menstruation date: the range moves to
    // the date first, then the date is set. This is not a change of the dialog.
    void setMDate(DateValue date);
    // The lengths written outside the dialog (the history's average), handed in by the
    // main window as it hands in a new date: the three lengths of `settings`. This is
    // not a change of the dialog either.
    void setLengths(const CycleSettings& settings);

    void DateTimePickerChange();
    void SpinEdit1Change();
    void SpinEdit2Change();
    void SpinEdit3Change();
    void ApplyBtnClick();
    void HelpBtnClick();
    void CloseBtnClick();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void createControls();
    void connectControls();
    void FormCreate(const CycleSettings& settings);
    NumberField* createNumberField(const QString& name, const QRect& place,
                                   const LengthLimits& limits, ShadowLabel* label);
    void recordChange();

    Application& m_app;
    bool m_settingsChanged = false;
    bool m_showingStored = false; // the fields take stored values, which changes nothing

    // The controls, by the names the handlers use.
    GradientBackground* SRGradient1 = nullptr; // the background above the status bar
    ShadowLabel* SRLabel1 = nullptr;           // names the date field
    ShadowLabel* SRLabel2 = nullptr;           // names the menstruation length
    ShadowLabel* SRLabel3 = nullptr;           // "days" after the menstruation length
    ShadowLabel* SRLabel4 = nullptr;           // names the cycle length
    ShadowLabel* SRLabel5 = nullptr;           // "days" after the cycle length
    ShadowLabel* SRLabel6 = nullptr;           // names the luteal phase length
    ShadowLabel* SRLabel7 = nullptr;           // "days" after the luteal phase length
    ShadowLabel* SRLabel8 = nullptr;           // points to the status bar's help
    DateField* DateTimePicker = nullptr;       // the last menstruation date
    NumberField* SpinEdit1 = nullptr;          // the menstruation length
    NumberField* SpinEdit2 = nullptr;          // the cycle length
    NumberField* SpinEdit3 = nullptr;          // the luteal phase length
    QPushButton* HelpBtn = nullptr;            // help on the dialog
    QPushButton* ApplyBtn = nullptr;           // stores the fields in the settings file
    QPushButton* CloseBtn = nullptr;           // closes the dialog
};
