#pragma once

#include "engine/cycle_settings.h"
#include "engine/cycle_timeline.h"
#include "journal/journal_day.h"
#include "services/help_topic.h"

#include <functional>
#include <memory>
#include <optional>
#include <QDate>
#include <QMap>
#include <QWidget>

class AnimatedPicture;
class Application;
class ExportFlow;
class GradientBackground;
class Journal;
class ListBox;
class MonthButton;
class MonthCalendar;
class PanelStatusBar;
class QDialog;
class QGroupBox;
class QLabel;
class QPushButton;
class QToolButton;
class RadioButton;
class SaveFileDialog;
class ShadowLabel;
class TSettingsForm;
class TextPrinterOutput;

// The main window: the calendar with its marks, the selected day's prognosis, and the
// list of the coming days. It owns the settings, the timeline and the flags that tie
// its handlers together.
class TForm1 : public QWidget {
    Q_OBJECT

public:
    using PrinterFactory = std::function<std::unique_ptr<TextPrinterOutput>()>;

    static constexpr int NarrowWidth = 260;
    static constexpr int WideWidth = 555;

    // `fileDialog` asks where an export goes; `journal` is opened once the window has
    // painted its first frame, or when a day's journal is asked for before that.
    TForm1(Application& app, SaveFileDialog& fileDialog, Journal& journal,
           QWidget* parent = nullptr);
    ~TForm1() override;

    // The dialogs are created after the main window; they are handed in once they exist.
    void setDialogs(QDialog* aboutForm, TSettingsForm* settingsForm);
    // Replaces the default printer, for tests.
    void setPrinterFactory(PrinterFactory factory) { m_printerFactory = std::move(factory); }

    const CycleSettings& settings() const { return m_settings; }
    // The settings as the last load read them; nothing when it failed, since settings()
    // then holds values that were never loaded.
    std::optional<CycleSettings> loadedSettings() const {
        return m_settingsLoaded ? std::optional(m_settings) : std::nullopt;
    }
    const CycleTimeline& timeline() const { return m_timeline; }
    // True once the program was told to end.
    bool hasQuit() const { return m_quit; }
    // The flags, as the handlers left them.
    bool rebuildRequested() const { return RebuildRequested; }
    bool goalChanged() const { return GoalChanged; }
    bool listCollapsed() const { return ListCollapsed; }
    HelpTopicId helpTopic() const { return HelpTopic; }

    // Start-up and reload.
    void FormCreate();
    void KalenderDblClick();
    void MDateSetClick();
    void SettingsBtnClick();
    void ConceiveRBClick();
    void AvoidRBClick();
    void QuitBtnClick();
    void FormClose();
    void AboutBtnClick();
    void HelpBtnClick();
    void SRLabel1Click();
    void RxGIFAnimatorClick();

    // Calendar marks, display modes and navigation.
    void KalenderMonthChange();
    void KalenderClick();
    void MenstruationRBClick();
    void FertileDaysRBClick();
    void SpeedButton5Click();
    void SpeedButton4Click();
    void TodayBtnClick();

    // The selected day's prognosis.
    void KalenderChange();

    // The list panel.
    void ListBtnClick();
    void CloseListBtnClick();
    void ListBox1Click();
    void BitBtn4Click();
    void ExportBtnClick();
    void HistoryBtnClick();
    void PrintList(const QStringList& lines);

    // The journal: the window for `day`, modal to this one, and the calendar's journal marks
    // set anew when it closes. A day in the future is refused.
    void openJournal(QDate day);
    // The cycle chart on the cycle of `day`, from the history of the first days, modal to
    // this one.
    void openCycleChart(QDate day);
    void JournalKeyPress();

    // Hover texts that depend on state; the fixed ones are a table.
    void ListBtnMouseMove();
    void KalenderMouseMove();
    void JournalActionHover();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void createControls();
    void createNavigation();
    void createGroups();
    void createButtons();
    void createListPanel();
    void connectHandlers();
    void connectHoverTexts();
    QString listButtonHoverText() const;
    void colourMonthArrows();

    // The steps after the settings file changed that the set-date flow and the settings
    // dialog share: the file read anew, the shown month marked again, the list closed.
    void reload();
    // A reload after the lengths were written outside the settings dialog, which is then
    // handed them, as the set-date flow hands it the new date.
    void reloadWrittenLengths();
    // The set-date flow's write and reload: `date`, when given, becomes the last
    // menstruation date and the history records the one it replaces; the settings file is
    // read anew either way.
    void setLastMenstruation(std::optional<DateValue> date);
    // After a write of a first day and its reload, `before` being the date it replaced:
    // when the date is new and the recorded cycles have drifted from the cycle length
    // setting, asks whether to take their average, which Yes writes as the history's Use
    // average does. Only a write calls it, so a start or a reload asks nothing.
    void offerCycleAverage(QDate before);
    void ClearTimeline();
    void RebuildTimeline();
    void markShownMonth();
    void unmarkShownMonth();
    // The display mode: the shown month marked anew with the days of `group`.
    void showMarks(MarkGroup group);
    void changeGoal(bool conceive);
    void setOuterWidth(int width);
    void applyOuterWidth();
    void setListPanel(bool collapsed);
    void closeListPanel();
    // The window narrowed, the list panel beyond its edge; the keyboard, if it was in the
    // panel, goes to the list button.
    void narrowWindow();
    void refreshShownMonth();
    void endProgram();

    // Opens the journal's database once, says once why it cannot be written, if so, and
    // marks the shown month's journal days.
    void startJournal();
    // The shown month's journal days marked in the calendar's corners, read when another
    // month is shown or the journal window has closed.
    void markJournalDays();
    QString describeDay(QDate day) const;
    void showDayMenu(QDate day, QPoint position);

    // The flags that tie the handlers together.
    bool RebuildRequested = false; // the next KalenderDblClick rebuilds, not asks for a date
    bool GoalChanged = false;      // a goal button was used since the last load: quit writes it
    bool ListCollapsed = false;    // the list panel lies outside the narrow window
    HelpTopicId HelpTopic = HelpTopicId::QuickStart; // what the Help button opens

    // The controls, by the names the handlers use.
    GradientBackground* SRGradient1 = nullptr; // the background, coloured by the selected day
    AnimatedPicture* RxGIFAnimator = nullptr;  // the mascot, fluttering on fertile days
    ShadowLabel* SRLabel1 = nullptr;           // the logo, the way to the quick start
    QLabel* TodayLbl = nullptr;                // the selected day's date
    QLabel* InfoLbl = nullptr;                 // the selected day's prognosis
    QPushButton* SettingsBtn = nullptr;        // opens the settings dialog
    QPushButton* ListBtn = nullptr;            // opens and closes the list panel
    QToolButton* SpeedButton4 = nullptr;       // previous month
    MonthButton* TodayBtn = nullptr;           // the shown month's caption; back to today
    QToolButton* SpeedButton5 = nullptr;       // next month
    MonthCalendar* Kalender = nullptr;         // the month with its marked days
    QGroupBox* GroupBox1 = nullptr;            // the display mode
    RadioButton* MenstruationRB = nullptr;     // marks the menstruation days
    RadioButton* FertileDaysRB = nullptr;      // marks the fertile days
    QGroupBox* GroupBox2 = nullptr;            // the goal, hidden in menstruation mode
    RadioButton* ConceiveRB = nullptr;         // the goal to conceive
    RadioButton* AvoidRB = nullptr;            // the goal to avoid pregnancy
    QPushButton* MDateSet = nullptr;           // the selected day becomes the last menstruation
    QPushButton* HelpBtn = nullptr;            // help on the current topic
    QPushButton* AboutBtn = nullptr;           // opens the about box
    QPushButton* QuitBtn = nullptr;            // ends the program
    ListBox* ListBox1 = nullptr;               // the prognosis list, one line a day
    QPushButton* CloseListBtn = nullptr;       // closes the list panel
    QPushButton* HistoryBtn = nullptr;         // opens the history of periods
    QPushButton* BitBtn4 = nullptr;            // prints the list
    QPushButton* ExportBtn = nullptr;          // writes the prognosis to a calendar file or a PDF
    PanelStatusBar* StatusBar1 = nullptr;      // the day's status and the hover texts

    Application& m_app;
    Journal& m_journal;
    bool m_painted = false;        // the first frame was painted
    bool m_journalStarted = false; // the journal was opened and its status told
    // The shown month's journal days, as the calendar's corner marks and descriptions show
    // them, and the month's first day.
    QMap<QDate, JournalDay> m_journalDays;
    QDate m_journalMonth;
    CycleSettings m_settings;
    bool m_settingsLoaded = false;
    CycleTimeline m_timeline;
    QDialog* m_aboutForm = nullptr;
    TSettingsForm* m_settingsForm = nullptr;
    PrinterFactory m_printerFactory;
    std::unique_ptr<ExportFlow> m_export;
    bool m_quit = false;
    std::optional<int> m_outerWidth; // none until the window is first narrowed or widened
};
