#pragma once
// How a day and its precipitation are written wherever they are shown: the edit rows, the plots'
// date labels and cursor readout, the printouts.
#include <string>

#include "data/calendar.h"

namespace climora {

// The month's abbreviation, a blank, the day, a comma, a blank and the year: "Jan 5, 1998".
std::string date_text(const Date& date);

// A precipitation amount with two decimals and at least one digit before the point: 0 -> "0.00".
std::string precipitation_text(double value);

}  // namespace climora
