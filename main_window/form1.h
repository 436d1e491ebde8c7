#pragma once

#include "engine/cycle_settings.h"
#include "engine/cycle_timeline.h"
#include "services/help_topic.h"

#include <functional>
#include <memory>
#include <QWidget>

class AnimatedPicture;
class Application;
class GradientBackground;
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

    explicit TForm1(Application& app, QWidget* parent = nullptr);
    ~TForm1() override;

    // The dialogs are created after the main window; they are handed in once they exist.
    void setDialogs(QDialog* aboutForm, TSettingsForm* settingsForm);
    // Replaces the default printer, for tests.
    void setPrinterFactory(PrinterFactory factory) { m_printerFactory = std::move(factory); }

    const CycleSettings& settings() const { return m_settings; }
    const CycleTimeline& timeline() const { return m_timeline; }
    // True once the program was told to end.
    bool hasQuit() const { return m_quit; }
    bool rebuildRequested() const { return RebuildRequested; }
    bool goalChanged() const { return GoalChanged; }
    bool listCollapsed() const { return ListCollapsed; }
    HelpTopicId helpTopic() const { return HelpTopic; }

    // The flags that tie the handlers together.
    bool RebuildRequested = false;
    bool GoalChanged = false;
    bool ListCollapsed = false;
    HelpTopicId HelpTopic = HelpTopicId::QuickStart;

    // The controls, by the names the handlers use.
    GradientBackground* SRGradient1 = nullptr;
    AnimatedPicture* RxGIFAnimator = nullptr;
    ShadowLabel* SRLabel1 = nullptr;
    QLabel* TodayLbl = nullptr;
    QLabel* InfoLbl = nullptr;
    QPushButton* SettingsBtn = nullptr;
    QPushButton* ListBtn = nullptr;
    QToolButton* SpeedButton4 = nullptr;
    MonthButton* TodayBtn = nullptr;
    QToolButton* SpeedButton5 = nullptr;
    MonthCalendar* Kalender = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    RadioButton* MenstruationRB = nullptr;
    RadioButton* FertileDaysRB = nullptr;
    QGroupBox* GroupBox2 = nullptr;
    RadioButton* ConceiveRB = nullptr;
    RadioButton* AvoidRB = nullptr;
    QPushButton* MDateSet = nullptr;
    QPushButton* HelpBtn = nullptr;
    QPushButton* AboutBtn = nullptr;
    QPushButton* QuitBtn = nullptr;
    ListBox* ListBox1 = nullptr;
    QPushButton* CloseListBtn = nullptr;
    QPushButton* BitBtn4 = nullptr;
    PanelStatusBar* StatusBar1 = nullptr;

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
    void PrintList(const QStringList& lines);

    // Hover texts that depend on state; the fixed ones are a table.
    void ListBtnMouseMove();
    void KalenderMouseMove();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void createControls();
    void createNavigation();
    void createGroups();
    void createButtons();
    void createListPanel();
    void connectHandlers();
    void connectHoverTexts();

    // The steps after the settings file changed that the set-date flow and the settings
    // dialog share: the file read anew, the shown month marked again, the list closed.
    void reload();
    void ClearTimeline();
    void RebuildTimeline();
    void markShownMonth();
    void unmarkShownMonth();
    void showStartupStatus();
    void changeGoal(bool conceive);
    void setOuterWidth(int width);
    void setListPanel(bool collapsed);
    void refreshShownMonth();
    void endProgram();

    Application& m_app;
    CycleSettings m_settings;
    CycleTimeline m_timeline;
    QDialog* m_aboutForm = nullptr;
    TSettingsForm* m_settingsForm = nullptr;
    PrinterFactory m_printerFactory;
    bool m_quit = false;
    int m_outerWidth = WideWidth;
};
