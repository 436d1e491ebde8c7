// Start-up and reload, the set-date flow, the goal and quitting.
#include "controls/list_box.h"
#include "controls/month_button.h"
#include "controls/month_calendar.h"
#include "controls/panel_status_bar.h"
#include "controls/radio_button.h"
#include "engine/clock.h"
#include "engine/date_text.h"
#include "engine/error.h"
#include "engine/prognosis_list.h"
#include "engine/settings_file.h"
#include "history/cycle_statistics.h"
#include "history/history_file.h"
#include "history/history_texts.h"
#include "main_window/form1.h"
#include "services/application.h"
#include "services/message_boxes.h"
#include "settings_dialog/settings_form.h"

#include <optional>
#include <QCoreApplication>
#include <QDialog>
#include <QPushButton>

using namespace Qt::StringLiterals;

void TForm1::FormCreate() {
    HelpTopic = HelpTopicId::QuickStart;

    m_settingsLoaded = false;
    // The program's start has placed the settings file and the help file.
    const StoredDate storedDate = m_app.settingsFile().LoadSettings(m_settings);
    // Checking a button runs its goal handler, which rebuilds with what is loaded so far,
    // before a date that does not convert ends the load.
    ConceiveRB->check(m_settings.GoalConceive);
    AvoidRB->check(!m_settings.GoalConceive);
    GoalChanged = false;
    m_settings.MDate = SettingsFile::ConvertDate(storedDate);
    m_settingsLoaded = true;

    const DateValue today = m_app.clock().today();
    Kalender->setSelectedDate(m_settings.MDate);
    RebuildRequested = true;
    Kalender->setSelectedDate(today);
    TodayBtn->setText(MonthYearText(today.date()));
    KalenderDblClick();
    narrowWindow();
    ListCollapsed = true;
    StatusBar1->setPanelText(1, tr("Select a date above to display prognosis."));
}

void TForm1::KalenderDblClick() {
    ClearTimeline();
    HelpTopic = HelpTopicId::Calendar;
    if (!RebuildRequested) {
        MDateSetClick();
        return;
    }
    RebuildRequested = false;
    RebuildTimeline();
    MDateSet->setToolTip(ListBox1->item(0)->text());
    unmarkShownMonth();
    KalenderMonthChange();
}

void TForm1::ClearTimeline() {
    m_timeline.clearCodes();
    ListBox1->clear();
}

void TForm1::RebuildTimeline() {
    m_timeline.rebuild(m_settings);
    ListBox1->addItems(BuildPrognosisList(m_timeline));
}

void TForm1::reload() {
    FormCreate();
    unmarkShownMonth();
    KalenderMonthChange();
    setListPanel(true);
}

void TForm1::reloadWrittenLengths() {
    reload();
    if (m_settingsForm)
        m_settingsForm->setLengths(m_settings);
}

void TForm1::offerCycleAverage(QDate before) {
    const QDate date = m_settings.MDate.date();
    if (!m_settingsLoaded || date == before)
        return;
    const SettingsFile file = m_app.settingsFile();
    const HistoryFile history(file, m_app.clock());
    const std::optional<CycleStatistics> statistics =
        CycleStatistics::of(cyclesBetween(history.read(date).starts()));
    const std::optional<int> length = CycleLengthSuggestion::of(statistics, m_settings.CycleLength);
    if (!length ||
        m_app.boxes().ask(cycleLengthQuestionTitle(),
                          cycleLengthQuestion(*statistics, m_settings.CycleLength, *length),
                          QMessageBox::Question,
                          QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return;
    CycleLengths lengths = lengthsOf(m_settings);
    lengths.cycle = *length;
    history.replaceLastMenstruation(m_settings.MDate, lengths);
    reloadWrittenLengths();
}

void TForm1::MDateSetClick() {
    const DateValue selected = Kalender->SelectedDate();
    const bool confirmed =
        !m_app.refusedFutureDate(selected.date()) &&
        m_app.boxes().ask(tr("Set first day of menstrual cycle"),
                          tr("Are you sure to set the selected date as the new menstruation date?"),
                          QMessageBox::Question,
                          QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
    setLastMenstruation(confirmed ? std::optional(selected) : std::nullopt);
}

void TForm1::setLastMenstruation(std::optional<DateValue> date) {
    const QDate before = m_settings.MDate.date();
    std::optional<Error> writeFailure;
    if (date) {
        m_settings.MDate = *date;
        try {
            const SettingsFile file = m_app.settingsFile();
            HistoryFile(file, m_app.clock()).replaceLastMenstruation(m_settings.MDate);
        } catch (const Error& error) {
            // The reload below brings memory back to what the file holds before we report.
            writeFailure = error;
        }
    }
    try {
        reload();
    } catch (const Error&) {
        // A reload that fails too does not hide the write's failure: both are shown,
        // in the order they happened.
        if (writeFailure)
            m_app.showError(writeFailure->text());
        throw;
    }
    if (writeFailure)
        throw *writeFailure;
    if (m_settingsForm)
        m_settingsForm->setMDate(m_settings.MDate);
    offerCycleAverage(before);
}

void TForm1::SettingsBtnClick() {
    if (!m_settingsForm)
        return;
    const QDate before = m_settings.MDate.date();
    m_settingsForm->exec();
    if (!m_settingsForm->SettingsChanged())
        return;
    reload();
    offerCycleAverage(before);
}

void TForm1::ConceiveRBClick() {
    changeGoal(true);
}

void TForm1::AvoidRBClick() {
    changeGoal(false);
}

// Kept in memory and rebuilt at once; written only when the program quits.
void TForm1::changeGoal(bool conceive) {
    GoalChanged = true;
    m_settings.GoalConceive = conceive;
    RebuildRequested = true;
    KalenderDblClick();
    KalenderMonthChange();
}

void TForm1::QuitBtnClick() {
    if (GoalChanged) {
        try {
            m_app.settingsFile().WriteGoal(m_settings.GoalConceive);
        } catch (const Error& error) {
            m_app.showError(error.text());
            if (m_app.boxes().ask(m_app.title(), tr("The goal could not be saved. Quit anyway?"),
                                  QMessageBox::Question,
                                  QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
                return;
        }
    }
    endProgram();
}

void TForm1::FormClose() {
    QuitBtnClick();
}

void TForm1::endProgram() {
    m_quit = true;
    close();
    QCoreApplication::quit();
}

void TForm1::AboutBtnClick() {
    if (m_aboutForm)
        m_aboutForm->exec();
}

void TForm1::HelpBtnClick() {
    m_app.HelpContext(HelpTopic);
}

void TForm1::SRLabel1Click() {
    HelpTopic = HelpTopicId::QuickStart;
    m_app.HelpContext(HelpTopic);
}

void TForm1::RxGIFAnimatorClick() {
    HelpTopic = HelpTopicId::Mascot;
    m_app.HelpContext(HelpTopic);
}
