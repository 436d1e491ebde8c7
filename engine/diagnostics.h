#pragma once

#include <QLoggingCategory>

// What goes wrong inside the program that no box can tell: printed as "zindara: …", and
// silenced or widened with QT_LOGGING_RULES like any other category.
Q_DECLARE_LOGGING_CATEGORY(zindaraLog)
