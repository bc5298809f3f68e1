#pragma once
// The date as the plots write it: "Jan 5, 2012".
#include <string>

#include "data/calendar.h"
#include "data/number_text.h"

namespace climora {

inline std::string date_text(const Date& date) {
    return std::string(month_abbr[static_cast<std::size_t>(date.month)]) + number_text(date.day) + "," +
           number_text(date.year);
}

}  // namespace climora
