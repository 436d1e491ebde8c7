#pragma once

#include "controls/program_dialog.h"
#include "engine/cycle_settings.h"
#include "history/cycle_statistics.h"
#include "history/period_history.h"
#include "journal/recorded_periods.h"

#include <functional>
#include <optional>

class Application;
class DateField;
struct CycleLengths;
class Journal;
class QChartView;
class QLabel;
class QPushButton;
class QTreeWidget;

// The history of the user's periods: the past first days with their cycle lengths and the
// lengths of their periods in the journal, the statistics of the last cycles and periods,
// a chart of the lengths, the days the next menstruation is expected and the calendar
// method's days. It records and removes past dates in the settings file; it changes the
// cycle or the menstruation length only through the same write as the settings dialog's
// Apply, after which the main window reloads. Without settings (their load failed) it
// says why and writes nothing.
class HistoryWindow : public ProgramDialog {
    Q_OBJECT

public:
    HistoryWindow(Application& app, const std::optional<CycleSettings>& settings, Journal& journal,
                  QWidget* parent = nullptr);

    // Opens the journal on a day; set by the window's opener. Without it the Journal
    // button does nothing.
    std::function<void(QDate)> OnOpenJournal;
    // Opens the cycle chart on a period's cycle; set by the window's opener. Without it the
    // Chart button does nothing.
    std::function<void(QDate)> OnOpenCycleChart;

    // True once the average was taken as the cycle length.
    bool cycleLengthChanged() const { return m_cycleLengthChanged; }
    // True once the periods' average was taken as the menstruation length.
    bool mensesLengthChanged() const { return m_mensesLengthChanged; }
    const PeriodHistory& history() const { return m_history; }

    // Shows the history anew on the settings as they are now: the journal may have
    // recorded bleeding, or set a new first day, since the window opened.
    void showSettings(const std::optional<CycleSettings>& settings);

    void HistoryListChange();
    void RemoveBtnClick();
    void AddBtnClick();
    void UseAverageBtnClick();
    void UseMensesAverageBtnClick();
    void JournalBtnClick();
    void ChartBtnClick();
    void HelpBtnClick();
    void CloseBtnClick();

private:
    void createControls();
    void connectControls();
    void connectHoverTexts();
    void showHistory();
    void showNotLoaded();
    // The settings the window rests on; throws when their load failed.
    CycleSettings& loaded();
    // The rows: the running cycle from the history's last date, then `cycles` newest first.
    void fillList(const QList<Cycle>& cycles, const QList<RecordedPeriod>& periods);
    // The periods of the history's first days as the journal records them; none, and
    // m_journalUnread says why, when it cannot be read.
    QList<RecordedPeriod> readPeriods();
    QDate selectedPastDate() const;
    // The first day of the selected row's period, the current one's included.
    QDate selectedFirstDay() const;
    // The settings dialog's write of the date shown with `lengths`.
    void writeLengths(const CycleLengths& lengths);

    Application& m_app;
    std::optional<CycleSettings> m_settings;
    Journal& m_journal;
    PeriodHistory m_history;
    std::optional<PeriodStatistics> m_periods;
    QString m_journalUnread; // why the journal's days could not be read, if they could not
    bool m_cycleLengthChanged = false;
    bool m_mensesLengthChanged = false;

    QLabel* HistoryLbl = nullptr;               // the list's caption and accelerator
    QTreeWidget* HistoryList = nullptr;         // first days, newest first, with their cycles
    QPushButton* RemoveBtn = nullptr;           // takes the selected past date out
    QPushButton* ChartBtn = nullptr;            // the cycle chart of the selected period
    QPushButton* JournalBtn = nullptr;          // the journal on the selected period's first day
    QLabel* AddDateLbl = nullptr;               // the date field's caption and accelerator
    DateField* AddDateField = nullptr;          // a forgotten past first day
    QPushButton* AddBtn = nullptr;              // records it
    QChartView* CycleChart = nullptr;           // cycle lengths over time
    QLabel* StatisticsLbl = nullptr;            // average, shortest, longest, spread
    QLabel* PeriodsLbl = nullptr;               // the periods' average, from the journal
    QLabel* ExpectedLbl = nullptr;              // the days the next menstruation is expected
    QLabel* CalendarMethodLbl = nullptr;        // the method's days, or the cycles it still needs
    QLabel* DisclaimerLbl = nullptr;            // beside the method's days
    QLabel* GapsLbl = nullptr;                  // how many gaps the statistics leave out
    QLabel* SkippedLbl = nullptr;               // how many history lines were skipped
    QPushButton* UseAverageBtn = nullptr;       // the rounded average as the cycle length
    QPushButton* UseMensesAverageBtn = nullptr; // the periods' as the menstruation length
    QPushButton* HelpBtn = nullptr;             // help on this window
    QPushButton* CloseBtn = nullptr;            // back to the calendar
};
