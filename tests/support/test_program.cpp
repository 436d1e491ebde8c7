#include "tests/support/test_program.h"

#include "engine/settings_file.h"
#include "help/help_window_viewer.h"
#include "main_window/form1.h"

#include <QTest>

TestProgram::TestProgram() = default;

TestProgram::~TestProgram() {
    stop();
}

bool TestProgram::start() {
    return start(ProgramLayout::portableIn(directory.path()));
}

bool TestProgram::start(ProgramLayout layout) {
    stop();
    HtmlHelpViewer& viewer =
        m_helpWindow ? static_cast<HtmlHelpViewer&>(*m_helpWindow) : helpRequests;
    m_program = std::make_unique<Program>(Program::Seams{clock, boxes, viewer}, std::move(layout));
    mainWindow().show();
    return QTest::qWaitForWindowExposed(&mainWindow());
}

void TestProgram::stop() {
    m_program.reset();
}

HelpWindowViewer& TestProgram::useHelpWindow() {
    if (!m_helpWindow)
        m_helpWindow = std::make_unique<HelpWindowViewer>();
    return *m_helpWindow;
}

QString TestProgram::settingsPath() const {
    return directory.filePath(QString::fromLatin1(SettingsFile::FileName));
}

void TestProgram::writeSettings(const QByteArray& bytes) const {
    directory.write(QString::fromLatin1(SettingsFile::FileName), bytes);
}

QByteArray TestProgram::settingsBytes() const {
    return directory.read(QString::fromLatin1(SettingsFile::FileName));
}
