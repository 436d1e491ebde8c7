#pragma once

#include "controls/program_dialog.h"
#include "journal/journal_cycles.h"

#include <QDate>
#include <QList>
#include <QString>

class Application;
class Journal;
class QChartView;
class QLabel;
class QPushButton;

// The journal of one cycle as a chart: its temperatures, bleeding and mucus, the cover line
// and the day the temperature rise is confirmed, with the rise in words and the disclaimer
// beside it. The cycles are those of the history's first days. It only shows: the
// prognosis, the calendar's marks and the list stay as they are.
class CycleChartWindow : public ProgramDialog {
    Q_OBJECT

public:
    // Shows the cycle of `day` among those begun on `starts` (oldest first, the last
    // menstruation date last).
    CycleChartWindow(Application& app, Journal& journal, const QList<QDate>& starts, QDate day,
                     QWidget* parent = nullptr);

    // The shown cycle; nothing when there is none to show.
    const JournalCycle* shownCycle() const;

    void PreviousCycleBtnClick();
    void NextCycleBtnClick();
    void HelpBtnClick();
    void CloseBtnClick();

private:
    void createControls();
    void connectControls();
    void connectHoverTexts();
    // The cycles' bounds; when the journal cannot be opened there are none, and m_unread
    // says why.
    void findCycles(const QList<QDate>& starts);
    // Reads the cycle's days the first time it is shown: one cycle is read at a time.
    void showCycle(qsizetype index);

    Application& m_app;
    Journal& m_journal;
    QList<JournalCycle> m_cycles;
    QList<bool> m_read; // whether each cycle's days were read
    qsizetype m_shown = -1;
    QString m_unread; // why the journal could not be read, if it could not

    QLabel* CycleLbl = nullptr;              // the shown cycle's first and last day
    QChartView* Chart = nullptr;             // the cycle's temperatures, bleeding and mucus
    QLabel* RiseLbl = nullptr;               // the rise in words, or why there is none
    QLabel* MucusLegendLbl = nullptr;        // what the mucus symbols stand for
    QLabel* DisclaimerLbl = nullptr;         // beside the rise
    QPushButton* PreviousCycleBtn = nullptr; // the cycle before
    QPushButton* NextCycleBtn = nullptr;     // the cycle after
    QPushButton* HelpBtn = nullptr;          // help on this window
    QPushButton* CloseBtn = nullptr;         // back to the window it was opened from
};
