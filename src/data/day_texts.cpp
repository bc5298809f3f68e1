#include "data/day_texts.h"

#include "data/number_text.h"

namespace climora {

std::string date_text(const Date& date) {
    // number_text puts the blank before the day and the year.
    return std::string(month_abbr[static_cast<std::size_t>(date.month)]) + number_text(date.day) + "," +
           number_text(date.year);
}

std::string precipitation_text(double value) { return format_pattern(value, "#0.#0"); }

}  // namespace climora
