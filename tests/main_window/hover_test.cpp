#include "controls/gradient_background.h"
#include "controls/list_box.h"
#include "controls/panel_status_bar.h"
#include "controls/radio_button.h"
#include "main_window_fixture.h"

#include <QLabel>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

struct Hover {
    const char* control;
    int panel;
    const char* text;

    friend void PrintTo(const Hover& h, std::ostream* os) { *os << h.control; }
};

// Moves the mouse across a control, as a user would.
void moveOver(QWidget* widget) {
    QTest::mouseMove(widget, QPoint(2, 2));
    QTest::mouseMove(widget, QPoint(widget->width() / 2, widget->height() / 2));
}

} // namespace

class HoverTest : public MainWindowTest, public ::testing::WithParamInterface<Hover> {};

TEST_P(HoverTest, WritesItsTextIntoItsPanel) {
    TForm1& window = start();
    window.ListBtnClick(); // the list side is in view
    const Hover& hover = GetParam();
    const int otherPanel = 1 - hover.panel;
    statusBar().setPanelText(otherPanel, u"other"_s);
    auto* control = window.findChild<QWidget*>(QString::fromLatin1(hover.control));
    ASSERT_NE(control, nullptr);
    if (auto* list = qobject_cast<ListBox*>(control))
        control = list->viewport();

    moveOver(control);

    EXPECT_EQ(statusBar().panelText(hover.panel), QString::fromUtf8(hover.text));
    EXPECT_EQ(statusBar().panelText(otherPanel), u"other");
}

INSTANTIATE_TEST_SUITE_P(
    MainWindow, HoverTest,
    ::testing::Values(Hover{"SettingsBtn", 0, "Change your settings for your cycle"},
                      Hover{"ListBtn", 0, "Close the listview (panel 2)"},
                      Hover{"SpeedButton5", 0, "Go to the next month"},
                      Hover{"SpeedButton4", 0, "Go to the previous month."},
                      Hover{"TodayBtn", 0, "Selected month. Click to select present month"},
                      Hover{"Kalender", 0, "Calendar view. Click to select a date."},
                      Hover{"GroupBox1", 0, "Display modes: menstruation or fertile days"},
                      Hover{"GroupBox2", 0, "Select your goal: to conceive or avoid pregnancy"},
                      Hover{"HelpBtn", 0, "More help on the subject"},
                      Hover{"AboutBtn", 0, "Information about this program."},
                      Hover{"QuitBtn", 0, "Quit program ..."},
                      Hover{"RxGIFAnimator", 0, "Zindara flutters when you are fertile. Click me."},
                      Hover{"SRLabel1", 0, "Click me for a quickstart."},
                      Hover{"SRGradient1", 0, "Move the mouse above components for help"},
                      Hover{"CloseListBtn", 1, "Close the listview (panel above)."},
                      Hover{"ListBox1", 1, "Select a date above to display prognosis."},
                      Hover{"BitBtn4", 1, "Print the list above."},
                      Hover{"ExportBtn", 1, "Export the prognosis or the journal to a file."},

                      Hover{"HistoryBtn", 1, "Your past periods, cycle lengths and their chart."}),
    [](const auto& info) { return std::string(info.param.control); });

TEST_F(MainWindowTest, ListButtonHoverFollowsThePanelState) {
    start();
    moveOver(&button("ListBtn"));
    EXPECT_EQ(statusBar().panelText(0), u"Open a listview of uncoming cycles");
}

TEST_F(MainWindowTest, LabelsAndRadioButtonsKeepTheBackgroundText) {
    start();
    moveOver(&mainControl<GradientBackground>("SRGradient1"));
    ASSERT_EQ(statusBar().panelText(0), u"Move the mouse above components for help");
    statusBar().setPanelText(0, u"kept"_s);

    for (QWidget* quiet :
         std::initializer_list<QWidget*>{&mainControl<QLabel>("TodayLbl"),
                                         &mainControl<QLabel>("InfoLbl"), &radio("ConceiveRB")})
        moveOver(quiet);

    EXPECT_EQ(statusBar().panelText(0), u"kept");
}

TEST_F(MainWindowTest, ThePanelsLieSideBySideFromTheWindowsLeftEdge) {
    TForm1& window = start();
    window.ListBtnClick();
    const QList<QLabel*> panels = statusBar().findChildren<QLabel*>();
    ASSERT_EQ(panels.size(), 2);
    const struct {
        int left;
        int width;
    } expected[] = {{0, 270}, {270, 250}};
    for (int panel = 0; panel < 2; ++panel) {
        const QRect place(panels.at(panel)->mapTo(&window, QPoint()), panels.at(panel)->size());
        EXPECT_EQ(place.left(), expected[panel].left) << "panel " << panel;
        EXPECT_EQ(place.width(), expected[panel].width) << "panel " << panel;
        EXPECT_TRUE(statusBar().geometry().contains(place)) << "panel " << panel;
    }
}
