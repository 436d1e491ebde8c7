#pragma once

#include "main_window/form1.h"
#include "tests/support/help_topic_printer.h"
#include "tests/support/test_program.h"

#include <gtest/gtest.h>
#include <QWidget>
#include <stdexcept>
#include <string>

// The control called `name` in `window`; asking for one it does not have fails the test.
template <typename Widget> Widget& findControl(const QWidget& window, const char* name) {
    auto* found = window.findChild<Widget*>(QString::fromLatin1(name));
    if (!found)
        throw std::logic_error(window.objectName().toStdString() + " has no " + name);
    return *found;
}

// The test program as a test fixture. Tests find the windows' controls by their object
// names and read the windows' state through their getters.
class ProgramTest : public ::testing::Test, public TestProgram {
protected:
    // Starts the program and expects its main window on the screen.
    TForm1& start() {
        EXPECT_TRUE(TestProgram::start()) << "the main window was not exposed";
        return mainWindow();
    }
    TForm1& start(ProgramLayout layout) {
        EXPECT_TRUE(TestProgram::start(std::move(layout))) << "the main window was not exposed";
        return mainWindow();
    }

    template <typename Widget> Widget& mainControl(const char* name) const {
        return findControl<Widget>(mainWindow(), name);
    }

    // The topics the help viewer was asked for so far; each request is expected to ask,
    // without an owner window, for a topic of the program's help file.
    QList<HelpTopicId> requestedTopics() const {
        QList<HelpTopicId> topics;
        for (const RecordingHelpViewer::Call& call : helpRequests.calls) {
            EXPECT_EQ(call.caller, nullptr);
            EXPECT_EQ(call.file, app().helpFile());
            EXPECT_EQ(call.command, HtmlHelpCommand::HelpContext);
            topics.append(static_cast<HelpTopicId>(call.data));
        }
        return topics;
    }
};
