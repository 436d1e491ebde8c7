// A long run of random user input on the shown windows, checking after every action
// that the windows still agree with the timeline, the settings file and each other.
//
// The run has a fixed seed and a fixed clock, so every run takes the same steps.
// ZINDARA_SOAK_ACTIONS=10000 runs the long soak; without it the short run of
// DefaultActions is made, which CI runs. ZINDARA_SOAK_TRACE=1 prints every step as it
// starts and, with its details, as it ends, for a failure that ends the process
// before gtest can name the step.
#include "controls/list_box.h"
#include "engine/settings_file.h"
#include "history/history_texts.h"
#include "tests/soak/soak_checks.h"
#include "tests/soak/soak_fixture.h"
#include "tests/support/settings_load.h"

#include <cstdio>
#include <QDir>
#include <QElapsedTimer>

using namespace Qt::StringLiterals;

namespace {

constexpr int DefaultActions = 1000;
// Steps shown when a check fails.
constexpr std::size_t RecentSteps = 25;

int actionCount() {
    bool ok = false;
    const int count = qEnvironmentVariableIntValue("ZINDARA_SOAK_ACTIONS", &ok);
    return ok && count > 0 ? count : DefaultActions;
}

// Lines by hand that every write must keep, with the file's own line endings.
const QByteArray StartingFile = "; kept by hand\r\n"
                                "[LAST_MENSTRUATION]\r\n"
                                "MDate=3/1/2010\r\n"
                                "[NOTES]\r\n"
                                "mood=fine\r\n";

} // namespace

GuiSoak::Before GuiSoak::snapshot() const {
    return {directory.read(u"Zindara.INI"_s),
            form->goalChanged(),
            form->settings().GoalConceive,
            boxes.shown().size(),
            jobs.size(),
            printsAnsweredOk,
            listBox().lines()};
}

void GuiSoak::expectBoxesAndPrints(const Before& before) {
    int printErrors = 0;
    for (qsizetype index = before.boxes; index < boxes.shown().size(); ++index) {
        const ScriptedMessageBoxes::Box& box = boxes.shown()[index];
        ++counts.boxes;
        if (box == ScriptedMessageBoxes::Box{SetDateTitle, SetDateQuestion, QMessageBox::Question,
                                             QMessageBox::Yes | QMessageBox::No})
            continue;
        // After a new first day, when the recorded cycles have drifted from the setting.
        if (box.title == cycleLengthQuestionTitle() && box.icon == QMessageBox::Question &&
            box.buttons == (QMessageBox::Yes | QMessageBox::No))
            continue;
        if (box == ScriptedMessageBoxes::Box{u"Zindara"_s, FutureDate, QMessageBox::NoIcon,
                                             QMessageBox::Ok})
            continue;
        if (box == ScriptedMessageBoxes::Box{PrintTitle, PrintQuestion, QMessageBox::Information,
                                             QMessageBox::Ok | QMessageBox::Cancel})
            continue;
        if (box == ScriptedMessageBoxes::Box{u"Error"_s, PrintError, QMessageBox::Critical,
                                             QMessageBox::Ok}) {
            ++printErrors;
            continue;
        }
        if (anyAnsweredBoxPasses && box.buttons != QMessageBox::NoButton)
            continue;
        ADD_FAILURE() << "unexpected box: " << ::testing::PrintToString(box);
    }

    QStringList printed{QString(), QString(), QString(), QString()};
    for (const QString& line : before.lines)
        printed.append(u"    "_s + line);
    int failedJobs = 0;
    for (std::size_t index = before.jobs; index < jobs.size(); ++index) {
        const PrintJob& job = jobs[index];
        ++counts.printed;
        if (job.failAt < 0 || job.failAt > printed.size() + 1) {
            EXPECT_FALSE(job.failed);
            EXPECT_TRUE(sameLines(job.lines, printed)) << "printed";
            EXPECT_EQ(job.closeCalls, 1);
            continue;
        }
        ++failedJobs;
        EXPECT_TRUE(job.failed);
        EXPECT_EQ(job.opened, job.failAt > 0);
        EXPECT_EQ(job.closeCalls, job.failAt > 0 ? 1 : 0);
        // The job keeps what was written before the failing line.
        const QStringList beforeFailure =
            job.failAt == 0 ? QStringList() : printed.first(qMin(job.failAt - 1, printed.size()));
        EXPECT_TRUE(sameLines(job.lines, beforeFailure)) << "printed before the failure";
    }
    EXPECT_EQ(jobs.size() - before.jobs,
              static_cast<std::size_t>(printsAnsweredOk - before.printsAnsweredOk))
        << "one print job for each OK in the print question";
    EXPECT_EQ(printErrors, failedJobs) << "one error box per failed print job";
}

void GuiSoak::expectQuitKeptTheFile(const Before& before) {
    EXPECT_FALSE(form->isVisible());
    if (!before.goalChanged) {
        EXPECT_EQ(directory.read(u"Zindara.INI"_s), before.file) << "quit wrote";
        return;
    }
    ++counts.goalsStored;
    CycleSettings stored;
    loadSettings(app().settingsFile(), stored);
    EXPECT_EQ(stored.GoalConceive, before.goalConceive) << "quit did not store the goal";
}

void GuiSoak::expectFileKeepsItsForm() {
    const QByteArray file = directory.read(u"Zindara.INI"_s);
    EXPECT_TRUE(file.startsWith("; kept by hand\r\n")) << file.toStdString();
    EXPECT_TRUE(file.contains("[NOTES]\r\nmood=fine\r\n")) << file.toStdString();
    EXPECT_EQ(file.count("\n"), file.count("\r\n")) << "line endings changed";
    EXPECT_EQ(
        QDir(directory.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
        QStringList{u"Zindara.INI"_s});
}

void GuiSoak::expectConsistent() {
    expectMarksMatchTimeline(*form);
    expectDayPanelMatchesSelectedDay(*form, clock);
    expectListMatchesTimeline(*form);
    expectControlsAgree(*form);
    expectSettingsFileMatches(*form, app().files().settingsFile, clock);
    expectFileKeepsItsForm();
}

void GuiSoak::afterAction(const Before& before) {
    // Let the windows paint and the dialogs' leftovers run.
    QCoreApplication::processEvents();
    expectBoxesAndPrints(before);
    anyAnsweredBoxPasses = false;
    if (setDateAnswered) {
        CycleSettings stored;
        loadSettings(app().settingsFile(), stored);
        EXPECT_EQ(iso(stored.MDate.date()), iso(*setDateAnswered)) << "Yes did not store";
        setDateAnswered.reset();
    }
    if (form->hasQuit()) {
        expectQuitKeptTheFile(before);
        ++counts.restarts;
        stop();
        start();
    }
    expectConsistent();
}

void GuiSoak::reportRecentSteps() const {
    std::fprintf(stderr, "Last steps before the failure:\n");
    for (const QString& line : recent)
        std::fprintf(stderr, "  %s\n", qPrintable(line));
}

const GuiSoak::Action& GuiSoak::chooseAction() {
    static const Action actions[] = {
        {"click anywhere", 12, &GuiSoak::clickAnywhere},
        {"click calendar cell", 14, &GuiSoak::clickCell},
        {"double-click day", 3, &GuiSoak::doubleClickDay},
        {"drag in calendar", 2, &GuiSoak::dragInCalendar},
        {"drag in list", 2, &GuiSoak::dragInList},
        {"keys during a press", 2, &GuiSoak::keysDuringPress},
        {"wheel", 2, &GuiSoak::wheel},
        {"calendar arrow keys", 12, &GuiSoak::calendarKey},
        {"key on focus", 8, &GuiSoak::focusedKey},
        {"click list line", 7, &GuiSoak::clickListLine},
        {"list key", 6, &GuiSoak::listKey},
        {"display mode", 5, &GuiSoak::switchMode},
        {"goal", 4, &GuiSoak::switchGoal},
        {"navigate", 10, &GuiSoak::navigate},
        {"list toggle", 4, &GuiSoak::toggleList},
        {"accelerator", 3, &GuiSoak::accelerator},
        {"print", 2, &GuiSoak::print},
        {"settings dialog", 4, &GuiSoak::openSettings},
        {"about box", 2, &GuiSoak::openAbout},
        {"hover", 5, &GuiSoak::hover},
        {"set-date button", 2, &GuiSoak::setDateButton},
        {"help", 2, &GuiSoak::help},
        {"quit and start again", 1, &GuiSoak::quit},
        {"export", 3, &GuiSoak::exportPrognosis},
        {"history window", 3, &GuiSoak::openHistory},
    };
    int total = 0;
    for (const Action& action : actions)
        total += action.weight;
    int roll = uniform(0, total - 1);
    for (const Action& action : actions) {
        if (roll < action.weight)
            return action;
        roll -= action.weight;
    }
    return actions[0];
}

TEST_F(GuiSoak, RandomUserInputKeepsTheWindowsConsistent) {
    const int actions = actionCount();
    const bool trace = qEnvironmentVariableIsSet("ZINDARA_SOAK_TRACE");
    directory.write(u"Zindara.INI"_s, StartingFile);
    QElapsedTimer elapsed;
    elapsed.start();

    start();
    expectConsistent();
    ASSERT_FALSE(HasFailure()) << "inconsistent right after start-up";

    for (int index = 1; index <= actions; ++index) {
        ensureActive();
        const Action& action = chooseAction();
        step = u"#%1 %2"_s.arg(index).arg(QString::fromLatin1(action.name));
        SCOPED_TRACE(text(step));
        if (trace)
            std::fprintf(stderr, "%s\n", qPrintable(step));
        const Before before = snapshot();
        (this->*action.run)();
        afterAction(before);
        if (trace)
            std::fprintf(stderr, "  done: %s\n", qPrintable(step));

        recent.push_back(step);
        if (recent.size() > RecentSteps)
            recent.pop_front();
        if (HasFailure()) {
            reportRecentSteps();
            FAIL() << "stopped at step " << index << " of " << actions;
        }
    }

    std::printf("soak: %d actions, seed %u, %.1f s; %d boxes (set date: %d yes, %d no), "
                "%d settings dialogs with %d applies, %d about boxes, %d history windows "
                "with %d steps, %d exports (%d written, %d of them calendars), %d print jobs, "
                "%d restarts (%d storing the goal)\n",
                actions, Seed, elapsed.elapsed() / 1000.0, counts.boxes, counts.setDateYes,
                counts.setDateNo, counts.settingsShown, counts.applies, counts.aboutShown,
                counts.historyShown, counts.historySteps, counts.exports, counts.exportsWritten,
                counts.calendarsWritten, counts.printed, counts.restarts, counts.goalsStored);
}
