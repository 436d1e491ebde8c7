// The window explains itself in the status bar while the mouse moves over it, and says the
// same to screen readers as each control's description.
#include "controls/animated_picture.h"
#include "controls/gradient_background.h"
#include "controls/hover_text.h"
#include "controls/list_box.h"
#include "controls/month_button.h"
#include "controls/month_calendar.h"
#include "controls/panel_status_bar.h"
#include "controls/shadow_label.h"
#include "main_window/form1.h"
#include "services/application.h"

#include <QGroupBox>
#include <QPushButton>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {
constexpr int CalendarSide = 0;
constexpr int ListSide = 1;
QString kalenderHoverText() {
    return TForm1::tr("Calendar view. Click to select a date.");
}
QString journalHoverText() {
    return TForm1::tr("Open the journal of this day.");
}
} // namespace

void TForm1::connectHoverTexts() {
    struct Hover {
        QWidget* control;
        int panel;
        QString text;
    };
    const Hover texts[] = {
        {SettingsBtn, CalendarSide, tr("Change your settings for your cycle")},
        {SpeedButton5, CalendarSide, tr("Go to the next month")},
        {SpeedButton4, CalendarSide, tr("Go to the previous month.")},
        {TodayBtn, CalendarSide, tr("Selected month. Click to select present month")},
        {GroupBox1, CalendarSide, tr("Display modes: menstruation or fertile days")},
        {GroupBox2, CalendarSide, tr("Select your goal: to conceive or avoid pregnancy")},
        {HelpBtn, CalendarSide, tr("More help on the subject")},
        {AboutBtn, CalendarSide, tr("Information about this program.")},
        {QuitBtn, CalendarSide, tr("Quit program ...")},
        {RxGIFAnimator, CalendarSide, tr("Zindara flutters when you are fertile. Click me.")},
        {SRLabel1, CalendarSide, tr("Click me for a quickstart.")},
        {SRGradient1, CalendarSide, tr("Move the mouse above components for help")},
        {CloseListBtn, ListSide, tr("Close the listview (panel above).")},
        {ListBox1->viewport(), ListSide, tr("Select a date above to display prognosis.")},
        {BitBtn4, ListSide, tr("Print the list above.")},
        {ExportBtn, ListSide, tr("Export the prognosis or the journal to a file.")},
        {HistoryBtn, ListSide, tr("Your past periods, cycle lengths and their chart.")},
    };
    const ErrorGuard& guard = m_app.guard();
    for (const Hover& hover : texts) {
        HoverText::explain(hover.control, guard, hover.text, [this, hover](const QString& text) {
            StatusBar1->setPanelText(hover.panel, text);
        });
    }
    HoverText::explain(
        ListBtn, guard, [this] { return listButtonHoverText(); },
        [this](const QString&) { ListBtnMouseMove(); });
    Kalender->setAccessibleDescription(kalenderHoverText());
    Kalender->OnMouseMove = [this] { KalenderMouseMove(); };
}

QString TForm1::listButtonHoverText() const {
    return ListCollapsed ? tr("Open a listview of uncoming cycles")
                         : tr("Close the listview (panel 2)");
}

void TForm1::ListBtnMouseMove() {
    StatusBar1->setPanelText(CalendarSide, listButtonHoverText());
}

void TForm1::KalenderMouseMove() {
    StatusBar1->setPanelText(CalendarSide, kalenderHoverText());
}

void TForm1::JournalActionHover() {
    StatusBar1->setPanelText(CalendarSide, journalHoverText());
}
