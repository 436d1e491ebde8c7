#pragma once

#include "controls/program_dialog.h"
#include "journal/journal_day.h"

#include <functional>
#include <QDate>

class Application;
class DateField;
class Journal;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// The journal of one day at a time: bleeding, temperature, mucus, pain, mood, sex and a
// note. What the user changes is saved when the field is left (a text also on Enter),
// when the day changes and when the window closes, so that nothing typed is lost; a save that fails
// keeps the typed values in the window. While the journal cannot be written the fields are disabled
// and a sentence says why.
class JournalWindow : public ProgramDialog {
    Q_OBJECT

public:
    JournalWindow(Application& app, Journal& journal, QDate day, QWidget* parent = nullptr);
    ~JournalWindow() override;

    QDate day() const { return m_day; }
    // True once a day was saved, so the calendar marks its days anew.
    bool journalChanged() const { return m_journalChanged; }

    // Set by the window's opener: the last menstruation date, and what runs when the user
    // answers Yes to the period-start question (the set-date flow's write and reload).
    std::function<QDate()> LastMenstruation;
    std::function<void(QDate)> OnPeriodStart;
    // Opens the cycle chart on the shown day's cycle; without it the button does nothing.
    std::function<void(QDate)> OnOpenCycleChart;

    void PreviousDayBtnClick();
    void NextDayBtnClick();
    void DayFieldChange();
    // A field was changed or left: the day is saved when it differs from what is stored.
    void FieldChange();
    void NoteChange();
    // Saves the shown day first, so that the chart shows it.
    void CycleChartBtnClick();
    void HelpBtnClick();
    void CloseBtnClick();

    // Closing saves the day first; when that fails the window stays unless the user
    // chooses to close without the day's changes.
    void done(int result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createControls();
    void createDayControls();
    void createFieldControls();
    void connectControls();
    void connectHoverTexts();
    QComboBox* createChoice(const QString& name, const QStringList& words, const QRect& place);
    QCheckBox* createPainPlace(const QString& name, JournalDay::PainPlace place,
                               const QString& caption, const QRect& geometry);

    // Shows `date`'s entry; the shown day changes only once it is read.
    void showDay(QDate date);
    void showEntry(const JournalDay& entry);
    // Goes to `date` after saving the shown day, unless `date` lies in the future.
    void moveTo(QDate date);
    // What the fields hold; throws when the temperature or the time does not read.
    JournalDay shownEntry() const;
    // What the fields show, to tell whether the user changed them since a save failed.
    QStringList shownValues() const;
    // Saves the fields when they differ from what is stored; throws when the write fails.
    void saveShown();
    void askForPeriodStart(const JournalDay& replaced, const JournalDay& saved);
    void showAccess();

    Application& m_app;
    Journal& m_journal;
    QDate m_day;
    JournalDay m_stored;         // the shown day's entry as the journal holds it
    QStringList m_refusedValues; // the fields as they were when their save failed
    bool m_writable = false;
    bool m_journalChanged = false;
    QList<QWidget*> m_fields; // every control that edits the day

    QLabel* DayLbl = nullptr;                 // the shown day in words
    QPushButton* PreviousDayBtn = nullptr;    // the day before
    QLabel* DayFieldLbl = nullptr;            // the date field's caption and accelerator
    DateField* DayField = nullptr;            // any past day
    QPushButton* NextDayBtn = nullptr;        // the day after, up to today
    QLabel* BleedingLbl = nullptr;            //
    QComboBox* BleedingBox = nullptr;         // unset, none, spotting ... heavy
    QLabel* TemperatureLbl = nullptr;         // names the scale, °C or °F
    QLineEdit* TemperatureEdit = nullptr;     // the basal body temperature
    QLabel* TemperatureTimeLbl = nullptr;     //
    QLineEdit* TemperatureTimeEdit = nullptr; // when it was taken
    QLabel* DisturbanceLbl = nullptr;         //
    QComboBox* DisturbanceBox = nullptr;      // why the reading is disturbed, if it is
    QLabel* MucusLbl = nullptr;               //
    QComboBox* MucusBox = nullptr;            // the five categories
    QLabel* PainLbl = nullptr;                //
    QComboBox* PainBox = nullptr;             // unset, none, mild ... severe
    QCheckBox* CrampsBox = nullptr;           // where it hurts
    QCheckBox* HeadacheBox = nullptr;         //
    QCheckBox* BreastsBox = nullptr;          //
    QCheckBox* BackBox = nullptr;             //
    QLabel* MoodLbl = nullptr;                //
    QComboBox* MoodBox = nullptr;             //
    QLabel* SexLbl = nullptr;                 //
    QComboBox* SexBox = nullptr;              //
    QLabel* NoteLbl = nullptr;                //
    QPlainTextEdit* NoteEdit = nullptr;       // plain text, at most JournalDay::NoteLimit
    QLabel* AccessLbl = nullptr;              // why the fields are disabled
    QPushButton* CycleChartBtn = nullptr;     // the chart of the shown day's cycle
    QPushButton* HelpBtn = nullptr;           // help on this window
    QPushButton* CloseBtn = nullptr;          // saves and closes
};
