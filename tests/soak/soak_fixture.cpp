#include "tests/soak/soak_fixture.h"

#include "controls/link_label.h"
#include "controls/list_box.h"
#include "controls/month_calendar.h"

#include <QAbstractButton>
#include <QMap>
#include <QTimer>

namespace {

// Runs its callback whenever the watched window is shown.
class ShowWatcher : public QObject {
public:
    ShowWatcher(QObject* parent, std::function<void()> shown)
        : QObject(parent)
        , m_shown(std::move(shown)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show)
            m_shown();
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_shown;
};

} // namespace

GuiSoak::GuiSoak() {
    app.setTitle(u"Zindara"_qs);
    app.setHelpHook([this](quint16 command, qint32 data, bool& callHelp) {
        helpRequests.push_back({command, static_cast<HelpTopicId>(data)});
        callHelp = false;
        return true;
    });
    boxes.OnAnswered = [this](const ScriptedMessageBoxes::Box& box,
                              QMessageBox::StandardButton answer) {
        if (box.title == SetDateTitle && answer == QMessageBox::Yes)
            setDateAnswered = form->Kalender->SelectedDate().date();
        if (box.title == SetDateTitle)
            ++(answer == QMessageBox::Yes ? counts.setDateYes : counts.setDateNo);
        if (box.title == PrintTitle && answer == QMessageBox::Ok)
            ++printsAnsweredOk;
    };
}

// The dialogs follow the main window, which loads the settings they start from.
void GuiSoak::start() {
    form = std::make_unique<TForm1>(app);
    about = std::make_unique<TAboutFrm>(app, form.get());
    dialog = std::make_unique<TSettingsForm>(app, form->settings(), form.get());
    form->setDialogs(about.get(), dialog.get());
    form->setPrinterFactory([this] {
        PrintJob& job = jobs.emplace_back();
        // Most jobs print; the others fail at one point of the job.
        if (uniform(0, 3) == 0)
            job.failAt = uniform(0, static_cast<int>(form->ListBox1->count()) + 5);
        return std::make_unique<RecordingPrinter>(job);
    });
    for (LinkLabel* link : {about->SRLabel5, about->SRLabel6})
        link->setOpener([this](const QUrl& url) { openedLinks.append(url); });
    watchShowing(about.get(), &GuiSoak::driveAbout);
    watchShowing(dialog.get(), &GuiSoak::driveSettings);

    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    ensureActive();
}

void GuiSoak::stop() {
    dialog.reset();
    about.reset();
    form.reset();
}

// Every showing of a dialog runs its random steps from the dialog's own event loop.
void GuiSoak::watchShowing(QDialog* window, Step drive) {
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
    static const QMap<int, QString> names{{Qt::Key_Left, u"Left"_qs},
                                          {Qt::Key_Right, u"Right"_qs},
                                          {Qt::Key_Up, u"Up"_qs},
                                          {Qt::Key_Down, u"Down"_qs},
                                          {Qt::Key_Tab, u"Tab"_qs},
                                          {Qt::Key_Backtab, u"Backtab"_qs},
                                          {Qt::Key_Return, u"Enter"_qs},
                                          {Qt::Key_Space, u"Space"_qs},
                                          {Qt::Key_Escape, u"Escape"_qs},
                                          {Qt::Key_Home, u"Home"_qs},
                                          {Qt::Key_End, u"End"_qs},
                                          {Qt::Key_PageUp, u"PageUp"_qs},
                                          {Qt::Key_PageDown, u"PageDown"_qs}};
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return QString(QChar(key));
    return names.value(key, QString::number(key, 16));
}

bool GuiSoak::activate(QWidget& window) {
    if (QApplication::activeWindow() == &window)
        return true;
    window.activateWindow();
    return QTest::qWaitFor([&window] { return QApplication::activeWindow() == &window; });
}

void GuiSoak::click(QWidget* widget, QPoint at) {
    QTest::mouseClick(widget, Qt::LeftButton, {}, at.isNull() ? widget->rect().center() : at);
}

void GuiSoak::pressAccelerator(QWidget* receiver, Qt::Key letter, QAbstractButton* button) {
    QTest::keyClick(receiver, letter, Qt::AltModifier);
    if (button) {
        EXPECT_TRUE(QTest::qWaitFor([button] { return !button->isDown(); }))
            << text(nameOf(button)) << " stays pressed";
    }
}

QWidget* GuiSoak::focusedIn(QWidget* window) {
    QWidget* focused = QApplication::focusWidget();
    return focused && focused->window() == window ? focused : window;
}

QDate GuiSoak::selectedDay() const {
    return form->Kalender->SelectedDate().date();
}
