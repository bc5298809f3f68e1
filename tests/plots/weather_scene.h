#pragma once
// The first week of 2013 on the weather plots, with a few days filled in: the scene the plot drawing and
// cursor tests share.
#include <initializer_list>
#include <vector>

#include "plots/period_stats.h"
#include "plots/weather_plots.h"
#include "tests/summary/year_fixture.h"
#include "tests/support/recording_canvas.h"

namespace climora::test {

struct WeekScene {
    WeatherYear year;
    CompareYear compare;
    PlotState state;
    PeriodStats stats;

    // The period is 1 to 7 January with the cursor on `cursor`; the compare year is 2012 (a leap year,
    // read at the same day indexes) when with_compare is set.
    WeekScene(std::initializer_list<DayEntry> days, std::initializer_list<DayEntry> compare_days = {},
              bool with_compare = false, int cursor = 7)
        : year(year_of(2013, days)) {
        if (with_compare) compare = compare_of(2012, compare_days);
        state.cursor_pos = cursor;
        stats = period_stats(year, compare, DisplayPeriod::week, {6, 15, 2013}, Placement::end_at_cursor, state);
    }
    WeatherPlotData data() const { return {year, compare, stats, {}}; }
};

inline const Rgb light_blue = palette(Colour::light_blue);
inline const Rgb light_red = palette(Colour::light_red);

}  // namespace climora::test
