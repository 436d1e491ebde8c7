/*
 * Drives the save dialog through Qt's own widgets with keystrokes, and checks the caption, folder,
 * filters and name it shows and the path and filter index it hands back. A test passes its steps
 * to ask(), which queues them on a timer, opens the dialog and returns its answer once the dialog
 * has closed. The steps therefore run while ask() is still blocked, and what a test wants to see
 * of the dialog is copied into its local variables there.
 */
#include "export_dialog/save_file_dialog.h"
#include "tests/support/qt_printers.h"
#include "tests/support/temporary_directory.h"

#include <functional>
#include <gtest/gtest.h>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

// Qt's own file dialog, which the platform's would replace on a desktop, answered by
// real input: tests show no native dialog.
class QtSaveFileDialogTest : public ::testing::Test {
protected:
    // Runs `steps` on the shown dialog; a dialog still open afterwards is cancelled.
    std::optional<SaveFileDialog::Answer> ask(const std::function<void(QFileDialog&)>& steps) {
        // Queued before the dialog opens, because the call below blocks until it closes; the zero
        // timer fires in the dialog's own event loop. With guard as context, a timer left over is
        // dropped once the fixture is destroyed.
        QTimer::singleShot(0, &guard, [&] {
            QFileDialog* shown = nullptr;
            if (!QTest::qWaitFor([&] {
                    shown = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
                    return shown != nullptr;
                })) {
                ADD_FAILURE() << "no file dialog was shown";
                return;
            }
            steps(*shown);
            // Return or Escape has normally hidden the dialog by now; one left open would keep
            // ask() waiting.
            if (shown->isVisible())
                shown->reject();
        });
        return dialog.ask(nullptr, {u"Export the prognosis"_s,
                                    folder.filePath(u"zindara-2010-03-01.ics"_s),
                                    {u"Calendar (*.ics)"_s, u"PDF document (*.pdf)"_s},
                                    0});
    }

    static QLineEdit* nameField(QFileDialog& shown) {
        auto* field = shown.findChild<QLineEdit*>(u"fileNameEdit"_s);
        EXPECT_NE(field, nullptr);
        return field;
    }
    static void typeName(QFileDialog& shown, const QString& name) {
        QLineEdit* field = nameField(shown);
        // With the whole proposal selected, the first key typed replaces it instead of adding to
        // it.
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, name);
    }
    static void chooseFilter(QFileDialog& shown, int index) {
        auto* filters = shown.findChild<QComboBox*>(u"fileTypeCombo"_s);
        ASSERT_NE(filters, nullptr);
        filters->setFocus();
        // Steps down one row per key, so index 1 from row 0 takes one key and index 0 takes none.
        // The index must name an existing row: Down on the last one no longer moves.
        while (filters->currentIndex() < index)
            QTest::keyClick(filters, Qt::Key_Down);
    }
    static void save(QFileDialog& shown) { QTest::keyClick(nameField(shown), Qt::Key_Return); }

    // Ends a step that is still waiting when its test ends.
    QObject guard;
    TemporaryDirectory folder;
    QtSaveFileDialog dialog{QFileDialog::DontUseNativeDialog};
};

TEST_F(QtSaveFileDialogTest, ProposesTheNameInItsFolderWithBothFilters) {
    QString caption;
    QString directory;
    QStringList filters;
    QString shownFilter;
    QString shownName;
    const auto answer = ask([&](QFileDialog& shown) {
        caption = shown.windowTitle();
        directory = shown.directory().absolutePath();
        filters = shown.nameFilters();
        shownFilter = shown.selectedNameFilter();
        shownName = nameField(shown)->text();
        EXPECT_EQ(shown.acceptMode(), QFileDialog::AcceptSave);
        save(shown);
    });

    EXPECT_EQ(caption, u"Export the prognosis");
    EXPECT_EQ(directory, QDir(folder.path()).absolutePath());
    EXPECT_EQ(filters, (QStringList{u"Calendar (*.ics)"_s, u"PDF document (*.pdf)"_s}));
    EXPECT_EQ(shownFilter, u"Calendar (*.ics)");
    EXPECT_EQ(shownName, u"zindara-2010-03-01.ics");
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->path, folder.filePath(u"zindara-2010-03-01.ics"_s));
    EXPECT_EQ(answer->filter, 0);
}

TEST_F(QtSaveFileDialogTest, TheProposedNameFollowsTheFilterChosen) {
    QString shownName;
    const auto answer = ask([&](QFileDialog& shown) {
        chooseFilter(shown, 1);
        shownName = nameField(shown)->text();
        save(shown);
    });

    EXPECT_EQ(shownName, u"zindara-2010-03-01.pdf");
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->path, folder.filePath(u"zindara-2010-03-01.pdf"_s));
    EXPECT_EQ(answer->filter, 1);
}

TEST_F(QtSaveFileDialogTest, ANameTypedWithoutSuffixGetsTheFiltersOne) {
    for (const int filter : {0, 1}) {
        SCOPED_TRACE(filter);
        // The dialog opens anew on filter 0 in each pass, so the second pass presses Down once and
        // expects visit.pdf, while the first expects visit.ics.
        const auto answer = ask([&](QFileDialog& shown) {
            chooseFilter(shown, filter);
            typeName(shown, u"visit"_s);
            save(shown);
        });

        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->path, folder.filePath(filter == 0 ? u"visit.ics"_s : u"visit.pdf"_s));
        EXPECT_EQ(answer->filter, filter);
    }
}

TEST_F(QtSaveFileDialogTest, CancelGivesNothing) {
    const auto answer = ask([&](QFileDialog& shown) {
        // A name is typed first, so that Escape has something to discard.
        typeName(shown, u"visit"_s);
        QTest::keyClick(nameField(shown), Qt::Key_Escape);
    });

    EXPECT_FALSE(answer);
}

} // namespace
