#include "engine/diagnostics.h"

Q_LOGGING_CATEGORY(zindaraLog, "zindara")
