// Every path that writes the settings file, against every way the file system can
// refuse it: the user sees the error box, the file keeps every byte, and the window
// goes on showing what the file holds.
#include "controls/animated_picture.h"
#include "controls/gradient_background.h"
#include "controls/list_box.h"
#include "controls/month_calendar.h"
#include "controls/number_field.h"
#include "controls/panel_status_bar.h"
#include "controls/radio_button.h"
#include "main_window/form1.h"
#include "services/application.h"
#include "settings_dialog/settings_form.h"
#include "tests/faults/fault_scene.h"
#include "tests/support/program_test.h"

#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <unistd.h>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

using Box = ScriptedMessageBoxes::Box;

enum class WritePath {
    SetDate, // a double-click on a day, answered Yes
    Apply,   // a changed length applied in the settings dialog, then the dialog closed
    Quit,    // quitting after a goal click
};

const char* pathName(WritePath path) {
    switch (path) {
    case WritePath::SetDate:
        return "SetDate";
    case WritePath::Apply:
        return "Apply";
    case WritePath::Quit:
        return "Quit";
    }
    return "?";
}

struct FaultCase {
    Fault fault;
    WritePath path;
};

void PrintTo(const FaultCase& c, std::ostream* os) {
    *os << faultName(c.fault) << " against " << pathName(c.path);
}

std::vector<FaultCase> everyPathAgainst(std::initializer_list<Fault> faults) {
    std::vector<FaultCase> cases;
    for (const Fault fault : faults)
        for (const WritePath path : {WritePath::SetDate, WritePath::Apply, WritePath::Quit})
            cases.push_back({fault, path});
    return cases;
}

std::string caseName(const ::testing::TestParamInfo<FaultCase>& info) {
    return std::string(faultName(info.param.fault)) + "_" + pathName(info.param.path);
}

// Windows line endings, a comment, blank lines and a section of someone else's, so that
// a write which touches more than its key shows.
const QByteArray stored = "; Zindara\r\n"
                          "[LAST_MENSTRUATION]\r\nMDate=3/1/2010\r\n\r\n"
                          "[CYCLE]\r\nmenses=4\r\nperiod=30\r\nluteal_phase=13\r\n"
                          "[GOAL]\r\npregnant=true\r\n"
                          "[Notes]\r\nmood = 'fine'\r\n";

// Whether the stored file is still there once the fault is laid.
bool keepsStoredFile(Fault fault) {
    return fault == Fault::ReadOnlyFile || fault == Fault::ReadOnlyDirectoryWithFile ||
           fault == Fault::FullDisk || fault == Fault::FullDiskReadOnlyDirectory;
}

// All the main window shows and keeps that comes from the settings file.
struct WindowState {
    QDate mDate;
    int cycleLength = 0;
    int lutealLength = 0;
    int mensesLength = 0;
    bool goalConceive = false;
    bool conceiveChecked = false;
    bool avoidChecked = false;
    bool goalChanged = false;
    QStringList lines;
    int currentRow = -1;
    QString setDateTip;
    QDate shownDay;
    QList<int> marks;
    QString dateLabel;
    QString info;
    QColor gradient;
    bool flutters = false;
    QString status0;
    QString status1;
    int width = 0;
    bool listCollapsed = false;

    bool operator==(const WindowState&) const = default;
};

void PrintTo(const WindowState& s, std::ostream* os) {
    QStringList marks;
    for (int day : s.marks)
        marks.append(QString::number(day));
    *os << "{MDate " << s.mDate.toString(Qt::ISODate).toStdString() << ", lengths "
        << s.mensesLength << "/" << s.cycleLength << "/" << s.lutealLength << ", conceive "
        << s.goalConceive << " (buttons " << s.conceiveChecked << s.avoidChecked << ", changed "
        << s.goalChanged << "), " << s.lines.size() << " lines from \""
        << s.lines.value(0).toStdString() << "\" to \""
        << s.lines.value(s.lines.size() - 1).toStdString() << "\", row " << s.currentRow
        << ", tip \"" << s.setDateTip.toStdString() << "\", day "
        << s.shownDay.toString(Qt::ISODate).toStdString() << ", marks ["
        << marks.join(u',').toStdString() << "], \"" << s.dateLabel.toStdString() << "\" \""
        << s.info.toStdString() << "\" " << s.gradient.name().toStdString()
        << (s.flutters ? " fluttering" : "") << ", status \"" << s.status0.toStdString() << "\" \""
        << s.status1.toStdString() << "\", width " << s.width << ", collapsed " << s.listCollapsed
        << "}";
}

WindowState stateOf(const TForm1& window) {
    WindowState s;
    const CycleSettings& settings = window.settings();
    s.mDate = settings.MDate.date();
    s.cycleLength = settings.CycleLength;
    s.lutealLength = settings.LutealLength;
    s.mensesLength = settings.MensesLength;
    s.goalConceive = settings.GoalConceive;
    s.conceiveChecked = findControl<RadioButton>(window, "ConceiveRB").isChecked();
    s.avoidChecked = findControl<RadioButton>(window, "AvoidRB").isChecked();
    s.goalChanged = window.goalChanged();
    s.lines = findControl<ListBox>(window, "ListBox1").lines();
    s.currentRow = findControl<ListBox>(window, "ListBox1").currentRow();
    s.setDateTip = findControl<QPushButton>(window, "MDateSet").toolTip();
    const auto& calendar = findControl<MonthCalendar>(window, "Kalender");
    s.shownDay = calendar.SelectedDate().date();
    for (int day = 1; day <= calendar.MonthDayCount(); ++day)
        if (calendar.DayMark(day))
            s.marks.append(day);
    s.dateLabel = findControl<QLabel>(window, "TodayLbl").text();
    s.info = findControl<QLabel>(window, "InfoLbl").text();
    s.gradient = findControl<GradientBackground>(window, "SRGradient1").endColor();
    s.flutters = findControl<AnimatedPicture>(window, "RxGIFAnimator").animate();
    s.status0 = findControl<PanelStatusBar>(window, "StatusBar1").panelText(0);
    s.status1 = findControl<PanelStatusBar>(window, "StatusBar1").panelText(1);
    s.width = window.frameGeometry().width();
    s.listCollapsed = window.listCollapsed();
    return s;
}

} // namespace

// The test program on Monday 15 March 2010, in a scratch program directory that the
// case's fault is laid on.
class WriteFaultTest : public ProgramTest, public ::testing::WithParamInterface<FaultCase> {
protected:
    void SetUp() override {
        const Fault fault = GetParam().fault;
        if (needsPermissionBits(fault) && !permissionBitsBind())
            GTEST_SKIP() << "running as root, for whom permission bits refuse nothing; "
                            "fault_tests_unprivileged and fault_tests_full_disk run this "
                            "case with them";
        QString base;
        if (needsSmallFileSystem(fault)) {
            base = smallFileSystem();
            if (base.isEmpty())
                GTEST_SKIP() << "no small filesystem to fill (ZINDARA_FAULTS_SMALL_FS is not "
                                "set); fault_tests_full_disk mounts one and runs this case";
        }
        scene = std::make_unique<FaultScene>(fault, base);
        ASSERT_EQ(scene->setUpError().toStdString(), "");
        if (scene->canHoldSettingsFile())
            scene->writeSettings(stored);

        ASSERT_TRUE(TestProgram::start(sceneLayout())) << "the main window was not exposed";
        window = &mainWindow();
        dialog = &settingsDialog();
        ASSERT_TRUE(boxes.shown().isEmpty());
    }

    // The user's steps before the write that do not write yet.
    void prepare(WritePath path) {
        auto& avoid = findControl<RadioButton>(*window, "AvoidRB");
        if (path == WritePath::Quit)
            QTest::mouseClick(&avoid, Qt::LeftButton, {}, QPoint(5, avoid.height() / 2));
    }

    // Lays the fault and records what the disk and the window were just before the write.
    void arm() {
        const QString failure = scene->arm();
        ASSERT_EQ(failure.toStdString(), "") << "the fault did not take";
        diskBefore = scene->describe();
        windowBefore = stateOf(*window);
    }

    // The write path, by real input.
    void write(WritePath path) {
        switch (path) {
        case WritePath::SetDate: {
            boxes.answerNext(QMessageBox::Yes);
            auto& calendar = findControl<MonthCalendar>(*window, "Kalender");
            const QRect cell = calendar.dayRect(10);
            QTest::mouseClick(&calendar, Qt::LeftButton, {}, cell.center());
            QTest::mouseDClick(&calendar, Qt::LeftButton, {}, cell.center());
            break;
        }
        case WritePath::Apply:
            QTimer::singleShot(0, dialog, [this] {
                if (QTest::qWaitForWindowActive(dialog))
                    applyCycleLength(u"31"_s);
                else
                    ADD_FAILURE() << "the settings dialog did not become active";
                dialog->close();
            });
            QTest::mouseClick(&findControl<QPushButton>(*window, "SettingsBtn"), Qt::LeftButton);
            break;
        case WritePath::Quit:
            boxes.answerNext(QMessageBox::Ok);
            boxes.answerNext(QMessageBox::No);
            QTest::mouseClick(&findControl<QPushButton>(*window, "QuitBtn"), Qt::LeftButton);
            break;
        }
    }

    // Inside the shown dialog: types the cycle length and clicks Apply with the mouse.
    void applyCycleLength(const QString& days) {
        auto* field = dialog->findChild<NumberField*>(u"SpinEdit2"_s);
        auto* apply = dialog->findChild<QPushButton*>(u"ApplyBtn"_s);
        if (!field || !apply) {
            ADD_FAILURE() << "SpinEdit2 or ApplyBtn missing";
            return;
        }
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, days);
        QTest::mouseClick(apply, Qt::LeftButton);
        applyEnabledAfterClick = apply->isEnabled();
        windowWhileDialogOpen = stateOf(*window);
        diskWhileDialogOpen = scene->describe();
    }

    ProgramLayout sceneLayout() const {
        return ProgramLayout::portableIn(scene->programDirectory());
    }

    // What the program shows from the disk as it now stands, once started anew.
    WindowState freshProgramState() {
        window = nullptr;
        dialog = nullptr;
        EXPECT_TRUE(TestProgram::start(sceneLayout())) << "the main window was not exposed";
        return stateOf(mainWindow());
    }

    Box errorBox() const {
        return {u"Zindara"_s, u"Unable to write to "_s + scene->settingsPath() + u'.',
                QMessageBox::Critical, QMessageBox::Ok};
    }
    static Box setDateQuestion() {
        return {u"Set first day of menstrual cycle"_s,
                u"Are you sure to set the selected date as the new menstruation date?"_s,
                QMessageBox::Question, QMessageBox::Yes | QMessageBox::No};
    }
    static Box quitQuestion() {
        return {u"Zindara"_s, u"The goal could not be saved. Quit anyway?"_s, QMessageBox::Question,
                QMessageBox::Yes | QMessageBox::No};
    }

    std::unique_ptr<FaultScene> scene;
    TForm1* window = nullptr;
    TSettingsForm* dialog = nullptr;

    std::string diskBefore;
    WindowState windowBefore;
    bool applyEnabledAfterClick = false;
    WindowState windowWhileDialogOpen;
    std::string diskWhileDialogOpen;
};

class RefusedWrite : public WriteFaultTest {};

TEST_P(RefusedWrite, IsReportedAndLosesNothing) {
    const WritePath path = GetParam().path;
    prepare(path);
    arm();
    if (HasFatalFailure())
        return;
    boxes.clear();

    write(path);

    // The file, or its absence, exactly as it was, and no temporary file left behind.
    EXPECT_EQ(scene->describe(), diskBefore);
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->hasQuit());
    const WindowState after = stateOf(*window);
    // Without a file the program runs on its defaults: the last menstruation today.
    const char* firstLine = keepsStoredFile(GetParam().fault) ? "Mon 01 Mar last menstruation"
                                                              : "Mon 15 Mar last menstruation";
    switch (path) {
    case WritePath::SetDate:
        EXPECT_EQ(boxes.shown(), (QList<Box>{setDateQuestion(), errorBox()}));
        EXPECT_EQ(after.lines.value(0).toStdString(), firstLine);
        break;
    case WritePath::Apply:
        EXPECT_EQ(boxes.shown(), QList<Box>{errorBox()});
        EXPECT_TRUE(applyEnabledAfterClick);
        EXPECT_EQ(diskWhileDialogOpen, diskBefore);
        EXPECT_EQ(windowWhileDialogOpen, windowBefore);
        EXPECT_EQ(after.lines.value(0).toStdString(), firstLine);
        break;
    case WritePath::Quit:
        EXPECT_EQ(boxes.shown(), (QList<Box>{errorBox(), quitQuestion()}));
        // Still the unsaved goal, so the next quit tries again.
        EXPECT_EQ(after, windowBefore);
        EXPECT_TRUE(window->goalChanged());
        EXPECT_FALSE(window->settings().GoalConceive);
        return;
    }
    // The reload after the set date, or after the changed dialog closed, brought memory
    // back to what the file holds, as a program started on it now shows it.
    EXPECT_EQ(after, freshProgramState());
}

INSTANTIATE_TEST_SUITE_P(Faults, RefusedWrite,
                         ::testing::ValuesIn(everyPathAgainst(
                             {Fault::ReadOnlyFile, Fault::ReadOnlyDirectoryWithFile,
                              Fault::ReadOnlyDirectoryWithoutFile, Fault::DirectoryInPlace,
                              Fault::FifoInPlace, Fault::LinkToDevice, Fault::ParentIsRegularFile,
                              Fault::FullDisk, Fault::FullDiskReadOnlyDirectory})),
                         caseName);

// The file was changed behind the program's back to a length it cannot read, and then
// refused the new date: the user learns of both failures, the write's first.
class RefusedWriteAndUnreadableReload : public WriteFaultTest {};

TEST_P(RefusedWriteAndUnreadableReload, ShowsBothErrorsTheWritesFirst) {
    QByteArray unreadable = stored;
    unreadable.replace("period=30", "period=3O");
    scene->writeSettings(unreadable);
    arm();
    if (HasFatalFailure())
        return;
    boxes.clear();

    write(WritePath::SetDate);

    EXPECT_EQ(boxes.shown(), (QList<Box>{setDateQuestion(),
                                         errorBox(),
                                         {u"Zindara"_s, u"'3O' is not a valid integer value."_s,
                                          QMessageBox::Critical, QMessageBox::Ok}}));
    EXPECT_EQ(scene->describe(), diskBefore);
}

INSTANTIATE_TEST_SUITE_P(Faults, RefusedWriteAndUnreadableReload,
                         ::testing::Values(FaultCase{Fault::ReadOnlyFile, WritePath::SetDate},
                                           FaultCase{Fault::FullDisk, WritePath::SetDate}),
                         caseName);
