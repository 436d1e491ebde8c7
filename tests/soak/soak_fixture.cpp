/*
 * Sets up the random soak run: it starts the program, swaps in a recording printer and link
 * opener, and hooks the windows so that their random steps begin when they are shown. A show event
 * passes through an event filter to a zero timer, and the timer calls the matching drive method
 * once the event loop turns. Message boxes without a script are answered at random, and the
 * answers are recorded for later checks. Random choices draw on one seeded generator, so adding or
 * reordering a draw changes the steps that follow. The remaining helpers activate windows, send
 * input and read back results.
 */
#include "tests/soak/soak_fixture.h"

#include "controls/link_label.h"
#include "controls/list_box.h"
#include "controls/month_calendar.h"
#include "engine/error.h"
#include "export_dialog/reminder_options_box.h"
#include "history_window/history_window.h"
#include "tests/support/settings_load.h"

#include <QAbstractButton>
#include <QMap>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

// Runs its callback whenever the watched window is shown.
class ShowWatcher : public QObject {
public:
    ShowWatcher(QObject* parent, std::function<void()> shown)
        : QObject(parent)
        , m_shown(std::move(shown)) {}

protected:
    // Calls back before the window itself handles the event, then passes it on, so the showing is
    // not disturbed.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show)
            m_shown();
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_shown;
};

// Runs its callback whenever a window of the type is shown; such windows are made anew
// at each opening, so the watch is on the whole application.
template <typename Window> class WindowTypeShowWatcher : public QObject {
public:
    WindowTypeShowWatcher(QObject* parent, std::function<void(Window&)> shown)
        : QObject(parent)
        , m_shown(std::move(shown)) {}

protected:
    // Installed on the application, this sees events of many objects; the cast leaves out those of
    // another type. The timer has the window as its context, so a window destroyed before the
    // timer fires is not driven.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (auto* window = qobject_cast<Window*>(watched); window && event->type() == QEvent::Show)
            QTimer::singleShot(0, window, [this, window] { m_shown(*window); });
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void(Window&)> m_shown;
};
} // namespace

GuiSoak::GuiSoak() {
    boxes.answerUnscriptedWith(
        [this](const ScriptedMessageBoxes::Box& box) { return answerAtRandom(box); });
}

QMessageBox::StandardButton GuiSoak::answerAtRandom(const ScriptedMessageBoxes::Box& box) {
    const QList<QMessageBox::StandardButton> offered = offeredButtons(box.buttons);
    if (offered.isEmpty())
        return QMessageBox::NoButton;
    // Both bounds are included, hence size() - 1: three buttons give 0 to 2. The empty case has
    // returned above, as it would make the range 0 to -1.
    std::uniform_int_distribution<qsizetype> choice(0, offered.size() - 1);
    const QMessageBox::StandardButton answer = offered[choice(random)];
    // Recorded before the box closes, so that later checks can compare what the program did with
    // what it was told.
    answers.append(answer);
    // The box is still open: the program has not seen the answer yet.
    if (box.title == SetDateTitle && answer == QMessageBox::Yes)
        setDateAnswered = selectedDay();
    if (box.title == SetDateTitle)
        ++(answer == QMessageBox::Yes ? counts.setDateYes : counts.setDateNo);
    if (box.title == PrintTitle && answer == QMessageBox::Ok)
        ++printsAnsweredOk;
    return answer;
}

// At least one help request must have been recorded, since last() needs a list that is not empty;
// pressHelp() checks the count first.
HelpTopicId GuiSoak::lastHelpTopic() const {
    const RecordingHelpViewer::Call& call = helpRequests.calls.last();
    EXPECT_EQ(call.caller, nullptr);
    EXPECT_EQ(call.file, app().helpFile());
    EXPECT_EQ(call.command, HtmlHelpCommand::HelpContext);
    return static_cast<HelpTopicId>(call.data);
}

// A failed ASSERT returns from here with the window pointers not yet set, and without the printer
// or the watchers.
void GuiSoak::start() {
    ASSERT_TRUE(TestProgram::start()) << "the main window was not exposed";
    form = &mainWindow();
    about = &aboutBox();
    dialog = &settingsDialog();
    form->setPrinterFactory([this] {
        // The printer keeps a reference to its job. `jobs` is a deque because adding at its end
        // leaves references to earlier jobs valid, which a growing vector would not. About one job
        // in four gets a failure point; a point beyond what the job reaches lets it finish
        // normally.
        PrintJob& job = jobs.emplace_back();
        // Most jobs print; the others fail at one point of the job.
        if (uniform(0, 3) == 0)
            job.failAt = uniform(0, static_cast<int>(listBox().count()) + 5);
        return std::make_unique<RecordingPrinter>(job);
    });
    for (const char* link : {"SRLabel5", "SRLabel6"})
        findControl<LinkLabel>(*about, link).setOpener([this](const QUrl& url) {
            openedLinks.append(url);
        });
    watchShowing(about, &GuiSoak::driveAbout);
    watchShowing(dialog, &GuiSoak::driveSettings);
    // Both watchers are children of the main window and stop filtering when it is destroyed.
    qApp->installEventFilter(new WindowTypeShowWatcher<HistoryWindow>(
        form, [this](HistoryWindow& window) { driveHistory(window); }));
    qApp->installEventFilter(new WindowTypeShowWatcher<ReminderOptionsBox>(
        form, [this](ReminderOptionsBox& box) { driveReminderBox(box); }));
    ensureActive();
}

void GuiSoak::stop() {
    TestProgram::stop();
    form = nullptr;
    about = nullptr;
    dialog = nullptr;
}

// Every showing of a dialog runs its random steps from the dialog's own event loop.
void GuiSoak::watchShowing(QDialog* window, Step drive) {
    // Driving straight from the show event would run the steps before exec() has entered its loop,
    // so the timer puts them off until then. The window owns the watcher.
    auto* watcher = new ShowWatcher(window, [this, window, drive] {
        QTimer::singleShot(0, window, [this, drive] { (this->*drive)(); });
    });
    window->installEventFilter(watcher);
}

QString GuiSoak::nameOf(const QWidget* widget) {
    return widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                          : widget->objectName();
}

QString GuiSoak::keyName(Qt::Key key) {
    static const QMap<int, QString> names{{Qt::Key_Left, u"Left"_s},
                                          {Qt::Key_Right, u"Right"_s},
                                          {Qt::Key_Up, u"Up"_s},
                                          {Qt::Key_Down, u"Down"_s},
                                          {Qt::Key_Tab, u"Tab"_s},
                                          {Qt::Key_Backtab, u"Backtab"_s},
                                          {Qt::Key_Return, u"Enter"_s},
                                          {Qt::Key_Space, u"Space"_s},
                                          {Qt::Key_Escape, u"Escape"_s},
                                          {Qt::Key_Home, u"Home"_s},
                                          {Qt::Key_End, u"End"_s},
                                          {Qt::Key_PageUp, u"PageUp"_s},
                                          {Qt::Key_PageDown, u"PageDown"_s}};
    // Qt's letter keys have the values of the capital letters, so they convert directly. Other
    // keys missing from the map are named by their hex code: F1 gives 1000030.
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return QString(QChar(key));
    return names.value(key, QString::number(key, 16));
}

bool GuiSoak::activate(QWidget& window) {
    if (QApplication::activeWindow() == &window)
        return true;
    window.activateWindow();
    // Activation arrives as an event, so this keeps the event loop running until it has come or
    // the wait times out.
    return QTest::qWaitFor([&window] { return QApplication::activeWindow() == &window; });
}

bool GuiSoak::activateShown(QWidget& window) {
    if (activate(window))
        return true;
    ADD_FAILURE() << text(nameOf(&window)) << " did not become active";
    // Closing lets a modal exec() return; otherwise the run would hang in a dialog that nobody
    // drives.
    window.close();
    return false;
}

void GuiSoak::click(QWidget* widget, QPoint at) {
    // A null point is (0, 0), so the top left pixel cannot be asked for: it clicks the centre.
    QTest::mouseClick(widget, Qt::LeftButton, {}, at.isNull() ? widget->rect().center() : at);
}

void GuiSoak::pressAccelerator(QWidget* receiver, Qt::Key letter, QAbstractButton* button) {
    QTest::keyClick(receiver, letter, Qt::AltModifier);
    if (button) {
        // Waits for the press animation to end, so that the next step does not meet a button still
        // held down. Pass null where no button is to be awaited.
        EXPECT_TRUE(QTest::qWaitFor([button] { return !button->isDown(); }))
            << text(nameOf(button)) << " stays pressed";
    }
}

QWidget* GuiSoak::focusedIn(QWidget* window) {
    QWidget* focused = QApplication::focusWidget();
    // The focus may lie in another window; the key then goes to `window` itself.
    return focused && focused->window() == window ? focused : window;
}

QDate GuiSoak::selectedDay() const {
    return calendar().SelectedDate().date();
}

void GuiSoak::closeDialog(QDialog& window, QAbstractButton& closeButton) {
    switch (uniform(0, 2)) {
    case 0:
        note(nameOf(&closeButton));
        click(&closeButton);
        break;
    case 1:
        note(u"Escape"_s);
        QTest::keyClick(focusedIn(&window), Qt::Key_Escape);
        break;
    default:
        note(u"close box"_s);
        window.close();
    }
    // Reported and closed by force, so that one failed way of closing does not block the steps
    // that follow.
    if (window.isVisible()) {
        ADD_FAILURE() << text(nameOf(&window)) << " stayed open";
        window.close();
    }
}

void GuiSoak::pressHelp(QWidget& window, QAbstractButton& helpButton, HelpTopicId topic) {
    const qsizetype requests = helpRequests.calls.size();
    if (uniform(0, 1) == 0) {
        note(u"HelpBtn"_s);
        click(&helpButton);
    } else {
        note(u"Alt+H"_s);
        pressAccelerator(focusedIn(&window), Qt::Key_H, &helpButton);
    }
    // Must pass before the topic is read, or an older request could be taken for this one.
    ASSERT_EQ(helpRequests.calls.size(), requests + 1);
    EXPECT_EQ(lastHelpTopic(), topic);
}

// Reads the file anew on each call. An empty result means the failure is already recorded, so
// callers need only test for it.
std::optional<CycleSettings> GuiSoak::storedSettings(const char* after) const {
    CycleSettings stored;
    try {
        loadSettings(app().settingsFile(), stored);
    } catch (const Error& error) {
        ADD_FAILURE() << "the settings file does not load after " << after << ": " << error.what();
        return std::nullopt;
    }
    return stored;
}
