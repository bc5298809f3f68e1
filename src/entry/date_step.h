#pragma once
#include "data/calendar.h"

namespace climora {

// The next calendar day: past the length of the month (February by the year's own length) the day
// becomes 1 and the month goes up; past December the year does.
inline void step_one_day(Date& date) {
    if (++date.day <= month_length(date.month, date.year)) return;
    date.day = 1;
    if (++date.month <= 12) return;
    date.month = 1;
    ++date.year;
}

}  // namespace climora
