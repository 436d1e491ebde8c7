#include "engine/disclaimer.h"

#include "engine/engine_text.h"

QString calendarMethodWarning() {
    return EngineText::tr("A calendar method is not a reliable way to avoid pregnancy: any day, "
                          "including one shown as not fertile, can lead to a pregnancy.");
}

QString folkBeliefNote() {
    return EngineText::tr(
        "The \"girl\" and \"boy\" tendency is a folk belief without scientific support.");
}
