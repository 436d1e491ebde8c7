// The window explains itself in the status bar while the mouse moves over it.
#include "controls/animated_picture.h"
#include "controls/gradient_background.h"
#include "controls/list_box.h"
#include "controls/month_button.h"
#include "controls/month_calendar.h"
#include "controls/mouse_hook.h"
#include "controls/panel_status_bar.h"
#include "controls/shadow_label.h"
#include "main_window/form1.h"
#include "services/application.h"

#include <QGroupBox>
#include <QPushButton>
#include <QToolButton>

namespace {
constexpr int CalendarSide = 0;
constexpr int ListSide = 1;
} // namespace

void TForm1::connectHoverTexts() {
    struct HoverText {
        QWidget* control;
        int panel;
        QString text;
    };
    const HoverText texts[] = {
        {SettingsBtn, CalendarSide, u"Change your settings for your cycle"_qs},
        {SpeedButton5, CalendarSide, u"Go to the next month"_qs},
        {SpeedButton4, CalendarSide, u"Go to the previous month."_qs},
        {TodayBtn, CalendarSide, u"Selected month. Click to select present month"_qs},
        {GroupBox1, CalendarSide, u"Display modes: menstruation or fertile days"_qs},
        {GroupBox2, CalendarSide, u"Select your goal: to conceive or avoid pregnancy"_qs},
        {HelpBtn, CalendarSide, u"More help on the subject"_qs},
        {AboutBtn, CalendarSide, u"Information about this program."_qs},
        {QuitBtn, CalendarSide, u"Quit program ..."_qs},
        {RxGIFAnimator, CalendarSide, u"Zindara flutters when you are fertile. Click me."_qs},
        {SRLabel1, CalendarSide, u"Click me for a quickstart."_qs},
        {SRGradient1, CalendarSide, u"Move the mouse above components for help"_qs},
        {CloseListBtn, ListSide, u"Close the listview (panel above)."_qs},
        {ListBox1->viewport(), ListSide, u"Select a date above to display prognosis."_qs},
        {BitBtn4, ListSide, u"Print the list above."_qs},
    };
    const ErrorGuard& guard = m_app.guard();
    for (const HoverText& hover : texts) {
        MouseHook::onMove(hover.control, guard,
                          [this, hover] { StatusBar1->setPanelText(hover.panel, hover.text); });
    }
    MouseHook::onMove(ListBtn, guard, [this] { ListBtnMouseMove(); });
    Kalender->OnMouseMove = [this] { KalenderMouseMove(); };
}

void TForm1::ListBtnMouseMove() {
    StatusBar1->setPanelText(CalendarSide, ListCollapsed ? u"Open a listview of uncoming cycles"_qs
                                                         : u"Close the listview (panel 2)"_qs);
}

void TForm1::KalenderMouseMove() {
    StatusBar1->setPanelText(CalendarSide, u"Calendar view. Click to select a date."_qs);
}
