#include "data/same_day.h"

#include <optional>

namespace climora {
namespace {

// The day index of a calendar day in a year, or nothing when the year has no such day (29 February of
// a common year).
std::optional<std::size_t> day_index_in(int year, int month, int day) {
    if (day > month_length(month, year)) return std::nullopt;
    return static_cast<std::size_t>(julian_day(month, day, year) - julian_day(1, 1, year)) + 1;
}

}  // namespace

YearData year_by_calendar_day(const std::vector<YearData>& years, int year, const FillDay& fill) {
    YearData result;
    result.file_year = year;
    const YearSpan span = year_span(year);
    std::vector<DayOfYear> entries;
    for (int d = 1; d <= span.day_count; ++d) {
        const Date date = calendar_date(span.first_day + d - 1);
        entries.clear();
        for (const YearData& source : years)
            if (const std::optional<std::size_t> i = day_index_in(source.file_year, date.month, date.day))
                entries.push_back({&source, *i});
        if (!entries.empty()) fill(entries, result, static_cast<std::size_t>(d));
    }
    return result;
}

}  // namespace climora
