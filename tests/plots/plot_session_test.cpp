// The plot session opened on exactly the days of a span, as the report draws a month and the year.
#include "plots/plot_session.h"

#include <gtest/gtest.h>

#include "tests/summary/year_fixture.h"

namespace climora {
namespace {

TEST(PlotSession, WeatherPlotsOfExactlyTheDaysOfAMonthWhateverTheDisplayPeriod) {
    const WeatherYear year = test::year_of(2012, {{1, 31, "30", "20", 9}, {2, 1, "12", "2", 0.5}, {2, 29, "8", "-3"},
                                                  {3, 1, "40", "35", 7}});
    const CompareYear compare = test::compare_of(2013, {{2, 10, "15", "1", 2}});
    PlotSession plots;
    plots.set_display_period(DisplayPeriod::week);
    plots.open_weather_days(year, compare, {6, 15, 2013}, 32, 60);
    EXPECT_EQ(plots.kind(), PlotKind::weather);
    EXPECT_EQ(plots.state().period_first, 32);
    EXPECT_EQ(plots.state().period_last, 60);
    EXPECT_EQ(plots.state().cursor_pos, 60);
    // Only February's days count: not 31 January's 30 and 9, nor 1 March's 40 and 7.
    EXPECT_EQ(plots.period_figures().current.highest_high, 12);
    EXPECT_EQ(plots.period_figures().current.lowest_low, -3);
    EXPECT_EQ(plots.period_figures().current.precip_total, 0.5);
    EXPECT_EQ(plots.period_figures().compare.highest_high, 15);
    EXPECT_EQ(plots.state().plot_prec_max, 2);
}

}  // namespace
}  // namespace climora
