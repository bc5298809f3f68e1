#pragma once
// A quality check of a year: the values that are most likely typing mistakes. A day without a value is
// never a finding in itself: missing is not zero.
#include <string>
#include <vector>

#include "data/weather_year.h"

namespace climora {

// A spike is a high or low that stands more than this far above or below both neighbouring days.
inline constexpr double default_spike = 20;

// The values of a day a finding can be about.
enum class DayValue { high, low, precip };

struct Finding {
    int day = 0;           // day index
    std::string sentence;  // what is wrong, as a plain sentence
    DayValue value = DayValue::high;  // the value it is about: where to look first
    bool also_low = false;            // a high below its low is about both
    friend bool operator==(const Finding&, const Finding&) = default;
};

// The findings of days 1 to the last day of the year, in day order, and within a day in this order:
// a high below the low; a high or low that is not a plain number; a negative precipitation; a high or
// low more than `spike` above or below both neighbouring days' values; a high without a low or a low
// without a high. Only plain numbers take part in comparisons.
std::vector<Finding> check_year(const YearData& year, double spike = default_spike);

// The findings of the days first to last only (clamped to the year), as check_year gives them: after a
// change of one day, its findings and its neighbours' are found again without checking the year.
std::vector<Finding> check_days(const YearData& year, int first, int last, double spike = default_spike);

// A finding as a list shows it: its date, two blanks, its sentence ("Mar 15, 2013  The high ...").
std::string dated_finding(const Finding& finding, int file_year);

// Whether a temperature text is a plain number: an optional minus sign, then digits with at most one
// point among or around them ("12", "-3.5", ".5", "12."), and at least one digit.
bool is_plain_number(const std::string& text);

}  // namespace climora
