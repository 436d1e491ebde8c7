#include "engine/disclaimer.h"

QString calendarMethodWarning() {
    return u"A calendar method is not a reliable way to avoid pregnancy: any day, including one "
           u"shown as not fertile, can lead to a pregnancy."_qs;
}

QString folkBeliefNote() {
    return u"The \"girl\" and \"boy\" tendency is a folk belief without scientific support."_qs;
}
