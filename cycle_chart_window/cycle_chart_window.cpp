#include "cycle_chart_window/cycle_chart_window.h"

#include "controls/dialog_parts.h"
#include "controls/push_button.h"
#include "cycle_chart_window/temperature_chart.h"
#include "engine/clock.h"
#include "engine/date_text.h"
#include "engine/disclaimer.h"
#include "engine/error.h"
#include "journal/journal.h"
#include "journal/journal_words.h"
#include "resources/button_picture.h"
#include "services/application.h"
#include "widget_support/tab_order.h"
#include "widget_support/text_style.h"

#include <QChart>
#include <QChartView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

QString mucusLegend() {
    QStringList lines{CycleChartWindow::tr("Cervical mucus along the top:")};
    for (int mucus = 0; mucus < 5; ++mucus) {
        const auto category = static_cast<JournalDay::Mucus>(mucus);
        lines.append(u"%1  %2"_s.arg(mucusSymbol(category), mucusText(category)));
    }
    return lines.join(u'\n');
}

QString cycleText(const JournalCycle& cycle, QDate today) {
    if (cycle.last == today)
        //: %1 is the cycle's first day, %2 the number of the day today is in it.
        return CycleChartWindow::tr("Cycle from %1, running: day %2")
            .arg(shortDateText(cycle.first))
            .arg(cycle.length());
    //: %1 and %2 are the cycle's first and last day, %3 its length.
    return CycleChartWindow::tr("Cycle from %1 to %2: %3 days")
        .arg(shortDateText(cycle.first), shortDateText(cycle.last))
        .arg(cycle.length());
}

} // namespace

CycleChartWindow::CycleChartWindow(Application& app, Journal& journal, const QList<QDate>& starts,
                                   QDate day, QWidget* parent)
    : ProgramDialog(app.guard(), u"CycleChartWindow"_s, tr("Cycle chart"), {888, 540}, parent)
    , m_app(app)
    , m_journal(journal) {
    createControls();
    createStatusBar();
    setStatusText(generalHelp());
    connectControls();
    connectHoverTexts();
    m_app.guard().run([this, &starts, day] {
        findCycles(starts);
        try {
            showCycle(cycleShowing(m_cycles, day));
        } catch (const Error& error) {
            // The window opens all the same, and says why it shows nothing.
            m_unread = error.text();
            m_cycles.clear();
            showCycle(-1);
        }
    });
}

void CycleChartWindow::createControls() {
    CycleLbl = new QLabel(this);
    CycleLbl->setObjectName(u"CycleLbl"_s);
    CycleLbl->setGeometry(8, 8, 680, 20);
    CycleLbl->setTextFormat(Qt::PlainText);
    // Bold as the journal's day.
    CycleLbl->setFont(designFont(u"MS Sans Serif"_s, 13, FontStyle::Bold));

    Chart = new QChartView(this);
    Chart->setObjectName(u"Chart"_s);
    Chart->setGeometry(8, 32, 680, 448);
    Chart->setRenderHint(QPainter::Antialiasing);
    Chart->setToolTip(tr("Your temperatures, bleeding and mucus in this cycle"));
    Chart->setAccessibleName(tr("Chart of the cycle's temperatures"));

    RiseLbl = createText(this, u"RiseLbl"_s, {696, 32, 184, 128});
    RiseLbl->setToolTip(tr("The temperature rise by the 3-over-6 rule"));
    MucusLegendLbl = createText(this, u"MucusLegendLbl"_s, {696, 168, 184, 100});
    MucusLegendLbl->setText(mucusLegend());
    // The calendar method's warning, and what the rise does not change.
    DisclaimerLbl = createText(this, u"DisclaimerLbl"_s, {696, 276, 184, 204});
    DisclaimerLbl->setText(calendarMethodWarning() + u"\n\n"_s +
                           tr("The temperature rise is information only: the prognosis, the "
                              "calendar's marks and the list do not change."));
    DisclaimerLbl->setFrameShape(QFrame::StyledPanel);
    DisclaimerLbl->setToolTip(tr("What neither the calendar nor the chart can tell you"));

    PreviousCycleBtn =
        createPushButton(this, u"PreviousCycleBtn"_s, tr("&Previous cycle"), QIcon(),
                         {8, 488, 113, 25}, EnterKey::ClicksFocused, DefaultButton::No);
    PreviousCycleBtn->setToolTip(tr("Show the cycle before"));
    NextCycleBtn =
        createPushButton(this, u"NextCycleBtn"_s, tr("&Next cycle"), QIcon(), {127, 488, 113, 25},
                         EnterKey::ClicksFocused, DefaultButton::No);
    NextCycleBtn->setToolTip(tr("Show the cycle after"));
    //: The leading space parts the text from the button's picture.
    HelpBtn = createPushButton(this, u"HelpBtn"_s, tr(" &Help"), buttonPicture(ButtonPicture::Help),
                               {712, 488, 81, 25}, EnterKey::LeftToWindow, DefaultButton::No);
    HelpBtn->setToolTip(tr("More help on this window"));
    CloseBtn =
        createPushButton(this, u"CloseBtn"_s, tr(" &Close"), buttonPicture(ButtonPicture::Close),
                         {799, 488, 81, 25}, EnterKey::LeftToWindow, DefaultButton::No);
    CloseBtn->setToolTip(tr("Close this window"));

    chainTabOrder({PreviousCycleBtn, NextCycleBtn, HelpBtn, CloseBtn});
    CloseBtn->setFocus();
}

void CycleChartWindow::connectControls() {
    const ErrorGuard& guard = m_app.guard();
    connect(PreviousCycleBtn, &QPushButton::clicked, this,
            guard.slot([this] { PreviousCycleBtnClick(); }));
    connect(NextCycleBtn, &QPushButton::clicked, this, guard.slot([this] { NextCycleBtnClick(); }));
    connect(HelpBtn, &QPushButton::clicked, this, guard.slot([this] { HelpBtnClick(); }));
    connect(CloseBtn, &QPushButton::clicked, this, guard.slot([this] { CloseBtnClick(); }));
}

void CycleChartWindow::connectHoverTexts() {
    watchHover({
        {CycleLbl, tr("The cycle shown, from its first day in the history of your periods")},
        {Chart->viewport(),
         tr("Hollow points are disturbed readings, left out; the dashed line is the cover line")},
        {RiseLbl, tr("Three readings over the six before them, as the symptothermal methods "
                     "count them")},
        {MucusLegendLbl, tr("The symbols of the cervical mucus along the chart's top")},
        {DisclaimerLbl, tr("Read this before you rely on any fertile day")},
        {PreviousCycleBtn, tr("Show the cycle before this one")},
        {NextCycleBtn, tr("Show the cycle after this one")},
        {HelpBtn, tr("More help on this window")},
        {CloseBtn, tr("Close this window")},
    });
}

void CycleChartWindow::findCycles(const QList<QDate>& starts) {
    const Journal::Status& status = m_journal.open();
    if (status.access == Journal::Access::Unavailable) {
        m_unread = status.reason;
        return;
    }
    if (starts.isEmpty())
        return;
    const QDate today = m_app.clock().todayDate();
    m_cycles = cycleSpans(starts, today, starts.first(), today);
    m_read = QList<bool>(m_cycles.size(), false);
}

const JournalCycle* CycleChartWindow::shownCycle() const {
    return m_shown >= 0 ? &m_cycles.at(m_shown) : nullptr;
}

void CycleChartWindow::showCycle(qsizetype index) {
    if (index >= 0 && !m_read.at(index)) {
        // A cycle that cannot be read is not shown; the window stays on the one it showed.
        readCycle(m_journal, m_cycles[index]);
        m_read[index] = true;
    }
    m_shown = index;
    PreviousCycleBtn->setEnabled(index > 0);
    NextCycleBtn->setEnabled(index >= 0 && index + 1 < m_cycles.size());
    QChart* previous = Chart->chart();
    if (index < 0) {
        CycleLbl->setText(tr("No cycle to show"));
        RiseLbl->setText(m_unread.isEmpty()
                             ? tr("The history of your periods holds no cycle of the journal yet.")
                             : m_unread);
        Chart->setChart(new QChart);
    } else {
        const JournalCycle& cycle = m_cycles.at(index);
        CycleLbl->setText(cycleText(cycle, m_app.clock().todayDate()));
        RiseLbl->setText(temperatureRiseText(cycle.rise, QLocale()));
        Chart->setChart(temperatureChart(cycle, QLocale()));
    }
    delete previous;
}

void CycleChartWindow::PreviousCycleBtnClick() {
    if (m_shown > 0)
        showCycle(m_shown - 1);
}

void CycleChartWindow::NextCycleBtnClick() {
    if (m_shown >= 0 && m_shown + 1 < m_cycles.size())
        showCycle(m_shown + 1);
}

void CycleChartWindow::HelpBtnClick() {
    m_app.HelpContext(HelpTopicId::CycleChart);
}

void CycleChartWindow::CloseBtnClick() {
    close();
}
