// The journal's place in the main window: its file opened after the first frame, its days
// marked in the calendar's corners and said in the days' descriptions, and the ways to its
// window.
#include "controls/month_calendar.h"
#include "controls/panel_status_bar.h"
#include "cycle_chart_window/cycle_chart_window.h"
#include "engine/date_text.h"
#include "engine/design_colours.h"
#include "engine/prognosis_list.h"
#include "history/history_file.h"
#include "journal/journal.h"
#include "journal/journal_words.h"
#include "journal_window/journal_window.h"
#include "main_window/form1.h"
#include "services/application.h"
#include "services/message_boxes.h"

#include <QHash>
#include <QKeySequence>
#include <QLocale>
#include <QMenu>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

const QKeySequence JournalKey(Qt::CTRL | Qt::Key_J);

QColor markColour(const JournalDay& day) {
    const bool bleeding = day.bleeding && *day.bleeding != JournalDay::Bleeding::None;
    return QColor::fromRgb(bleeding ? design_colours::JournalBleedingMark
                                    : design_colours::JournalEntryMark);
}

} // namespace

void TForm1::startJournal() {
    if (std::exchange(m_journalStarted, true))
        return;
    const Journal::Status& status = m_journal.open();
    markJournalDays();
    // Said once: the journal window shows the same sentence while its fields are disabled.
    switch (status.access) {
    case Journal::Access::Writable:
        break;
    case Journal::Access::ReadOnly:
        m_app.boxes().showMessage(m_app.title(), status.reason);
        break;
    case Journal::Access::Unavailable:
        m_app.showError(status.reason);
        break;
    }
}

void TForm1::markJournalDays() {
    // Before the first frame the file stays closed, and the calendar shows no journal yet.
    if (!m_journalStarted)
        return;
    // A reload or a change of mode marks the same month again, which the journal has not
    // changed; only its window writes it.
    const QDate first = firstDayOfMonth(Kalender->SelectedDate().date());
    if (first == m_journalMonth)
        return;
    m_journalMonth = first;
    m_journalDays = m_journal.days(first, first.addDays(first.daysInMonth() - 1));
    QHash<QDate, QColor> marks;
    for (auto day = m_journalDays.cbegin(); day != m_journalDays.cend(); ++day)
        marks.insert(day.key(), markColour(day.value()));
    Kalender->setCornerMarks(std::move(marks));
}

QString TForm1::describeDay(QDate day) const {
    const QString prognosis = dayWords(m_timeline, day);
    const QString journal = journalSummary(m_journalDays.value(day), QLocale());
    if (journal.isEmpty())
        return prognosis;
    //: a calendar day's description: %1 is what the prognosis says of the day, %2 what its
    //: journal holds
    return tr("%1, journal: %2").arg(prognosis, journal);
}

void TForm1::showDayMenu(QDate day, QPoint position) {
    QMenu menu(this);
    menu.setObjectName(u"DayMenu"_s);
    //: %1 is the date
    QString caption = tr("&Journal for %1...").arg(shortDateText(day));
    // Ctrl+J opens the selected day's journal, so the shortcut is named beside that day.
    if (day == Kalender->SelectedDate().date())
        caption += u'\t' + JournalKey.toString(QKeySequence::NativeText);
    QAction* journal = menu.addAction(caption);
    journal->setObjectName(u"JournalAction"_s);
    journal->setToolTip(tr("Bleeding, temperature, mucus, pain, mood and a note for this day"));
    menu.setToolTipsVisible(true);
    connect(journal, &QAction::hovered, this, [this] { JournalActionHover(); });
    if (menu.exec(position) == journal)
        openJournal(day);
}

void TForm1::JournalKeyPress() {
    openJournal(Kalender->SelectedDate().date());
}

void TForm1::openJournal(QDate day) {
    if (m_app.refusedFutureDate(day))
        return;
    // Asked for before the first frame came, the journal opens now.
    startJournal();
    JournalWindow window(m_app, m_journal, day, this);
    window.LastMenstruation = [this] { return m_settings.MDate.date(); };
    window.OnPeriodStart = [this](QDate first) { setLastMenstruation(DateValue::fromDate(first)); };
    window.OnOpenCycleChart = [this](QDate shown) { openCycleChart(shown); };
    window.exec();
    m_journalMonth = QDate();
    markJournalDays();
}

void TForm1::openCycleChart(QDate day) {
    startJournal();
    // Without loaded settings there is no last menstruation date, so no cycle: the window
    // says so.
    QList<QDate> starts;
    if (const std::optional<CycleSettings> settings = loadedSettings()) {
        const SettingsFile file = m_app.settingsFile();
        starts = HistoryFile(file, m_app.clock()).read(settings->MDate.date()).starts();
    }
    CycleChartWindow window(m_app, m_journal, starts, day, this);
    window.exec();
}
