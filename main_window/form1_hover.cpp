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
const QString KalenderHoverText = u"Calendar view. Click to select a date."_s;
const QString JournalHoverText = u"Open the journal of this day."_s;
} // namespace

void TForm1::connectHoverTexts() {
    struct Hover {
        QWidget* control;
        int panel;
        QString text;
    };
    const Hover texts[] = {
        {SettingsBtn, CalendarSide, u"Change your settings for your cycle"_s},
        {SpeedButton5, CalendarSide, u"Go to the next month"_s},
        {SpeedButton4, CalendarSide, u"Go to the previous month."_s},
        {TodayBtn, CalendarSide, u"Selected month. Click to select present month"_s},
        {GroupBox1, CalendarSide, u"Display modes: menstruation or fertile days"_s},
        {GroupBox2, CalendarSide, u"Select your goal: to conceive or avoid pregnancy"_s},
        {HelpBtn, CalendarSide, u"More help on the subject"_s},
        {AboutBtn, CalendarSide, u"Information about this program."_s},
        {QuitBtn, CalendarSide, u"Quit program ..."_s},
        {RxGIFAnimator, CalendarSide, u"Zindara flutters when you are fertile. Click me."_s},
        {SRLabel1, CalendarSide, u"Click me for a quickstart."_s},
        {SRGradient1, CalendarSide, u"Move the mouse above components for help"_s},
        {CloseListBtn, ListSide, u"Close the listview (panel above)."_s},
        {ListBox1->viewport(), ListSide, u"Select a date above to display prognosis."_s},
        {BitBtn4, ListSide, u"Print the list above."_s},
        {ExportBtn, ListSide, u"Export the prognosis or the journal to a file."_s},
        {HistoryBtn, ListSide, u"Your past periods, their cycle lengths and a chart of them."_s},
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
    Kalender->setAccessibleDescription(KalenderHoverText);
    Kalender->OnMouseMove = [this] { KalenderMouseMove(); };
}

QString TForm1::listButtonHoverText() const {
    return ListCollapsed ? u"Open a listview of uncoming cycles"_s
                         : u"Close the listview (panel 2)"_s;
}

void TForm1::ListBtnMouseMove() {
    StatusBar1->setPanelText(CalendarSide, listButtonHoverText());
}

void TForm1::KalenderMouseMove() {
    StatusBar1->setPanelText(CalendarSide, KalenderHoverText);
}

void TForm1::JournalActionHover() {
    StatusBar1->setPanelText(CalendarSide, JournalHoverText);
}
