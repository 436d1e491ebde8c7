#pragma once

#include <QString>

// The two sentences that go with every prognosis that leaves the program.
QString calendarMethodWarning();
QString folkBeliefNote();
