#pragma once

#include <QString>

// What `zindara --help` prints: every command and option, the exit statuses and how the
// daily reminder is turned on and off. The manual page says the same at length.
QString helpPage();
