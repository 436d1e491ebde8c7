#pragma once

#include "services/application.h"
#include "tests/support/fixed_clock.h"
#include "tests/support/scripted_message_boxes.h"
#include "tests/support/temporary_directory.h"

#include <QDateTime>

// An application object on a fixed clock and scripted boxes, in a scratch directory.
struct TestApplication {
    FixedClock clock{QDateTime(QDate(2010, 3, 10), QTime(9, 30))};
    ScriptedMessageBoxes boxes;
    TemporaryDirectory directory;
    Application app{clock, boxes, directory.path()};
};
