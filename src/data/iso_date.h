#pragma once
// Dates written the ISO way, YYYY-MM-DD. The CSV exchange, the plots' --cursor, CLIMORA_TODAY and the
// report's machine-readable dates all read and write them here, so each takes the same years.
#include <string>
#include <string_view>

#include "data/calendar.h"
#include "data/result.h"

namespace climora {

// YYYY-MM-DD; a year outside 0-9999 gets a sign or more digits, as ISO 8601 extends the form
// ("-0044-03-15", "12345-01-01").
std::string iso_date_text(const Date& date);

// Reads what iso_date_text writes (a leading + is taken too), for every year of the calendar, min_year
// to max_year. A failure says why the text is no date: its shape, or a year, month or day the calendar
// does not have.
[[nodiscard]] Result<Date> parse_iso_date(std::string_view text);

}  // namespace climora
