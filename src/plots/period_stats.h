#pragma once
// The period the weather plots show, placed within the year, and the figures of that period for the
// current year and the compare year: extremes, sums and counts, the first and last days with data, and
// the value ranges the axes must cover.
#include "data/calendar.h"
#include "data/compare_year.h"
#include "data/weather_year.h"
#include "data/figure_marks.h"
#include "plots/plot_state.h"

namespace climora {

// The lengths the Display Period dialog offers, numbered as the settings file keeps them.
enum class DisplayPeriod { week = 0, month = 1, quarter = 2, year = 3 };

// Where period_stats puts the period; the numbers are the codes the callers pass.
enum class Placement {
    initial = 1,          // ending today when today lies in the year, else the year's last or first period
    end_at_cursor = 2,    // the Display button, or the cursor pushed past the left end
    unchanged = 3,        // a compare year loaded or removed
    start_at_cursor = 4,  // the cursor pushed past the right end
};

// Last day index minus first day index of a period: 6, 30 or 91, or the whole year (day_count - 1).
int period_span(DisplayPeriod display_period, int day_count);

// Sets period_first and period_last (and, for the initial placement, cursor_pos) in state. today_index is
// today's day index in the year (below 1 or above day_count for another year); is_today_year tells
// whether the file is of today's year.
void place_period(PlotState& state, Placement placement, DisplayPeriod display_period, int day_count, int today_index,
                  bool is_today_year);

// The figures of one data set over the period. Day fields are day indexes, 0 when no day has data.
struct PeriodFigures {
    double highest_high = no_highest;
    double lowest_low = no_lowest;
    double wettest_day = 0;  // the largest amount above 0
    double high_sum = 0;
    double high_count = 0;
    double low_sum = 0;
    double low_count = 0;
    double precip_total = 0;
    int first_high_day = 0;
    int last_high_day = 0;
    int first_low_day = 0;
    int last_low_day = 0;
    friend bool operator==(const PeriodFigures&, const PeriodFigures&) = default;
};

struct PeriodStats {
    PeriodFigures current;
    PeriodFigures compare;  // start values without a compare year
    Date period_first_date;
    Date period_last_date;
    // Shared by both data sets: they stand in for a missing end of the temperature range.
    double lowest_high = no_lowest;
    double highest_low = no_highest;
};

// Places the period, then computes both sets' figures and sets the three plot ranges in state. The
// compare year counts while has_compare is set and is read at the same day indexes as the current year.
PeriodStats period_stats(const WeatherYear& year, const CompareYear& compare, DisplayPeriod display_period, Date today,
                         Placement placement, PlotState& state);

}  // namespace climora
