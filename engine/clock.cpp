#include "engine/clock.h"

DateValue SystemClock::now() const {
    return DateValue::fromDateTime(QDateTime::currentDateTime());
}
