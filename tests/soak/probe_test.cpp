/*
 * Walks a scripted user through the settings dialog and prints along the way which window is
 * active, which popup is open and which control has the focus. The script is queued before exec(),
 * so it runs inside the dialog's own event loop. It opens and leaves the drop-down calendar,
 * presses a key in the date field, applies and closes.
 */
#include "controls/date_field.h"
#include "tests/soak/soak_fixture.h"
#include <QPushButton>
#include <QTableView>
#include <QTimer>

TEST_F(GuiSoak, Probe) {
    directory.write(u"Zindara.INI"_qs, "[LAST_MENSTRUATION]\r\nMDate=3/1/2010\r\n");
    // Has to come first: it sets `dialog` and parents the show watcher to it, which the removal
    // below looks for as the last child.
    start();
    // replace drivers: run our own script
    dialog->removeEventFilter(dialog->children().last());
    QTimer::singleShot(0, dialog.get(), [this] {
        TSettingsForm& settings = *dialog;
        activate(settings);
        auto* field = dialogControl<DateField>("DateTimePicker");
        auto report = [&](const char* what) {
            std::printf("%s: active %s popup %s focus %s\n", what,
                        qPrintable(QApplication::activeWindow() ? nameOf(QApplication::activeWindow()) : u"none"_qs),
                        qPrintable(QApplication::activePopupWidget() ? nameOf(QApplication::activePopupWidget()) : u"none"_qs),
                        qPrintable(QApplication::focusWidget() ? nameOf(QApplication::focusWidget()) : u"none"_qs));
        };
        report("start");
        click(field, QPoint(field->width() - 6, field->height() / 2));
        report("after drop-down click");
        QWidget* popup = QApplication::activePopupWidget();
        auto* grid = popup->findChild<QTableView*>();
        QTest::keyClick(grid, Qt::Key_Escape);
        report("after escape");
        activate(settings);
        report("after activate");
        click(field, QPoint(27, field->height() / 2));
        QTest::keyClick(field, Qt::Key_Down);
        report("after date keys");
        click(dialogControl<QPushButton>("ApplyBtn"));
        report("after apply");
        QTest::keyClick(dialogControl<QPushButton>("CloseBtn"), Qt::Key_C, Qt::AltModifier);
        report("after alt+c");
        QTest::qWait(200);
        report("after wait");
        // exec() returns once the dialog is closed, so one that Alt+C left open is closed here.
        if (settings.isVisible()) settings.close();
    });
    dialog->exec();
}
