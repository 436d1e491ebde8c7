// The history window, driven from inside its modal showing: past first days added and
// removed, the average taken as the cycle length. Whatever its rules refuse, it writes
// nothing the user did not choose.
#include "controls/date_field.h"
#include "engine/cycle_settings.h"
#include "history_window/history_window.h"
#include "tests/soak/soak_checks.h"
#include "tests/soak/soak_fixture.h"

#include <algorithm>
#include <QPushButton>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

namespace {

bool isHistoryDate(const QString& line) {
    return line.startsWith(u"start="_s);
}

} // namespace

void GuiSoak::openHistory() {
    showListStrip();
    if (uniform(0, 1) == 0)
        click(&button("HistoryBtn"));
    else
        pressAccelerator(focusedIn(form), Qt::Key_Y, &button("HistoryBtn"));
}

void GuiSoak::driveHistory(HistoryWindow& window) {
    ++counts.historyShown;
    anyAnsweredBoxPasses = true;
    note(u"| history:"_s);
    if (!activateShown(window))
        return;
    const int steps = uniform(0, 5);
    for (int index = 0; index < steps && window.isVisible(); ++index) {
        ++counts.historySteps;
        historyStep(window);
        EXPECT_TRUE(activate(window)) << "the history window is not active";
    }
    closeDialog(window, findControl<QPushButton>(window, "CloseBtn"));
}

void GuiSoak::historyStep(HistoryWindow& window) {
    const QByteArray before = directory.read(u"Zindara.INI"_s);
    const std::optional<CycleSettings> settingsBefore = storedSettings("the step before");
    if (!settingsBefore)
        return;
    switch (uniform(0, 5)) {
    case 0:
    case 1:
    case 2:
        addPastDate(window);
        break;
    case 3:
        removePastDate(window);
        break;
    case 4:
        useAverage(window);
        break;
    default:
        pressHelp(window, findControl<QPushButton>(window, "HelpBtn"), HelpTopicId::History);
        EXPECT_EQ(directory.read(u"Zindara.INI"_s), before) << "help wrote";
        return;
    }
    // The settings file loads, and only the average changes a setting: the cycle length.
    const std::optional<CycleSettings> stored = storedSettings("a history step");
    if (!stored)
        return;
    EXPECT_EQ(iso(stored->MDate.date()), iso(settingsBefore->MDate.date()));
    EXPECT_EQ(stored->MensesLength, settingsBefore->MensesLength);
    EXPECT_EQ(stored->LutealLength, settingsBefore->LutealLength);
    EXPECT_GE(stored->CycleLength, CycleLimits.minimum);
    EXPECT_LE(stored->CycleLength, CycleLimits.maximum);
    expectFileKeepsItsForm();
}

// A date in the field, mostly within the last year and never outside the field's range;
// Add records it, or says why not.
void GuiSoak::addPastDate(HistoryWindow& window) {
    auto& field = findControl<DateField>(window, "AddDateField");
    field.setDate(
        std::clamp(today().addDays(-uniform(0, 400)), field.minimumDate(), field.maximumDate()));
    const QDate chosen = field.shownDate();
    const QByteArray before = directory.read(u"Zindara.INI"_s);
    note(u"add "_s + iso(chosen));
    click(&findControl<QPushButton>(window, "AddBtn"));
    const QString added = u"start="_s + iso(chosen);
    // A full history may drop its oldest date for a newer one.
    expectOnlyLinesChanged(
        before, directory.read(u"Zindara.INI"_s), u"Add"_s,
        [&added](const QString& line) { return line == added || line == u"[PERIOD_HISTORY]"_s; },
        isHistoryDate);
}

// A line of the list chosen with a click; Remove asks, and takes out only that date.
void GuiSoak::removePastDate(HistoryWindow& window) {
    auto& list = findControl<QTreeWidget>(window, "HistoryList");
    if (list.topLevelItemCount() == 0) {
        note(u"remove: the list is empty"_s);
        return;
    }
    QTreeWidgetItem* item = list.topLevelItem(uniform(0, list.topLevelItemCount() - 1));
    list.scrollToItem(item);
    click(list.viewport(), list.visualItemRect(item).center());
    const QDate date = item->data(0, Qt::UserRole).toDate();
    auto& remove = findControl<QPushButton>(window, "RemoveBtn");
    note(u"remove %1%2"_s.arg(item->text(0), remove.isEnabled() ? QString() : u" (disabled)"_s));
    const QByteArray before = directory.read(u"Zindara.INI"_s);
    const qsizetype answersBefore = answers.size();
    click(&remove);
    const QByteArray after = directory.read(u"Zindara.INI"_s);
    if (answers.size() == answersBefore || answers.last() != QMessageBox::Yes) {
        EXPECT_EQ(after, before) << "Remove wrote without a Yes";
        return;
    }
    expectOnlyLinesChanged(
        before, after, u"Remove"_s, [](const QString&) { return false; },
        [&date](const QString& line) { return line == u"start="_s + iso(date); });
    EXPECT_LT(after.size(), before.size()) << "Remove with a Yes kept the date";
}

void GuiSoak::useAverage(HistoryWindow& window) {
    auto& button = findControl<QPushButton>(window, "UseAverageBtn");
    if (!button.isEnabled()) {
        note(u"average: too few cycles"_s);
        return;
    }
    const QByteArray before = directory.read(u"Zindara.INI"_s);
    note(u"UseAverageBtn"_s);
    click(&button);
    // The write of the settings dialog's Apply: the date and the three lengths together.
    const LineTest noHistoryDate = [](const QString& line) { return !isHistoryDate(line); };
    expectOnlyLinesChanged(before, directory.read(u"Zindara.INI"_s), u"Use average"_s,
                           noHistoryDate, noHistoryDate);
}
