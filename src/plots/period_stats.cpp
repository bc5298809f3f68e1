#include "plots/period_stats.h"

#include <algorithm>
#include <string>

#include "data/number_text.h"

namespace climora {
namespace {

// The precipitation range of a dry period, so the band still has a scale.
constexpr double dry_prec_max = 0.25;
// The temperature range of a period without any temperature.
constexpr double empty_temp_max = 90;
constexpr double empty_temp_min = 30;

void place_in_year(PlotState& state, Placement placement, int span, int day_count, int today_index) {
    const int length = span + 1;
    switch (placement) {
    case Placement::initial:
        state.period_last = std::min(today_index, day_count);
        state.period_first = state.period_last - span;
        break;
    case Placement::end_at_cursor:
        state.period_last = state.cursor_pos;
        state.period_first = state.cursor_pos - span;
        break;
    case Placement::start_at_cursor:
        state.period_first = state.cursor_pos;
        state.period_last = state.cursor_pos + span;
        if (state.period_last > day_count) {
            state.period_last = day_count;
            state.period_first = day_count - span;
        }
        break;
    case Placement::unchanged:
        break;
    }
    // A period that would begin before 1 January is the year's first period, of full length.
    if (state.period_first < 1) {
        state.period_first = 1;
        state.period_last = length;
    }
}

// The days one data set has in the period, read at the period's day indexes.
struct DaySource {
    const DayArray<std::string>& high;
    const DayArray<std::string>& low;
    const DayArray<double>& prec;
};

// Counts one present value of a kind (highs or lows) and moves that kind's days with data.
void count_value(double value, int day, double& sum, double& count, int& first_day, int& last_day) {
    sum += value;
    count += 1;
    if (first_day == 0) first_day = day;
    last_day = day;
}

void add_period_days(const DaySource& days, int first, int last, PeriodFigures& f, PeriodStats& shared) {
    for (int i = first; i <= last; ++i) {
        const auto at = static_cast<std::size_t>(i);
        if (!days.high[at].empty()) {
            const double v = leading_number(days.high[at]);
            f.highest_high = std::max(f.highest_high, v);
            shared.lowest_high = std::min(shared.lowest_high, v);
            count_value(v, i, f.high_sum, f.high_count, f.first_high_day, f.last_high_day);
        }
        if (!days.low[at].empty()) {
            const double v = leading_number(days.low[at]);
            f.lowest_low = std::min(f.lowest_low, v);
            shared.highest_low = std::max(shared.highest_low, v);
            count_value(v, i, f.low_sum, f.low_count, f.first_low_day, f.last_low_day);
        }
        f.precip_total += days.prec[at];
        f.wettest_day = std::max(f.wettest_day, days.prec[at]);
    }
}

// A range end that no data set reached is taken from the other kind of temperature.
void fill_missing_temperatures(PlotState& state, const PeriodStats& stats) {
    const bool no_high = state.plot_temp_max == no_highest;
    const bool no_low = state.plot_temp_min == no_lowest;
    if (no_high && no_low) {
        state.plot_temp_max = empty_temp_max;
        state.plot_temp_min = empty_temp_min;
    } else if (no_high) {
        state.plot_temp_max = stats.highest_low;
    } else if (no_low) {
        state.plot_temp_min = stats.lowest_high;
    }
}

}  // namespace

int period_span(DisplayPeriod display_period, int day_count) {
    switch (display_period) {
    case DisplayPeriod::week: return 6;
    case DisplayPeriod::quarter: return 91;
    case DisplayPeriod::year: return day_count - 1;
    case DisplayPeriod::month: break;
    }
    return 30;
}

void place_period(PlotState& state, Placement placement, DisplayPeriod display_period, int day_count, int today_index,
                  bool is_today_year) {
    // The cursor only ever stands on a day of the year; keeping it there keeps the period inside too.
    state.cursor_pos = std::clamp(state.cursor_pos, 1, day_count);
    if (display_period == DisplayPeriod::year) {
        if (placement != Placement::unchanged) {
            state.period_first = 1;
            state.period_last = day_count;
        }
    } else {
        place_in_year(state, placement, period_span(display_period, day_count), day_count, today_index);
    }
    if (placement == Placement::initial) {
        const bool today_shown = today_index >= state.period_first && today_index <= state.period_last;
        state.cursor_pos = is_today_year && today_shown ? today_index : state.period_last;
    }
}

PeriodStats period_stats(const WeatherYear& year, const CompareYear& compare, DisplayPeriod display_period, Date today,
                         Placement placement, PlotState& state) {
    // Today's day index, kept just outside the year when today lies beyond it either way.
    const long today_jd = julian_day(today.month, today.day, today.year);
    const int today_index = static_cast<int>(std::clamp(today_jd - year.first_day + 1, 0L, year.day_count + 1L));
    place_period(state, placement, display_period, year.day_count, today_index, year.file_year == today.year);

    PeriodStats stats;
    stats.period_first_date = calendar_date(year.first_day + state.period_first - 1);
    stats.period_last_date = calendar_date(year.first_day + state.period_last - 1);

    add_period_days({year.day_high, year.day_low, year.day_prec}, state.period_first, state.period_last,
                    stats.current, stats);
    state.plot_temp_max = stats.current.highest_high;
    state.plot_temp_min = stats.current.lowest_low;
    state.plot_prec_max = stats.current.wettest_day > 0 ? stats.current.wettest_day : dry_prec_max;
    if (compare.has_compare) {
        add_period_days({compare.cmp_high, compare.cmp_low, compare.cmp_prec}, state.period_first,
                        state.period_last, stats.compare, stats);
        state.plot_temp_max = std::max(state.plot_temp_max, stats.compare.highest_high);
        state.plot_temp_min = std::min(state.plot_temp_min, stats.compare.lowest_low);
        state.plot_prec_max = std::max(state.plot_prec_max, stats.compare.wettest_day);
    }
    fill_missing_temperatures(state, stats);
    return stats;
}

}  // namespace climora
