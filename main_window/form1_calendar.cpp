// Calendar marks, display modes, navigation and the selected day's prognosis.
#include "controls/animated_picture.h"
#include "controls/gradient_background.h"
#include "controls/list_box.h"
#include "controls/month_button.h"
#include "controls/month_calendar.h"
#include "controls/panel_status_bar.h"
#include "controls/radio_button.h"
#include "engine/clock.h"
#include "engine/date_text.h"
#include "engine/day_prognosis.h"
#include "engine/mark_group.h"
#include "main_window/form1.h"
#include "services/application.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {
// The list row shown for a day outside the timeline.
constexpr int NoDayRow = 96;
} // namespace

void TForm1::KalenderMonthChange() {
    markShownMonth();
    markJournalDays();
    KalenderChange();
}

void TForm1::KalenderClick() {
    markShownMonth();
    HelpTopic = HelpTopicId::Calendar;
}

void TForm1::markShownMonth() {
    const MarkGroup group =
        MenstruationRB->isChecked() ? MarkGroup::Menstruation : MarkGroup::FertileDays;
    Kalender->setMarkedColor(QColor::fromRgb(markColour(group)));
    // Month and year both: the same month a year on has no prognosis.
    const QDate shown = Kalender->SelectedDate().date();
    for (int k = 1; k <= CycleTimeline::LastIndex; ++k) {
        const QDate date = m_timeline.DayDates[k];
        if (isInGroup(m_timeline.DayCodes[k], group) && date.month() == shown.month() &&
            date.year() == shown.year())
            Kalender->setDayMark(date.day(), true);
    }
}

void TForm1::unmarkShownMonth() {
    for (int day = 1; day <= Kalender->MonthDayCount(); ++day)
        Kalender->setDayMark(day, false);
}

void TForm1::MenstruationRBClick() {
    showMarks(MarkGroup::Menstruation);
}

void TForm1::FertileDaysRBClick() {
    showMarks(MarkGroup::FertileDays);
}

void TForm1::showMarks(MarkGroup group) {
    // The goal matters to the fertile days; with the menstruation days the set-date button
    // takes its place.
    const bool fertile = group == MarkGroup::FertileDays;
    GroupBox2->setEnabled(fertile);
    GroupBox2->setVisible(fertile);
    MDateSet->setVisible(!fertile);
    unmarkShownMonth();
    Kalender->setMarkedColor(QColor::fromRgb(markColour(group)));
    KalenderMonthChange();
}

void TForm1::refreshShownMonth() {
    TodayBtn->setText(MonthYearText(Kalender->SelectedDate().date()));
    if (FertileDaysRB->isChecked())
        FertileDaysRBClick();
    else
        MenstruationRBClick();
}

void TForm1::SpeedButton5Click() {
    Kalender->ShowNextMonth();
    Kalender->setDay(1);
    refreshShownMonth();
}

void TForm1::SpeedButton4Click() {
    Kalender->ShowPreviousMonth();
    Kalender->setDay(Kalender->MonthDayCount());
    refreshShownMonth();
}

void TForm1::TodayBtnClick() {
    Kalender->setSelectedDate(m_app.clock().today());
    refreshShownMonth();
}

void TForm1::KalenderChange() {
    HelpTopic = HelpTopicId::Calendar;
    const QDate day = Kalender->SelectedDate().date();
    const std::optional<int> row = m_timeline.rowOf(day);
    if (row) {
        ListBox1->selectRowFromCode(*row);
        StatusBar1->setPanelText(0, tr("Click to select a date"));
    } else {
        StatusBar1->setPanelText(0, tr("No data available for this date"));
        ListBox1->selectRowFromCode(NoDayRow);
    }
    const bool isToday = day == m_app.clock().todayDate();
    //: %1 is the date
    TodayLbl->setText(
        (isToday ? tr("Today:  %1") : tr("Selected day:  %1")).arg(shortDateText(day)));
    TodayLbl->adjustSize();
    RxGIFAnimator->setAnimate(false);

    const DayPrognosis prognosis =
        dayPrognosis(row ? std::optional(m_timeline.codeOfRow(*row)) : std::nullopt);
    RxGIFAnimator->setAnimate(prognosis.fertile);
    SRGradient1->setEndColor(QColor::fromRgb(prognosis.colour));
    colourMonthArrows();
    InfoLbl->setText(QString(prognosis.text).replace(u"\r\n"_s, u"\n"_s));
    InfoLbl->adjustSize();
}
