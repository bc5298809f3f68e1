#include "shell/plot_job.h"

#include <array>

#include "platform/clock.h"

namespace climora {

std::optional<int> period_code(const std::string& name) {
    static const std::array<const char*, 4> names{"week", "month", "quarter", "year"};
    for (std::size_t i = 0; i < names.size(); ++i)
        if (name == names[i]) return static_cast<int>(i);
    return std::nullopt;
}

std::optional<PeriodStats> place_weather_plots(const WeatherYear& year, const CompareYear& compare, int display_period,
                                               const std::optional<Date>& cursor, PlotState& state, std::string& error) {
    Placement placement = Placement::initial;
    if (cursor) {
        const long index = julian_day(cursor->month, cursor->day, cursor->year) - year.first_day + 1;
        if (index < 1 || index > year.day_count) {
            error = "--cursor: the day is not in " + std::to_string(year.file_year);
            return std::nullopt;
        }
        state.cursor_pos = static_cast<int>(index);
        placement = Placement::end_at_cursor;
    }
    return period_stats(year, compare, display_period, today(), placement, state);
}

}  // namespace climora
