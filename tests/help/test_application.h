#pragma once

#include "services/application.h"
#include "tests/support/fixed_clock.h"
#include "tests/support/scripted_message_boxes.h"
#include "tests/support/temporary_directory.h"

#include <QDateTime>

// An application object on a fixed clock and scripted boxes, in a scratch directory that
// holds its files unless `helpFile` is named.
struct TestApplication {
    explicit TestApplication(const QString& helpFile = {})
        : app(clock, boxes,
              helpFile.isEmpty() ? ProgramFiles::beside(directory.path())
                                 : ProgramFiles{directory.filePath(u"Zindara.INI"_qs), helpFile}) {}

    FixedClock clock{QDateTime(QDate(2010, 3, 10), QTime(9, 30))};
    ScriptedMessageBoxes boxes;
    TemporaryDirectory directory;
    Application app;
};
