#include "history_window/history_window.h"

#include "controls/date_field.h"
#include "controls/dialog_parts.h"
#include "controls/focus_frame.h"
#include "controls/push_button.h"
#include "engine/clock.h"
#include "engine/date_text.h"
#include "engine/disclaimer.h"
#include "engine/error.h"
#include "engine/settings_file.h"
#include "history/cycle_statistics.h"
#include "history/history_file.h"
#include "history/history_texts.h"
#include "history_window/cycle_chart.h"
#include "journal/journal.h"
#include "resources/button_picture.h"
#include "services/application.h"
#include "services/message_boxes.h"
#include "widget_support/tab_order.h"

#include <algorithm>
#include <QChart>
#include <QChartView>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

namespace {

// Where a row keeps the first day of its period, the current one's too.
constexpr int FirstDayRole = Qt::UserRole + 1;

} // namespace

HistoryWindow::HistoryWindow(Application& app, const std::optional<CycleSettings>& settings,
                             Journal& journal, QWidget* parent)
    : ProgramDialog(app.guard(), u"HistoryWindow"_s, tr("History of your periods"), {680, 612},
                    parent)
    , m_app(app)
    , m_settings(settings)
    , m_journal(journal) {
    createControls();
    createStatusBar();
    setStatusText(generalHelp());
    connectControls();
    connectHoverTexts();
    m_app.guard().run([this] { showHistory(); });
}

void HistoryWindow::createControls() {
    HistoryList = new QTreeWidget(this);
    HistoryList->setObjectName(u"HistoryList"_s);
    HistoryList->setGeometry(8, 26, 300, 236);
    HistoryList->setColumnCount(3);
    HistoryList->setHeaderLabels({tr("First day"),
                                  //: A column: the length of the cycle begun on the first day.
                                  tr("Cycle"),
                                  //: A column: the bleeding days of the period.
                                  tr("Period")});
    HistoryList->setRootIsDecorated(false);
    // The dates are narrow; a long gap's row needs the room, the period what is left.
    HistoryList->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    HistoryList->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    HistoryList->header()->setSectionResizeMode(2, QHeaderView::Stretch);
    HistoryList->setToolTip(tr("Your past periods, newest first"));
    HistoryList->setAccessibleName(tr("Past periods"));
    // The buttons below act on the current row, so it shows as selected.
    showFocusFrame(*HistoryList, FocusLine::SelectCurrent);
    HistoryLbl =
        createCaption(this, u"HistoryLbl"_s, tr("&Past periods:"), {8, 8, 300, 16}, HistoryList);

    RemoveBtn = createPushButton(this, u"RemoveBtn"_s, tr("&Remove date..."), QIcon(),
                                 {8, 268, 113, 25}, EnterKey::ClicksFocused, DefaultButton::No);
    RemoveBtn->setToolTip(tr("Take the selected date out of the history"));
    // Narrow, between the two: the row has no more room.
    ChartBtn = createPushButton(this, u"ChartBtn"_s, tr("Char&t..."), QIcon(), {127, 268, 62, 25},
                                EnterKey::ClicksFocused, DefaultButton::No);
    ChartBtn->setToolTip(tr("Show the temperatures of the selected period's cycle as a chart"));
    JournalBtn = createPushButton(this, u"JournalBtn"_s, tr("&Journal..."), QIcon(),
                                  {195, 268, 113, 25}, EnterKey::ClicksFocused, DefaultButton::No);
    JournalBtn->setToolTip(tr("Open the journal on the first day of the selected period"));

    AddDateField = new DateField(m_app.guard(), this);
    AddDateField->setObjectName(u"AddDateField"_s);
    AddDateField->setGeometry(8, 318, 113, 22);
    // Any day the program writes, as the settings dialog's field takes, not QDateEdit's
    // 1752 onwards: a hand-typed history may hold an older one.
    AddDateField->setMinimum(earliestShortDate());
    AddDateField->setToolTip(tr("The first day of a period you did not record"));
    AddDateField->setAccessibleName(tr("Forgotten past first day"));
    AddDateLbl = createCaption(this, u"AddDateLbl"_s, tr("&Forgotten first day:"),
                               {8, 300, 300, 16}, AddDateField);
    AddBtn = createPushButton(this, u"AddBtn"_s, tr("A&dd past date"), QIcon(), {127, 316, 113, 25},
                              EnterKey::ClicksFocused, DefaultButton::No);
    AddBtn->setToolTip(tr("Add the date beside to the history"));

    CycleChart = new QChartView(this);
    CycleChart->setObjectName(u"CycleChart"_s);
    CycleChart->setGeometry(316, 8, 356, 333);
    CycleChart->setRenderHint(QPainter::Antialiasing);
    CycleChart->setToolTip(tr("Your cycle lengths over time and your cycle length setting"));
    CycleChart->setAccessibleName(tr("Chart of the cycle lengths"));

    StatisticsLbl = createText(this, u"StatisticsLbl"_s, {8, 350, 664, 32});
    ExpectedLbl = createText(this, u"ExpectedLbl"_s, {8, 384, 664, 32});
    ExpectedLbl->setToolTip(tr("When your next menstruation is expected, from your cycles"));
    // Two lines, for the sentence that says why the journal cannot be read.
    PeriodsLbl = createText(this, u"PeriodsLbl"_s, {8, 418, 664, 32});
    PeriodsLbl->setToolTip(tr("The average length of your periods, from your journal"));
    // The method's days and the warning that goes with them, side by side.
    CalendarMethodLbl = createText(this, u"CalendarMethodLbl"_s, {8, 454, 328, 64});
    DisclaimerLbl = createText(this, u"DisclaimerLbl"_s, {344, 454, 328, 64});
    DisclaimerLbl->setText(calendarMethodWarning());
    DisclaimerLbl->setFrameShape(QFrame::StyledPanel);
    GapsLbl = createText(this, u"GapsLbl"_s, {8, 522, 664, 16});
    SkippedLbl = createText(this, u"SkippedLbl"_s, {8, 540, 664, 16});

    UseAverageBtn =
        createPushButton(this, u"UseAverageBtn"_s, tr("Use &average as cycle length"), QIcon(),
                         {8, 562, 185, 25}, EnterKey::ClicksFocused, DefaultButton::No);
    UseAverageBtn->setToolTip(tr("Take the rounded average as your cycle length"));
    UseMensesAverageBtn =
        createPushButton(this, u"UseMensesAverageBtn"_s, tr("Use average as &menstruation length"),
                         QIcon(), {199, 562, 233, 25}, EnterKey::ClicksFocused, DefaultButton::No);
    UseMensesAverageBtn->setToolTip(
        tr("Take the rounded average of the periods in your journal as your menstruation length"));
    // Help and Close as in the settings dialog.
    //: The leading space parts the text from the button's picture.
    HelpBtn = createPushButton(this, u"HelpBtn"_s, tr(" &Help"), buttonPicture(ButtonPicture::Help),
                               {504, 562, 81, 25}, EnterKey::LeftToWindow, DefaultButton::No);
    HelpBtn->setToolTip(tr("More help on this window"));
    CloseBtn =
        createPushButton(this, u"CloseBtn"_s, tr(" &Close"), buttonPicture(ButtonPicture::Close),
                         {591, 562, 81, 25}, EnterKey::LeftToWindow, DefaultButton::No);
    CloseBtn->setToolTip(tr("Close this window. Return to Calendar"));

    chainTabOrder({HistoryList, RemoveBtn, ChartBtn, JournalBtn, AddDateField, AddBtn,
                   UseAverageBtn, UseMensesAverageBtn, HelpBtn, CloseBtn});
    HistoryList->setFocus();
}

void HistoryWindow::connectControls() {
    const ErrorGuard& guard = m_app.guard();
    connect(HistoryList, &QTreeWidget::currentItemChanged, this,
            guard.slot([this] { HistoryListChange(); }));
    connect(RemoveBtn, &QPushButton::clicked, this, guard.slot([this] { RemoveBtnClick(); }));
    connect(ChartBtn, &QPushButton::clicked, this, guard.slot([this] { ChartBtnClick(); }));
    connect(JournalBtn, &QPushButton::clicked, this, guard.slot([this] { JournalBtnClick(); }));
    connect(AddBtn, &QPushButton::clicked, this, guard.slot([this] { AddBtnClick(); }));
    // Enter in the field adds the date typed there, as the button beside it does.
    AddDateField->OnEnter = [this] { AddBtn->click(); };
    connect(UseAverageBtn, &QPushButton::clicked, this,
            guard.slot([this] { UseAverageBtnClick(); }));
    connect(UseMensesAverageBtn, &QPushButton::clicked, this,
            guard.slot([this] { UseMensesAverageBtnClick(); }));
    connect(HelpBtn, &QPushButton::clicked, this, guard.slot([this] { HelpBtnClick(); }));
    connect(CloseBtn, &QPushButton::clicked, this, guard.slot([this] { CloseBtnClick(); }));
}

void HistoryWindow::connectHoverTexts() {
    const QString listHelp = tr("Your past periods with the length of each cycle. Select one to "
                                "remove it");
    const QString addHelp = tr("A first day you did not record, before your last menstruation");
    const QString chartHelp =
        tr("Each cycle's length; the dashed line is your cycle length setting");
    watchHover({
        {HistoryLbl, listHelp},
        {HistoryList->viewport(), listHelp},
        {RemoveBtn, tr("Remove the selected date from the history")},
        {ChartBtn, tr("The selected period's cycle as a chart of its temperatures, bleeding and "
                      "mucus")},
        {JournalBtn, tr("Open the journal on the first day of the selected period")},
        {AddDateLbl, addHelp},
        // The field's text and the chart's drawing take the moves over them themselves.
        {AddDateField, addHelp},
        {AddDateField->findChild<QLineEdit*>(), addHelp},
        {AddBtn, tr("Add the forgotten date to the history")},
        {CycleChart->viewport(), chartHelp},
        {StatisticsLbl, tr("Computed from your last cycles, at most 12")},
        {PeriodsLbl, tr("Computed from the bleeding days in your journal, at most 12 periods")},
        {ExpectedLbl, tr("Your last menstruation date plus your shortest and your longest cycle")},
        {CalendarMethodLbl, tr("The calendar method: shortest cycle - 18 to longest cycle - 11")},
        {DisclaimerLbl, tr("Read this before you rely on any fertile day")},
        {UseAverageBtn, tr("Save the rounded average as your cycle length, as Apply does")},
        {UseMensesAverageBtn,
         tr("Save the periods' rounded average as your menstruation length, as Apply does")},
        {HelpBtn, tr("More help on this window")},
        {CloseBtn, tr("Close this window. Return to Calendar")},
    });
}

void HistoryWindow::showHistory() {
    if (!m_settings) {
        showNotLoaded();
        return;
    }
    // Shown on new settings after a load that failed, all comes back.
    for (QWidget* control : {PeriodsLbl, CalendarMethodLbl})
        control->show();
    for (QWidget* control : std::initializer_list<QWidget*>{AddDateLbl, AddDateField, AddBtn})
        control->setEnabled(true);
    const QDate lastMenstruation = m_settings->MDate.date();
    const QDate today = m_app.clock().todayDate();
    const SettingsFile file = m_app.settingsFile();
    m_history = HistoryFile(file, m_app.clock()).read(lastMenstruation);
    const QList<Cycle> cycles = cyclesBetween(m_history.starts());
    const QList<RecordedPeriod> periods = readPeriods();
    fillList(cycles, periods);
    // Remove follows the selection at once, whatever the rest of the window then meets.
    HistoryListChange();

    // The statistics leave the gaps out themselves.
    const std::optional<CycleStatistics> statistics = CycleStatistics::of(cycles);
    const std::optional<CalendarMethodWindow> window =
        statistics ? CalendarMethodWindow::of(*statistics, lastMenstruation) : std::nullopt;
    StatisticsLbl->setText(statistics ? statisticsText(*statistics) : noCycleText());
    CalendarMethodLbl->setText(window ? calendarMethodText(*window, *statistics)
                                      : cyclesNeededText(statistics ? statistics->cycles : 0));
    DisclaimerLbl->setVisible(window.has_value());
    if (statistics)
        ExpectedLbl->setText(
            expectedMenstruationText(ExpectedMenstruation::of(*statistics, lastMenstruation)));
    ExpectedLbl->setVisible(statistics.has_value());
    m_periods = PeriodStatistics::of(periods);
    // An unreadable journal says why instead, as the journal's window does.
    PeriodsLbl->setText(m_journalUnread.isEmpty() ? periodStatisticsText(m_periods)
                                                  : m_journalUnread);
    const qsizetype gaps = std::ranges::count_if(cycles, &Cycle::isGap);
    GapsLbl->setText(gapsText(gaps));
    GapsLbl->setVisible(gaps > 0);
    SkippedLbl->setText(skippedText(m_history.skipped().size()));
    SkippedLbl->setVisible(!m_history.skipped().isEmpty());
    UseAverageBtn->setEnabled(statistics.has_value());
    UseMensesAverageBtn->setEnabled(m_periods &&
                                    m_periods->mensesLength() != m_settings->MensesLength);

    QChart* previous = CycleChart->chart();
    CycleChart->setChart(cycleChart(cycles, m_settings->CycleLength, lastMenstruation));
    delete previous;

    // A forgotten date most likely lies a cycle before the oldest one known.
    const QDate latestPast = std::min(today, lastMenstruation.addDays(-1));
    AddDateField->setMaximum(latestPast);
    const QDate beforeTheOldest = m_history.starts().first().addDays(-m_settings->CycleLength);
    AddDateField->setDate(std::clamp(beforeTheOldest, AddDateField->minimumDate(), latestPast));
}

void HistoryWindow::showNotLoaded() {
    HistoryList->clear();
    StatisticsLbl->setText(notLoadedText());
    for (QWidget* control :
         {PeriodsLbl, ExpectedLbl, CalendarMethodLbl, DisclaimerLbl, GapsLbl, SkippedLbl})
        control->hide();
    for (QWidget* control :
         std::initializer_list<QWidget*>{RemoveBtn, ChartBtn, JournalBtn, AddDateLbl, AddDateField,
                                         AddBtn, UseAverageBtn, UseMensesAverageBtn})
        control->setEnabled(false);
}

CycleSettings& HistoryWindow::loaded() {
    if (!m_settings)
        throw Error(notLoadedText());
    return *m_settings;
}

void HistoryWindow::fillList(const QList<Cycle>& cycles, const QList<RecordedPeriod>& periods) {
    HistoryList->clear();
    // The date of a past period's row; the last menstruation date's row has none, as that
    // date is changed in the settings, not here. Every row keeps its first day for the
    // journal.
    const auto row = [](const QString& cycle, const RecordedPeriod& period, QDate pastDate) {
        auto* item = new QTreeWidgetItem({shortDateText(period.start), cycle, periodText(period)});
        item->setData(0, Qt::UserRole, pastDate);
        item->setData(0, FirstDayRole, period.start);
        return item;
    };
    // A period for each first day: the cycles' and the current one's last.
    const QDate current = m_history.lastMenstruation();
    QList<QTreeWidgetItem*> rows{
        row(currentCycleText(current, m_app.clock().todayDate()), periods.last(), QDate())};
    rows.reserve(cycles.size() + 1);
    for (qsizetype i = cycles.size() - 1; i >= 0; --i) {
        const Cycle& cycle = cycles.at(i);
        rows.append(row(cycle.isGap() ? gapText(cycle.length) : daysText(cycle.length),
                        periods.at(i), cycle.start));
    }
    // In one insertion, so that the list lays itself out once, not once a row.
    HistoryList->addTopLevelItems(rows);
}

QList<RecordedPeriod> HistoryWindow::readPeriods() {
    const QList<QDate> starts = m_history.starts();
    const QDate today = m_app.clock().todayDate();
    const Journal::Status& status = m_journal.open();
    m_journalUnread = status.access == Journal::Access::Unavailable ? status.reason : QString();
    QMap<QDate, JournalDay> days;
    // The cycles are shown whatever the journal meets; the periods then say why they are not.
    try {
        days = m_journal.days(starts.first(), today);
    } catch (const Error& error) {
        m_journalUnread = error.text();
    }
    return recordedPeriods(days, starts, today);
}

QDate HistoryWindow::selectedPastDate() const {
    const QTreeWidgetItem* item = HistoryList->currentItem();
    return item ? item->data(0, Qt::UserRole).toDate() : QDate();
}

QDate HistoryWindow::selectedFirstDay() const {
    const QTreeWidgetItem* item = HistoryList->currentItem();
    return item ? item->data(0, FirstDayRole).toDate() : QDate();
}

void HistoryWindow::showSettings(const std::optional<CycleSettings>& settings) {
    m_settings = settings;
    showHistory();
}

void HistoryWindow::HistoryListChange() {
    RemoveBtn->setEnabled(selectedPastDate().isValid());
    JournalBtn->setEnabled(selectedFirstDay().isValid());
    ChartBtn->setEnabled(selectedFirstDay().isValid());
}

void HistoryWindow::RemoveBtnClick() {
    const QDate date = selectedPastDate();
    if (!date.isValid())
        return;
    const QMessageBox::StandardButton answer = m_app.boxes().ask(
        tr("Remove a past period"),
        tr("Remove %1 from the history of your periods?").arg(shortDateText(date)),
        QMessageBox::Question, QMessageBox::Yes | QMessageBox::No);
    if (answer != QMessageBox::Yes)
        return;
    const QDate lastMenstruation = loaded().MDate.date();
    const SettingsFile file = m_app.settingsFile();
    HistoryFile(file, m_app.clock()).remove(date, lastMenstruation);
    showHistory();
}

void HistoryWindow::AddBtnClick() {
    const QDate lastMenstruation = loaded().MDate.date();
    const QDate date = AddDateField->shownDate();
    if (m_app.refusedFutureDate(date))
        return;
    const SettingsFile file = m_app.settingsFile();
    using AddResult = HistoryEdit::AddResult;
    const AddResult result = HistoryFile(file, m_app.clock()).add(date, lastMenstruation);
    QString message;
    switch (result) {
    case AddResult::Added:
    case AddResult::InTheFuture: // refused above, with the box every date field shows
        break;
    case AddResult::AfterLastMenstruation:
        message = tr("A past period begins before the last menstruation date, %1")
                      .arg(shortDateText(lastMenstruation));
        break;
    case AddResult::AlreadyRecorded:
        message = tr("%1 is in the history already").arg(shortDateText(date));
        break;
    }
    if (!message.isEmpty())
        m_app.boxes().showMessage(m_app.title(), message);
    showHistory();
}

void HistoryWindow::UseAverageBtnClick() {
    CycleLengths lengths = lengthsOf(loaded());
    const std::optional<CycleStatistics> statistics =
        CycleStatistics::of(cyclesBetween(m_history.starts()));
    if (!statistics)
        return;
    lengths.cycle =
        std::clamp(statistics->roundedAverage(), CycleLimits.minimum, CycleLimits.maximum);
    writeLengths(lengths);
    m_cycleLengthChanged = true;
    showHistory();
}

void HistoryWindow::UseMensesAverageBtnClick() {
    CycleLengths lengths = lengthsOf(loaded());
    if (!m_periods)
        return;
    lengths.menses = m_periods->mensesLength();
    writeLengths(lengths);
    m_mensesLengthChanged = true;
    showHistory();
}

void HistoryWindow::writeLengths(const CycleLengths& lengths) {
    CycleSettings& settings = loaded();
    // The settings dialog's write: the date and the three lengths in one replacement. The
    // date is the one shown, so nothing joins the history unless another copy changed the
    // file's date since, which then is recorded as any replaced date is.
    const SettingsFile file = m_app.settingsFile();
    HistoryFile(file, m_app.clock()).replaceLastMenstruation(settings.MDate, lengths);
    settings.MensesLength = static_cast<quint16>(lengths.menses);
    settings.CycleLength = static_cast<quint16>(lengths.cycle);
}

void HistoryWindow::JournalBtnClick() {
    const QDate firstDay = selectedFirstDay();
    if (firstDay.isValid() && OnOpenJournal)
        OnOpenJournal(firstDay);
}

void HistoryWindow::ChartBtnClick() {
    const QDate firstDay = selectedFirstDay();
    if (firstDay.isValid() && OnOpenCycleChart)
        OnOpenCycleChart(firstDay);
}

void HistoryWindow::HelpBtnClick() {
    m_app.HelpContext(HelpTopicId::History);
}

void HistoryWindow::CloseBtnClick() {
    close();
}
