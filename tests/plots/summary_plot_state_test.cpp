// Where the summary plots stand: the value ranges of the monthly figures and the cursor's month.
#include "plots/summary_plots.h"

#include <gtest/gtest.h>

#include "tests/summary/year_fixture.h"

namespace climora {
namespace {

using test::compare_of;
using test::year_of;

// Today for every state here, which makes 2013 the year the cursor follows.
const Date mid_2013{6, 15, 2013};

// The summary plots' state for a year and a compare year, on 15 June 2013.
PlotState summary_plot(const WeatherYear& year, const CompareYear& compare) {
    // Builds the monthly statistics of both years and then the plot state from them, using the
    // year's own file_year.
    return summary_plot_state(month_stats(year, compare), year.file_year, mid_2013);
}

// Set 1 holds the current year and set 2 the compare year; months are indexed 1 to 12.
const MonthFigures& month(const MonthStats& stats, int set, int m) {
    return stats.sets[static_cast<std::size_t>(set)].months[static_cast<std::size_t>(m)];
}

// April's 0.5 and 1.25 make 1.75, which beats September's 0.75, so the range follows a month total
// rather than the wettest day.
TEST(SummaryPlotState, PrecipitationRangeIsTheWettestMonthsTotal) {
    const auto stats =
        month_stats(year_of(2013, {{4, 1, "", "", 0.5}, {4, 2, "", "", 1.25}, {9, 30, "", "", 0.75}}), {});
    EXPECT_EQ(summary_plot_state(stats, 2013, mid_2013).plot_prec_max, 1.75);
}

// With no data, every month's precipitation figures are 0. The ranges then fall back to 0.25 for
// precipitation and 30 to 90 degrees.
TEST(SummaryPlotState, EmptyYearGetsDefaultRanges) {
    const auto stats = month_stats(year_of(2013, {}), {});
    for (int m = 1; m <= 12; ++m) {
        EXPECT_EQ(month(stats, 1, m)[Figure::wettest_day], 0);
        EXPECT_EQ(month(stats, 1, m)[Figure::precip_total], 0);
    }
    EXPECT_EQ(stats.sets[1].year.precip_total, 0);
    const PlotState plot = summary_plot_state(stats, 2013, mid_2013);
    EXPECT_EQ(plot.plot_prec_max, 0.25);
    EXPECT_EQ(plot.plot_temp_max, 90);
    EXPECT_EQ(plot.plot_temp_min, 30);
}

// A year with only a low of 12 gets 12 to 62, and one with only a high of 70 gets 20 to 70.
TEST(SummaryPlotState, OneSidedTemperaturesGetAFiftyDegreeRange) {
    const auto only_lows = summary_plot(year_of(2013, {{2, 1, "", "12"}}), {});
    EXPECT_EQ(only_lows.plot_temp_min, 12);
    EXPECT_EQ(only_lows.plot_temp_max, 62);
    const auto only_highs = summary_plot(year_of(2013, {{2, 1, "70", ""}}), {});
    EXPECT_EQ(only_highs.plot_temp_max, 70);
    EXPECT_EQ(only_highs.plot_temp_min, 20);
}

// Today lies in 2013, so the 2013 year's cursor is June and the 2012 year's is December. In both
// cases the period fields hold 2 and 11.
TEST(SummaryPlotState, CursorOnTodaysMonthInThisYearElseOnDecember) {
    const auto this_year = summary_plot(year_of(2013, {}), {});
    EXPECT_EQ(this_year.cursor_pos, 6);
    EXPECT_EQ(this_year.period_first, 2);
    EXPECT_EQ(this_year.period_last, 11);
    EXPECT_EQ(summary_plot(year_of(2012, {}), {}).cursor_pos, 12);
}

// The compare year's 35 and -8 and its August total of 3 + 2 = 5 set the ranges. Set 1's year
// figures still hold only the current year's values.
TEST(SummaryPlotState, CompareYearWithLargerExtremesWidensTheRangesAndKeepsItsOwnYearFigures) {
    const WeatherYear current = year_of(2013, {{1, 1, "20", "5", 1}});
    const CompareYear other = compare_of(2012, {{8, 1, "35", "-8", 3}, {8, 2, "", "", 2}});
    const auto stats = month_stats(current, other);
    const PlotState plot = summary_plot_state(stats, 2013, mid_2013);
    EXPECT_EQ(plot.plot_temp_max, 35);
    EXPECT_EQ(plot.plot_temp_min, -8);
    EXPECT_EQ(plot.plot_prec_max, 5);
    EXPECT_EQ(stats.sets[1].year.highest_high, 20);
    EXPECT_EQ(stats.sets[1].year.precip_total, 1);
    EXPECT_EQ(stats.sets[2].year.highest_high, 35);
    EXPECT_EQ(stats.sets[2].year.lowest_low, -8);
    EXPECT_EQ(month(stats, 2, 8)[Figure::precip_total], 5);
}

// The compare days are still in the CompareYear, but with has_compare false they reach neither the
// ranges nor set 2. Set 2's year keeps a highest of -200 and a high count of 0.
TEST(SummaryPlotState, UnloadedCompareArraysAreIgnored) {
    CompareYear stale = compare_of(2012, {{8, 1, "99", "-50", 9}});
    stale.has_compare = false;
    const auto stats = month_stats(year_of(2013, {{1, 1, "20", "5", 1}}), stale);
    const PlotState plot = summary_plot_state(stats, 2013, mid_2013);
    EXPECT_EQ(plot.plot_temp_max, 20);
    EXPECT_EQ(plot.plot_temp_min, 5);
    EXPECT_EQ(plot.plot_prec_max, 1);
    EXPECT_EQ(stats.sets[2].year.highest_high, -200);
    EXPECT_EQ(stats.sets[2].year.high_count, 0);
}

}  // namespace
}  // namespace climora
