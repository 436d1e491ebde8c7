#include "engine/disclaimer.h"

using namespace Qt::StringLiterals;

QString calendarMethodWarning() {
    return u"A calendar method is not a reliable way to avoid pregnancy: any day, including one "
           u"shown as not fertile, can lead to a pregnancy."_s;
}

QString folkBeliefNote() {
    return u"The \"girl\" and \"boy\" tendency is a folk belief without scientific support."_s;
}
