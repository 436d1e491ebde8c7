#include "controls/list_box.h"
#include "controls/month_button.h"
#include "controls/panel_status_bar.h"
#include "main_window_fixture.h"
#include "services/text_printer_output.h"
#include "tests/controls/focus_frame_probe.h"
#include "tests/support/palettes.h"

#include <QApplication>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

const QByteArray marchFirst = "[LAST_MENSTRUATION]\nMDate=3/1/2010\n";

// Records what is printed; can fail at a chosen line.
class RecordingPrinter final : public TextPrinterOutput {
public:
    struct Log {
        QStringList lines;
        bool opened = false;
        bool closed = false;
    };
    RecordingPrinter(Log& log, int failAtLine)
        : m_log(log)
        , m_failAtLine(failAtLine) {}

    void open() override { m_log.opened = true; }
    void writeLine(const QString& line) override {
        if (m_log.lines.size() == m_failAtLine)
            throw PrinterIoError(u"disk full"_s);
        m_log.lines.append(line);
    }
    void close() override { m_log.closed = true; }

private:
    Log& m_log;
    int m_failAtLine;
};

} // namespace

TEST_F(MainWindowTest, ListButtonTogglesThePanel) {
    TForm1& window = start();
    struct Step {
        const char* caption;
        int width;
        HelpTopicId helpTopic;
        bool collapsed;
    };
    const Step steps[] = {{"Close &List ", TForm1::WideWidth, HelpTopicId::PrognosisList, false},
                          {"Open &List ", TForm1::NarrowWidth, HelpTopicId::Calendar, true},
                          {"Close &List ", TForm1::WideWidth, HelpTopicId::PrognosisList, false}};
    for (const Step& step : steps) {
        QTest::mouseClick(&button("ListBtn"), Qt::LeftButton);
        EXPECT_EQ(button("ListBtn").text(), QString::fromUtf8(step.caption));
        EXPECT_EQ(window.frameGeometry().width(), step.width);
        EXPECT_EQ(window.helpTopic(), step.helpTopic);
        EXPECT_EQ(window.listCollapsed(), step.collapsed);
    }

    QTest::mouseClick(&button("CloseListBtn"), Qt::LeftButton);
    EXPECT_EQ(button("ListBtn").text(), u"Open &List ");
    EXPECT_EQ(window.frameGeometry().width(), TForm1::NarrowWidth);
    EXPECT_EQ(window.helpTopic(), HelpTopicId::Calendar);
    EXPECT_TRUE(window.listCollapsed());
}

// The buttons in the list panel's free strip: in the wide window each shows whole and
// covers no other control; in the narrow one each lies outside, with the list.
struct StripButton {
    const char* name;
    const char* caption;
    QRect place;

    friend void PrintTo(const StripButton& s, std::ostream* os) { *os << s.name; }
};

class StripButtonTest : public MainWindowTest, public ::testing::WithParamInterface<StripButton> {};

TEST_P(StripButtonTest, FitsTheListPanelOverNothingElse) {
    const StripButton& c = GetParam();
    TForm1& window = start();
    const QPushButton& stripButton = button(c.name);
    EXPECT_EQ(stripButton.text(), QString::fromUtf8(c.caption));
    EXPECT_FALSE(stripButton.toolTip().isEmpty());
    EXPECT_EQ(stripButton.geometry(), c.place);
    for (const bool wide : {true, false}) {
        SCOPED_TRACE(wide ? "wide" : "narrow");
        if (window.listCollapsed() == wide)
            window.ListBtnClick();
        const QRect shown = window.rect();
        const QRect place = stripButton.geometry();
        EXPECT_EQ(shown.contains(place), wide);
        EXPECT_EQ(shown.intersects(place), wide);
        for (const QObject* child : window.children()) {
            const auto* other = qobject_cast<const QWidget*>(child);
            // The background lies under every control.
            if (!other || other == &stripButton || other->objectName() == u"SRGradient1" ||
                other->isHidden())
                continue;
            EXPECT_FALSE(place.intersects(other->geometry())) << other->objectName().toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    ListPanel, StripButtonTest,
    ::testing::Values(StripButton{"ExportBtn", "&Export...", {288, 1, 105, 22}},
                      StripButton{"HistoryBtn", "Histor&y...", {408, 1, 105, 22}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainWindowTest, AfterCloseListTheKeyboardIsOnOpenList) {
    for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return}) {
        SCOPED_TRACE(key);
        TForm1& window = start();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        window.ListBtnClick();
        button("CloseListBtn").setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(button("CloseListBtn").hasFocus());

        QTest::keyClick(&button("CloseListBtn"), key);

        EXPECT_TRUE(window.listCollapsed());
        EXPECT_EQ(QApplication::focusWidget(), &button("ListBtn"));
        EXPECT_FALSE(button("CloseListBtn").isVisible());
    }
}

TEST_F(MainWindowTest, EnterInTheListTogglesThePanel) {
    TForm1& window = start();
    window.ListBtnClick();
    listBox().setFocus();

    QTest::keyClick(&listBox(), Qt::Key_Return);

    EXPECT_TRUE(window.listCollapsed());
    EXPECT_EQ(window.frameGeometry().width(), TForm1::NarrowWidth);
}

TEST_F(MainWindowTest, EnterClicksTheFocusedButtonElseTheListButton) {
    const struct {
        const char* focus;
        const char* month; // shown after Enter; the calendar starts on April
        bool listToggled;
        bool listOpen = false; // the list's controls take the focus only while it is open
    } cases[] = {
        {"TodayBtn", "March, 2010", false},   {"SpeedButton4", "March, 2010", false},
        {"SpeedButton5", "May, 2010", false}, {"Kalender", "April, 2010", true},
        {"ConceiveRB", "April, 2010", true},  {"ListBox1", "April, 2010", true, true},
    };
    for (const auto& c : cases) {
        TForm1& window = start();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        window.SpeedButton5Click();
        ASSERT_EQ(mainControl<MonthButton>("TodayBtn").text(), u"April, 2010");
        if (c.listOpen)
            window.ListBtnClick();
        auto* focus = window.findChild<QWidget*>(QString::fromLatin1(c.focus));
        ASSERT_NE(focus, nullptr) << c.focus;
        focus->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(focus->hasFocus()) << c.focus;

        QTest::keyClick(focus, Qt::Key_Return);

        EXPECT_EQ(mainControl<MonthButton>("TodayBtn").text().toStdString(), c.month) << c.focus;
        EXPECT_EQ(window.listCollapsed(), c.listOpen == c.listToggled) << c.focus;
    }
}

TEST_F(MainWindowTest, ClickingALineInAnotherMonthMovesTheCalendar) {
    writeSettings(marchFirst);
    TForm1& window = start();
    window.ListBtnClick();
    ListBox& list = listBox();
    // Row 40 is Saturday 10 April, a fertile day.
    list.scrollToItem(list.item(40));

    QTest::mouseClick(list.viewport(), Qt::LeftButton, {},
                      list.visualItemRect(list.item(40)).center());

    EXPECT_EQ(calendar().SelectedDate().date(), QDate(2010, 4, 10));
    EXPECT_EQ(mainControl<MonthButton>("TodayBtn").text(), u"April, 2010");
    EXPECT_EQ(markedDays(), (QList<int>{8, 9, 10, 11, 12, 13}));
    EXPECT_EQ(window.helpTopic(), HelpTopicId::Calendar);
    EXPECT_EQ(statusBar().panelText(1), u"Click to select a date");
    EXPECT_EQ(list.currentRow(), 40);
}

TEST_F(MainWindowTest, ClickingTheLineOfTheSelectedDayKeepsTopicThree) {
    writeSettings(marchFirst);
    TForm1& window = start();
    window.ListBtnClick();
    ListBox& list = listBox();
    ASSERT_EQ(list.currentRow(), 14); // today, 15 March

    QTest::mouseClick(list.viewport(), Qt::LeftButton, {},
                      list.visualItemRect(list.item(14)).center());

    EXPECT_EQ(window.helpTopic(), HelpTopicId::ListLine);
    EXPECT_EQ(calendar().SelectedDate().date(), today());
}

TEST_F(MainWindowTest, ArrowKeysInTheListMoveTheCalendarDayByDay) {
    writeSettings(marchFirst);
    TForm1& window = start();
    window.ListBtnClick();
    listBox().setFocus();

    QTest::keyClick(&listBox(), Qt::Key_Down);
    EXPECT_EQ(calendar().SelectedDate().date(), QDate(2010, 3, 16));
    QTest::keyClick(&listBox(), Qt::Key_Up);
    QTest::keyClick(&listBox(), Qt::Key_Up);
    EXPECT_EQ(calendar().SelectedDate().date(), QDate(2010, 3, 14));
    EXPECT_EQ(listBox().currentRow(), 13);
}

// Tab from the calendar lands on the list: its frame shows the focus, on light and dark
// desktops, and the line of the calendar's day stays the selected and current one.
TEST_F(MainWindowTest, TheListShowsWhenTabBringsTheFocus) {
    for (const NamedPalette& named : lightAndDarkPalettes()) {
        SCOPED_TRACE(named.name);
        const DesktopPalette desktop(named.palette);
        writeSettings(marchFirst);
        TForm1& window = start();
        window.ListBtnClick();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        ListBox& list = listBox();
        calendar().setFocus(Qt::TabFocusReason);
        const QImage unfocused = list.grab().toImage();

        ASSERT_TRUE(tabTo(list));

        expectFocusFrame(list, unfocused, list.grab().toImage());
        EXPECT_EQ(list.selectedRow(), 14); // today, 15 March
        EXPECT_EQ(list.currentRow(), list.selectedRow());
        EXPECT_EQ(calendar().SelectedDate().date(), today());
    }
}

TEST_F(MainWindowTest, SelectingARowFromCodeRunsNoListHandler) {
    TForm1& window = start();
    statusBar().setPanelText(1, u"untouched"_s);

    calendar().setSelectedDate(DateValue::fromDate(today().addDays(3)));

    EXPECT_EQ(statusBar().panelText(1), u"untouched");
    EXPECT_EQ(window.helpTopic(), HelpTopicId::Calendar);
}

TEST_F(MainWindowTest, PrintsFourBlankLinesThenTheIndentedList) {
    writeSettings(marchFirst);
    TForm1& window = start();
    const QString pdf = directory.filePath(u"list.pdf"_s);
    window.setPrinterFactory([pdf] { return std::make_unique<DefaultPrinterOutput>(pdf); });
    boxes.clear();
    boxes.answerNext(QMessageBox::Ok);

    window.BitBtn4Click();

    EXPECT_EQ(boxes.shown(),
              (QList<ScriptedMessageBoxes::Box>{{u"Print listbox. Prepare printer."_s,
                                                 u"You are about to print the list. Continue?..."_s,
                                                 QMessageBox::Information,
                                                 QMessageBox::Ok | QMessageBox::Cancel}}));
    const QString text = pdfText(pdf);
    const QStringList printed = text.split(u'\n');
    const QStringList lines = listBox().lines();
    ASSERT_EQ(lines.size(), 97);
    // Text lines in print order; a form feed starts each new page.
    QStringList textLines;
    for (const QString& line : printed)
        if (const QString trimmed = QString(line).remove(u'\f').trimmed(); !trimmed.isEmpty())
            textLines.append(trimmed);
    EXPECT_EQ(textLines.size(), 97) << text.toStdString();
    EXPECT_EQ(textLines.first(), lines.first());
    EXPECT_EQ(textLines.last(), lines.last());
    EXPECT_EQ(text.count(u'\f'), 2) << "two pages, each ended by a form feed";

    // Where the same output puts a line's start at the top left of the page, and where
    // four blanks move it.
    const QString reference = directory.filePath(u"reference.pdf"_s);
    DefaultPrinterOutput output(reference);
    output.open();
    output.writeLine(u"Mon"_s);
    output.writeLine(u"    Mon"_s);
    output.close();
    const QList<PdfWord> starts = pdfWords(reference);
    ASSERT_EQ(starts.size(), 2);
    const double rowPitch = starts[1].top - starts[0].top;
    const double indented = starts[1].left;
    ASSERT_GT(rowPitch, 0);
    ASSERT_GT(indented, starts[0].left);

    // Every printed line starts four blanks in; the first stands four rows down, below
    // the four blank lines, and the others follow it row by row.
    QList<PdfWord> lineStarts;
    for (const PdfWord& word : pdfWords(pdf))
        if (lineStarts.isEmpty() || word.top != lineStarts.last().top)
            lineStarts.append(word);
    ASSERT_EQ(lineStarts.size(), 97);
    EXPECT_NEAR(lineStarts[0].top, starts[0].top + 4 * rowPitch, 0.01);
    for (int line = 0; line < lineStarts.size(); ++line) {
        EXPECT_NEAR(lineStarts[line].left, indented, 0.01) << "line " << line;
        if (line > 0 && lineStarts[line].page == lineStarts[line - 1].page) {
            EXPECT_NEAR(lineStarts[line].top - lineStarts[line - 1].top, rowPitch, 0.01)
                << "line " << line;
        }
    }
    EXPECT_EQ(lineStarts.last().page, 2);
}

TEST_F(MainWindowTest, PrintWritesBlanksAndIndentsEveryLine) {
    writeSettings(marchFirst);
    TForm1& window = start();
    RecordingPrinter::Log log;
    window.setPrinterFactory([&log] { return std::make_unique<RecordingPrinter>(log, -1); });

    window.PrintList(listBox().lines());

    ASSERT_EQ(log.lines.size(), 101);
    EXPECT_EQ(log.lines.mid(0, 4), QStringList(4, QString()));
    EXPECT_EQ(log.lines.at(4), u"    Mon 01 Mar last menstruation");
    EXPECT_EQ(log.lines.at(100), u"    Sat 05 Jun fertile day (girl)");
    EXPECT_TRUE(log.closed);
}

TEST_F(MainWindowTest, CancelPrintsNothing) {
    TForm1& window = start();
    RecordingPrinter::Log log;
    window.setPrinterFactory([&log] { return std::make_unique<RecordingPrinter>(log, -1); });
    boxes.answerNext(QMessageBox::Cancel);

    window.BitBtn4Click();

    EXPECT_FALSE(log.opened);
}

TEST_F(MainWindowTest, FailingPrinterClosesTheJobAndSaysSo) {
    TForm1& window = start();
    RecordingPrinter::Log log;
    window.setPrinterFactory([&log] { return std::make_unique<RecordingPrinter>(log, 10); });
    boxes.clear();

    window.PrintList(listBox().lines());

    EXPECT_EQ(log.lines.size(), 10);
    EXPECT_TRUE(log.closed);
    EXPECT_EQ(boxes.shown(),
              (QList<ScriptedMessageBoxes::Box>{{u"Error"_s, u"Error Printing text."_s,
                                                 QMessageBox::Critical, QMessageBox::Ok}}));
}

TEST_F(MainWindowTest, EveryWayOfChoosingALineMovesTheCalendar) {
    writeSettings(marchFirst);
    TForm1& window = start();
    window.ListBtnClick();
    ListBox& list = listBox();
    QWidget* viewport = list.viewport();
    const auto centre = [&](int row) { return list.visualItemRect(list.item(row)).center(); };

    // Dragging with the button held ends on the line where it is released.
    QTest::mousePress(viewport, Qt::LeftButton, {}, centre(5));
    QTest::mouseMove(viewport, centre(9));
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, centre(9));
    EXPECT_EQ(list.currentRow(), 9);
    EXPECT_EQ(calendar().SelectedDate().date(), QDate(2010, 3, 10));

    // Other presses and Control+Space keep the line.
    QTest::mouseClick(viewport, Qt::RightButton, {}, centre(3));
    list.setFocus();
    QTest::keyClick(&list, Qt::Key_Space, Qt::ControlModifier);
    EXPECT_EQ(list.selectedItems(), QList<QListWidgetItem*>{list.item(9)});
    EXPECT_EQ(calendar().SelectedDate().date(), QDate(2010, 3, 10));
}
