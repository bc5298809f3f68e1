#pragma once
// A quality check of a year: the values that are most likely typing mistakes. A day without a value is
// never a finding in itself: missing is not zero.
#include <string>
#include <vector>

#include "data/weather_year.h"

namespace climora {

// A spike is a high or low that stands more than this far above or below both neighbouring days.
inline constexpr double default_spike = 20;

struct Finding {
    int day = 0;           // day index
    std::string sentence;  // what is wrong, as a plain sentence
};

// The findings of days 1 to the last day of the year, in day order, and within a day in this order:
// a high below the low; a high or low that is not a plain number; a negative precipitation; a high or
// low more than `spike` above or below both neighbouring days' values; a high without a low or a low
// without a high. Only plain numbers take part in comparisons.
std::vector<Finding> check_year(const YearData& year, double spike = default_spike);

// Whether a temperature text is a plain number: an optional minus sign, then digits with at most one
// point among or around them ("12", "-3.5", ".5", "12."), and at least one digit.
bool is_plain_number(const std::string& text);

}  // namespace climora
