#pragma once

#include "controls/program_dialog.h"
#include "engine/cycle_settings.h"
#include "history/cycle_statistics.h"
#include "history/period_history.h"

#include <optional>

class Application;
class DateField;
class QChartView;
class QLabel;
class QPushButton;
class QTreeWidget;

// The history of the user's periods: the past first days with their cycle lengths, the
// statistics of the last cycles, a chart of the lengths and the calendar method's days.
// It records and removes past dates in the settings file; it changes the cycle length
// only through the same write as the settings dialog's Apply, after which the main
// window reloads. Without settings (their load failed) it says why and writes nothing.
class HistoryWindow : public ProgramDialog {
    Q_OBJECT

public:
    HistoryWindow(Application& app, const std::optional<CycleSettings>& settings,
                  QWidget* parent = nullptr);

    // True once the average was taken as the cycle length.
    bool cycleLengthChanged() const { return m_cycleLengthChanged; }
    const PeriodHistory& history() const { return m_history; }

    void HistoryListChange();
    void RemoveBtnClick();
    void AddBtnClick();
    void UseAverageBtnClick();
    void HelpBtnClick();
    void CloseBtnClick();

private:
    void createControls();
    void connectControls();
    void connectHoverTexts();
    QLabel* createText(const QString& name, const QRect& place);
    void showHistory();
    void showNotLoaded();
    // The settings the window rests on; throws when their load failed.
    CycleSettings& loaded();
    // The rows: the running cycle from the history's last date, then `cycles` newest first.
    void fillList(const QList<Cycle>& cycles);
    QDate selectedPastDate() const;

    Application& m_app;
    std::optional<CycleSettings> m_settings;
    PeriodHistory m_history;
    bool m_cycleLengthChanged = false;

    QLabel* HistoryLbl = nullptr;         // the list's caption and accelerator
    QTreeWidget* HistoryList = nullptr;   // first days, newest first, with their cycles
    QPushButton* RemoveBtn = nullptr;     // takes the selected past date out
    QLabel* AddDateLbl = nullptr;         // the date field's caption and accelerator
    DateField* AddDateField = nullptr;    // a forgotten past first day
    QPushButton* AddBtn = nullptr;        // records it
    QChartView* CycleChart = nullptr;     // cycle lengths over time
    QLabel* StatisticsLbl = nullptr;      // average, shortest, longest, spread
    QLabel* CalendarMethodLbl = nullptr;  // the method's days, or the cycles it still needs
    QLabel* DisclaimerLbl = nullptr;      // beside the method's days
    QLabel* GapsLbl = nullptr;            // how many gaps the statistics leave out
    QLabel* SkippedLbl = nullptr;         // how many history lines were skipped
    QPushButton* UseAverageBtn = nullptr; // the rounded average as the cycle length
    QPushButton* HelpBtn = nullptr;       // help on this window
    QPushButton* CloseBtn = nullptr;      // back to the calendar
};
