// The list panel: opening and closing it, choosing a line, printing the list, exporting,
// and the way to the history of periods.
#include "controls/list_box.h"
#include "controls/month_button.h"
#include "controls/month_calendar.h"
#include "controls/panel_status_bar.h"
#include "engine/date_text.h"
#include "export_dialog/export_flow.h"
#include "history_window/history_window.h"
#include "main_window/form1.h"
#include "services/application.h"
#include "services/message_boxes.h"
#include "services/text_printer_output.h"

#include <QPushButton>

using namespace Qt::StringLiterals;

void TForm1::setListPanel(bool collapsed) {
    ListBtn->setText(collapsed ? tr("Open &List ") : tr("Close &List "));
    ListCollapsed = collapsed;
}

void TForm1::ListBtnClick() {
    if (!ListCollapsed) {
        closeListPanel();
        return;
    }
    setOuterWidth(WideWidth);
    HelpTopic = HelpTopicId::PrognosisList;
    setListPanel(false);
}

void TForm1::CloseListBtnClick() {
    closeListPanel();
}

void TForm1::closeListPanel() {
    narrowWindow();
    HelpTopic = HelpTopicId::Calendar;
    setListPanel(true);
}

void TForm1::narrowWindow() {
    // The keyboard on a control of the panel would drop to whatever comes next in the Tab
    // chain, where Enter clicks another button; it goes to the one that opens the panel
    // again, before the panel goes.
    if (const QWidget* focused = focusWidget();
        focused && focused->mapTo(this, QPoint(0, 0)).x() >= NarrowWidth)
        ListBtn->setFocus(Qt::OtherFocusReason);
    setOuterWidth(NarrowWidth);
}

void TForm1::ListBox1Click() {
    HelpTopic = HelpTopicId::ListLine;
    StatusBar1->setPanelText(1, tr("Click to select a date"));
    if (const int row = ListBox1->selectedRow(); row >= 0)
        Kalender->setSelectedDate(DateValue::fromDate(m_timeline.dateOfRow(row)));
    TodayBtn->setText(MonthYearText(Kalender->SelectedDate().date()));
}

void TForm1::BitBtn4Click() {
    if (m_app.boxes().ask(tr("Print listbox. Prepare printer."),
                          tr("You are about to print the list. Continue?..."),
                          QMessageBox::Information,
                          QMessageBox::Ok | QMessageBox::Cancel) == QMessageBox::Ok)
        PrintList(ListBox1->lines());
}

void TForm1::ExportBtnClick() {
    HelpTopic = HelpTopicId::Export;
    m_export->run(this, m_settings, m_timeline);
}

// The history informs; only its two average buttons change a setting, and then the
// window reloads as after the settings dialog's Apply.
void TForm1::HistoryBtnClick() {
    HelpTopic = HelpTopicId::History;
    // Asked for before the first frame came, the journal opens now, as for its window.
    startJournal();
    HistoryWindow history(m_app, loadedSettings(), m_journal, this);
    history.OnOpenJournal = [this, &history](QDate day) {
        // The journal's period start reloads the main window from the file: first it takes
        // in what the history wrote, so that the history is shown anew on all of it.
        if (history.cycleLengthChanged() || history.mensesLengthChanged())
            reloadWrittenLengths();
        openJournal(day);
        history.showSettings(loadedSettings());
    };
    history.OnOpenCycleChart = [this](QDate day) { openCycleChart(day); };
    history.exec();
    if (history.cycleLengthChanged() || history.mensesLengthChanged())
        reloadWrittenLengths();
}

void TForm1::PrintList(const QStringList& lines) {
    const std::unique_ptr<TextPrinterOutput> printer = m_printerFactory();
    try {
        printer->open();
        try {
            for (int blank = 0; blank < 4; ++blank)
                printer->writeLine(QString());
            for (const QString& line : lines)
                printer->writeLine(u"    "_s + line);
        } catch (const PrinterIoError&) {
            printer->close();
            throw;
        }
        printer->close();
    } catch (const PrinterIoError&) {
        //: the title of an error box
        m_app.boxes().ask(tr("Error"), tr("Error Printing text."), QMessageBox::Critical,
                          QMessageBox::Ok);
    }
}
