/*
 * Writes a Date as ISO text and reads it back. Parsing checks the shape first, then the year
 * against min_year and max_year, the month, and the day against month_length. A leading sign is
 * stripped before the shape test and put back on the year.
 */
#include "data/iso_date.h"

#include <cstdio>

#include "data/number_text.h"

namespace climora {

std::string iso_date_text(const Date& date) {
    char buffer[32];
    // %05d counts the minus sign in its width, so year -44 is written -0044.
    const char* format = date.year < 0 ? "%05d-%02d-%02d" : "%04d-%02d-%02d";
    std::snprintf(buffer, sizeof buffer, format, date.year, date.month, date.day);
    return buffer;
}

Result<Date> parse_iso_date(std::string_view text) {
    // Kept before the sign is removed, so every failure shows the text as given.
    const std::string quoted = "'" + std::string(text) + "'";
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // Four or five digits of year: the calendar's years have at most five, so none can overflow.
    const std::size_t dash = text.find('-');
    // For 2013-01-31 the dash is at 4 and the size is 10, dash plus 6; a five-digit year puts the
    // dash at 5.
    const bool shaped = dash != std::string_view::npos && dash >= 4 && dash <= 5 && text.size() == dash + 6 &&
                        text[dash + 3] == '-' && all_digits(text.substr(0, dash)) &&
                        all_digits(text.substr(dash + 1, 2)) && all_digits(text.substr(dash + 4, 2));
    if (!shaped) return Failure{quoted + " is not a date written YYYY-MM-DD, such as 2013-01-31"};
    // Date is built in month, day, year order.
    Date d{digits_value(text.substr(dash + 1, 2)), digits_value(text.substr(dash + 4, 2)), digits_value(text.substr(0, dash))};
    if (negative) d.year = -d.year;
    if (d.year < min_year || d.year > max_year)
        return Failure{quoted + " is outside the calendar's years, " + std::to_string(min_year) + " to " +
                       std::to_string(max_year)};
    if (d.month < 1 || d.month > 12)
        return Failure{quoted + " has no month " + std::to_string(d.month) + "; months run from 01 to 12"};
    // month_length takes the year as well as the month, so a day's limit can differ from year to
    // year.
    if (d.day < 1 || d.day > month_length(d.month, d.year))
        return Failure{quoted + " is no day of the calendar: " + std::string(month_name[static_cast<std::size_t>(d.month)]) +
                       " " + std::to_string(d.year) + " has " + std::to_string(month_length(d.month, d.year)) + " days"};
    return d;
}

}  // namespace climora
