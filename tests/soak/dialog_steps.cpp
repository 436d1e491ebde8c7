// Random steps inside the settings dialog and the about box while they are shown
// modally. Each showing ends with the dialog closed, so exec() always returns.
#include "controls/date_field.h"
#include "controls/gradient_background.h"
#include "controls/link_label.h"
#include "controls/number_field.h"
#include "controls/shadow_label.h"
#include "engine/settings_file.h"
#include "tests/soak/soak_fixture.h"

#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>

using namespace Qt::StringLiterals;

void GuiSoak::driveSettings() {
    TSettingsForm& settings = *dialog;
    ++counts.settingsShown;
    note(u"| dialog:"_s);
    if (!settings.isVisible()) {
        ADD_FAILURE() << "the settings dialog closed before its steps ran";
        return;
    }
    if (!activateShown(settings))
        return;
    const int steps = uniform(0, 6);
    for (int index = 0; index < steps && settings.isVisible(); ++index) {
        settingsStep(settings);
        // The user clicks back into the dialog: an open drop-down closes. The offscreen
        // platform hands the activation to a closed drop-down once events run, so they
        // run before the dialog is activated again.
        if (QWidget* popup = QApplication::activePopupWidget()) {
            note(u"(drop-down closed)"_s);
            popup->close();
        }
        QCoreApplication::processEvents();
        EXPECT_TRUE(activate(settings)) << "the settings dialog is not active";
    }
    closeSettings(settings);
    if (settings.isVisible()) {
        ADD_FAILURE() << "the settings dialog stayed open";
        settings.close();
    }
}

NumberField* GuiSoak::numberField() {
    return dialogControl<NumberField>(pick({"SpinEdit1", "SpinEdit2", "SpinEdit3"}));
}

void GuiSoak::settingsStep(TSettingsForm& settings) {
    switch (uniform(0, 9)) {
    case 0:
    case 1: {
        NumberField* field = numberField();
        const QString typed =
            pick({QString::number(uniform(0, 99)), QString::number(uniform(0, 99)), QString(),
                  u"+%1"_s.arg(uniform(0, 30)), u"-%1"_s.arg(uniform(0, 9)), u"7x"_s});
        note(u"type '%1' in %2"_s.arg(typed, nameOf(field)));
        click(field, QPoint(4, field->height() / 2));
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClicks(field, typed);
        break;
    }
    case 2: {
        NumberField* field = numberField();
        const Qt::Key key = pick({Qt::Key_Up, Qt::Key_Down});
        note(keyName(key) + u" in "_s + nameOf(field));
        click(field, QPoint(4, field->height() / 2));
        QTest::keyClick(field, key);
        break;
    }
    case 3: {
        NumberField* field = numberField();
        const QList<QToolButton*> buttons = field->findChildren<QToolButton*>();
        ASSERT_FALSE(buttons.isEmpty());
        QToolButton* button = buttons[uniform(0, static_cast<int>(buttons.size()) - 1)];
        note(nameOf(button) + u" of "_s + nameOf(field));
        click(button);
        break;
    }
    case 4: {
        auto* field = dialogControl<DateField>("DateTimePicker");
        // Inside the text, away from the drop-down button.
        const QPoint at(uniform(3, field->width() - 24), field->height() / 2);
        const Qt::Key key = pick({Qt::Key_Up, Qt::Key_Down, Qt::Key_PageUp, Qt::Key_PageDown});
        const int presses = uniform(1, 3);
        note(u"date field at x %1: %2 x %3"_s.arg(at.x()).arg(presses).arg(keyName(key)));
        click(field, at);
        for (int press = 0; press < presses; ++press)
            QTest::keyClick(field, key);
        break;
    }
    case 5:
        pickFromCalendarPopup();
        break;
    case 6: {
        QWidget* focused = focusedIn(&settings);
        note(u"Tab on "_s + nameOf(focused));
        QTest::keyClick(focused, Qt::Key_Tab);
        break;
    }
    case 7: {
        const QList<QWidget*> children = settings.findChildren<QWidget*>();
        QWidget* target = children[uniform(0, static_cast<int>(children.size()) - 1)];
        note(u"hover "_s + nameOf(target));
        if (target->isVisible())
            QTest::mouseMove(target, target->rect().center());
        break;
    }
    case 8:
        apply(settings);
        break;
    default:
        pressHelp(settings, *dialogControl<QPushButton>("HelpBtn"), HelpTopicId::SettingsDialog);
    }
}

// The date field's drop-down: a day clicked in its month grid, or the grid left again.
void GuiSoak::pickFromCalendarPopup() {
    auto* field = dialogControl<DateField>("DateTimePicker");
    note(u"drop-down:"_s);
    click(field, QPoint(field->width() - 6, field->height() / 2));
    QWidget* popup = QApplication::activePopupWidget();
    if (!popup) {
        ADD_FAILURE() << "the date field's drop-down did not open";
        return;
    }
    auto* grid = popup->findChild<QTableView*>();
    ASSERT_NE(grid, nullptr);
    if (uniform(0, 4) == 0) {
        note(u"Escape"_s);
        QTest::keyClick(grid, Qt::Key_Escape);
    } else {
        // Row 0 holds the day names; a day outside the range is refused.
        const QModelIndex cell = grid->model()->index(uniform(1, grid->model()->rowCount() - 1),
                                                      uniform(1, grid->model()->columnCount() - 1));
        note(u"cell %1,%2 %3"_s.arg(cell.row()).arg(cell.column()).arg(cell.data().toString()));
        click(grid->viewport(), grid->visualRect(cell).center());
    }
}

// Apply stores what the fields show, or refuses a day after today.
void GuiSoak::apply(TSettingsForm& settings) {
    auto* button = dialogControl<QPushButton>("ApplyBtn");
    const bool enabled = button->isEnabled();
    const QByteArray file = directory.read(u"Zindara.INI"_s);
    const qsizetype boxesBefore = boxes.shown().size();
    if (uniform(0, 1) == 0) {
        note(u"ApplyBtn"_s);
        click(button);
    } else {
        note(u"Alt+A"_s);
        pressAccelerator(focusedIn(&settings), Qt::Key_A, button);
    }
    if (!enabled) {
        EXPECT_EQ(directory.read(u"Zindara.INI"_s), file) << "a disabled Apply wrote";
        return;
    }
    ++counts.applies;
    const QDate date = dialogControl<DateField>("DateTimePicker")->date();
    if (date > today()) {
        ASSERT_EQ(boxes.shown().size(), boxesBefore + 1);
        EXPECT_EQ(text(boxes.shown().last().text), text(FutureDate));
        EXPECT_TRUE(button->isEnabled());
        EXPECT_EQ(directory.read(u"Zindara.INI"_s), file);
        return;
    }
    const std::optional<CycleSettings> stored = storedSettings("Apply");
    if (!stored)
        return;
    EXPECT_EQ(iso(stored->MDate.date()), iso(date));
    EXPECT_EQ(stored->MensesLength, dialogControl<NumberField>("SpinEdit1")->value());
    EXPECT_EQ(stored->CycleLength, dialogControl<NumberField>("SpinEdit2")->value());
    EXPECT_EQ(stored->LutealLength, dialogControl<NumberField>("SpinEdit3")->value());
    EXPECT_FALSE(button->isEnabled());
}

void GuiSoak::closeSettings(TSettingsForm& settings) {
    auto* button = dialogControl<QPushButton>("CloseBtn");
    switch (uniform(0, 3)) {
    case 0:
        note(u"CloseBtn"_s);
        click(button);
        break;
    case 1: {
        QWidget* receiver = focusedIn(&settings);
        note(u"Alt+C on "_s + nameOf(receiver));
        pressAccelerator(receiver, Qt::Key_C, button);
        if (settings.isVisible()) {
            QWidget* focus = QApplication::focusWidget();
            ADD_FAILURE() << "Alt+C did not close the dialog; active "
                          << text(QApplication::activeWindow()
                                      ? nameOf(QApplication::activeWindow())
                                      : u"none"_s)
                          << ", focus " << text(focus ? nameOf(focus) : u"none"_s);
        }
        break;
    }
    case 2:
        note(u"Escape"_s);
        QTest::keyClick(focusedIn(&settings), Qt::Key_Escape);
        if (settings.isVisible())
            settings.close();
        break;
    default:
        note(u"close box"_s);
        settings.close();
    }
}

void GuiSoak::driveAbout() {
    TAboutFrm& box = *about;
    ++counts.aboutShown;
    note(u"| about:"_s);
    if (!box.isVisible()) {
        ADD_FAILURE() << "the about box closed before its steps ran";
        return;
    }
    if (!activateShown(box))
        return;
    const int steps = uniform(0, 3);
    for (int index = 0; index < steps && box.isVisible(); ++index)
        aboutStep(box);
    closeAbout(box);
    if (box.isVisible()) {
        ADD_FAILURE() << "the about box stayed open";
        box.close();
    }
}

void GuiSoak::aboutStep(TAboutFrm& box) {
    const qsizetype requests = helpRequests.calls.size();
    const qsizetype links = openedLinks.size();
    switch (uniform(0, 5)) {
    case 0:
        note(u"More"_s);
        click(&findControl<QPushButton>(box, "BitBtn2"));
        ASSERT_EQ(helpRequests.calls.size(), requests + 1);
        EXPECT_EQ(lastHelpTopic(), HelpTopicId::AboutProgram);
        break;
    case 1:
        note(u"title"_s);
        click(&findControl<LinkLabel>(box, "SRLabel1"));
        ASSERT_EQ(helpRequests.calls.size(), requests + 1);
        EXPECT_EQ(lastHelpTopic(), HelpTopicId::QuickStart);
        break;
    case 2:
        note(u"copyright"_s);
        click(&findControl<LinkLabel>(box, "SRLabel2"));
        ASSERT_EQ(helpRequests.calls.size(), requests + 1);
        EXPECT_EQ(lastHelpTopic(), HelpTopicId::Disclaimer);
        break;
    case 3: {
        LinkLabel* link = pick(
            {&findControl<LinkLabel>(box, "SRLabel5"), &findControl<LinkLabel>(box, "SRLabel6")});
        note(nameOf(link));
        click(link);
        ASSERT_EQ(openedLinks.size(), links + 1);
        EXPECT_EQ(openedLinks.last(), link->target());
        break;
    }
    case 4:
        note(u"Escape"_s);
        QTest::keyClick(focusedIn(&box), Qt::Key_Escape);
        EXPECT_TRUE(box.isVisible()) << "the about box closes through OK only";
        break;
    default: {
        QWidget* target = pick<QWidget*>(
            {&findControl<QLabel>(box, "Image1"), &findControl<QLabel>(box, "Image2"),
             &findControl<ShadowLabel>(box, "SRLabel3"), &findControl<ShadowLabel>(box, "SRLabel4"),
             &findControl<GradientBackground>(box, "SRGradient1")});
        note(u"hover "_s + nameOf(target));
        QTest::mouseMove(target, target->rect().center());
    }
    }
}

void GuiSoak::closeAbout(TAboutFrm& box) {
    switch (uniform(0, 3)) {
    case 0:
        note(u"OK"_s);
        click(&findControl<QPushButton>(box, "BitBtn1"));
        break;
    case 1: {
        // Enter clicks the focused button, which is OK unless More took the focus.
        QWidget* focused = focusedIn(&box);
        note(u"Enter on "_s + nameOf(focused));
        const qsizetype requests = helpRequests.calls.size();
        QTest::keyClick(focused, Qt::Key_Return);
        if (focused == &findControl<QPushButton>(box, "BitBtn2")) {
            EXPECT_TRUE(box.isVisible());
            ASSERT_EQ(helpRequests.calls.size(), requests + 1);
            EXPECT_EQ(lastHelpTopic(), HelpTopicId::AboutProgram);
            note(u"OK"_s);
            click(&findControl<QPushButton>(box, "BitBtn1"));
        }
        break;
    }
    case 2:
        note(u"Alt+O"_s);
        pressAccelerator(focusedIn(&box), Qt::Key_O, &findControl<QPushButton>(box, "BitBtn1"));
        break;
    default:
        note(u"close box"_s);
        box.close();
    }
}
