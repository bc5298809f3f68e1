/*
 * Checks period_stats, which places the plotted period and the cursor inside a year for a display
 * period and a placement, gathers the period's figures for the year and its compare year, and sets
 * the plots' temperature and precipitation ranges in the PlotState. Then checks the statistics
 * column, which turns such figures into the seven texts it shows. Years are built from a few day
 * entries by year_of and compare_of, and most figure tests go through march_week, which starts a
 * week at day 60 with the cursor there.
 */
#include "plots/period_stats.h"

#include <gtest/gtest.h>

#include "plots/plot_scale.h"
#include "plots/statistics_column.h"
#include "tests/summary/year_fixture.h"

namespace climora {
namespace {

using test::compare_of;
using test::year_of;
using code = DisplayPeriod;

constexpr Date june_20_2013{6, 20, 2013};  // day 171 of a common year

// cursor_before is the cursor going in; first, last and cursor are the period and cursor expected
// out. Every case starts from a period of 100 to 130.
struct PlacementCase {
    const char* rule;
    int file_year;
    Date today;
    DisplayPeriod display_period;
    Placement placement;
    int cursor_before;
    int first, last, cursor;
};

// Worked numbers: a month ending on day 171 runs 141 to 171, 31 days; a month ending at cursor 10
// cannot start before day 1, so it becomes 1 to 31 with the cursor left at 10; a week from cursor
// 362 would end at 368 past day 365, so it is moved back to 359 to 365; only the unchanged
// placement keeps 100 to 130.
const PlacementCase placement_cases[] = {
    {"early January: the year's first week, cursor on today", 2013, {1, 5, 2013}, code::week, Placement::initial, 1,
     1, 7, 5},
    {"a month ending today", 2013, june_20_2013, code::month, Placement::initial, 1, 141, 171, 171},
    {"last year's file opens on its last quarter", 2012, june_20_2013, code::quarter, Placement::initial, 1, 275,
     366, 366},
    {"next year's file opens on its first quarter", 2014, june_20_2013, code::quarter, Placement::initial, 1, 1, 92,
     92},
    {"the whole year, cursor on today", 2013, june_20_2013, code::year, Placement::initial, 1, 1, 365, 171},
    {"the whole year of another year, cursor on its last day", 2012, june_20_2013, code::year, Placement::initial, 1,
     1, 366, 366},
    {"New Year's Eve of a leap year", 2012, {12, 31, 2012}, code::month, Placement::initial, 1, 336, 366, 366},
    {"ending at the cursor", 2013, june_20_2013, code::month, Placement::end_at_cursor, 200, 170, 200, 200},
    {"ending at an early cursor keeps full length", 2013, june_20_2013, code::month, Placement::end_at_cursor, 10,
     1, 31, 10},
    {"starting at the cursor", 2013, june_20_2013, code::week, Placement::start_at_cursor, 100, 100, 106, 100},
    {"starting at a late cursor is pushed back", 2013, june_20_2013, code::week, Placement::start_at_cursor, 362,
     359, 365, 362},
    {"the whole year stays the whole year", 2012, june_20_2013, code::year, Placement::start_at_cursor, 50, 1, 366,
     50},
    {"unchanged", 2013, june_20_2013, code::month, Placement::unchanged, 120, 100, 130, 120},
};

TEST(PeriodPlacement, PlacesThePeriodAndTheCursor) {
    for (const PlacementCase& c : placement_cases) {
        SCOPED_TRACE(c.rule);
        PlotState state;
        state.period_first = 100;
        state.period_last = 130;
        state.cursor_pos = c.cursor_before;
        // The year holds no day entries and there is no compare year, so only placement is tested
        // here.
        const auto stats = period_stats(year_of(c.file_year, {}), {}, c.display_period, c.today, c.placement, state);
        EXPECT_EQ(state.period_first, c.first);
        EXPECT_EQ(state.period_last, c.last);
        EXPECT_EQ(state.cursor_pos, c.cursor);
        // Day n of the file's year is 1 January's Julian day plus n - 1; day 171 of 2013 is thus
        // 20 June.
        EXPECT_EQ(stats.period_first_date, calendar_date(julian_day(1, 1, c.file_year) + c.first - 1));
        EXPECT_EQ(stats.period_last_date, calendar_date(julian_day(1, 1, c.file_year) + c.last - 1));
    }
}

// The figures of the week of 1 to 7 March 2013 (days 60 to 66).
PeriodStats march_week(const WeatherYear& year, const CompareYear& compare, PlotState& state) {
    state.cursor_pos = 60;
    return period_stats(year, compare, code::week, june_20_2013, Placement::start_at_cursor, state);
}

// Each entry reads month, day, high text, low text, precipitation.
TEST(PeriodFigures, SumsExtremesAndDaysWithDataSkipEmptyTexts) {
    // Data outside the week must not count: 28 February and 8 March.
    const auto year = year_of(2013, {{2, 28, "99", "-9", 5},
                                     {3, 2, "", "30", 0.4},
                                     {3, 3, "51", "", 0},
                                     {3, 4, "47x", "28", 1.2},
                                     {3, 5, "-", "35", 0.3},
                                     {3, 6, "", "", 0.1},
                                     {3, 8, "80", "1", 9}});
    PlotState state;
    const PeriodStats stats = march_week(year, {}, state);
    const PeriodFigures& f = stats.current;
    EXPECT_EQ(f.highest_high, 51);
    EXPECT_EQ(f.high_sum, 51 + 47 + 0);  // a text without a number counts as 0
    // 3, 4 and 5 March have high texts; the empty ones of 2 and 6 March are not counted at all,
    // while "-" counts as a day with 0.
    EXPECT_EQ(f.high_count, 3);
    EXPECT_EQ(f.lowest_low, 28);
    EXPECT_EQ(f.low_sum, 30 + 28 + 35);
    EXPECT_EQ(f.low_count, 3);
    EXPECT_EQ(f.wettest_day, 1.2);
    // 0.4 + 0 + 1.2 + 0.3 + 0.1 sums decimals that are not exact in binary, hence
    // EXPECT_DOUBLE_EQ; the wettest day is one stored value and compares exactly.
    EXPECT_DOUBLE_EQ(f.precip_total, 2.0);
    // Day 60 is 1 March, so the highs run from 3 March (62) to 5 March (64) and the lows from 2
    // March (61) to 5 March (64).
    EXPECT_EQ(f.first_high_day, 62);
    EXPECT_EQ(f.last_high_day, 64);
    EXPECT_EQ(f.first_low_day, 61);
    EXPECT_EQ(f.last_low_day, 64);
    EXPECT_EQ(state.plot_temp_max, 51);
    EXPECT_EQ(state.plot_temp_min, 28);  // the range runs from the lowest low, whatever the highs hold
    EXPECT_EQ(state.plot_prec_max, 1.2);
    // With no compare year its figures stay at their defaults.
    EXPECT_EQ(stats.compare, PeriodFigures{});
}

struct RangeCase {
    const char* rule;
    WeatherYear year;
    CompareYear compare;
    double temp_max, temp_min, prec_max;
};

// Keeps the compare year's days but marks it as not loaded.
CompareYear ignored(CompareYear compare) {
    compare.has_compare = false;
    return compare;
}

TEST(PeriodRanges, CoverBothYearsWithFallbacksForMissingValues) {
    // With no temperature anywhere the range falls back to 90 down to 30. The precipitation top is
    // 0.25 for a dry current year even when the compare year has 0.1, yet a current wettest day of
    // 0.1 stands as it is and a wetter compare year raises it to 2; temp_max -1 marks cases
    // checking precipitation only.
    const RangeCase cases[] = {
        {"no temperature, no precipitation", year_of(2013, {}), {}, 90, 30, 0.25},
        {"a single high", year_of(2013, {{3, 3, "70", ""}}), {}, 70, 70, 0.25},
        {"lows only: the highest low tops the range", year_of(2013, {{3, 3, "", "40"}, {3, 4, "", "45"}}), {}, 45,
         40, 0.25},
        {"highs only in both: the lowest high of either year ends the range", year_of(2013, {{3, 3, "70", ""}}),
         compare_of(2012, {{3, 2, "60", ""}}), 70, 60, 0.25},
        {"highs only here, lows only there", year_of(2013, {{3, 3, "70", ""}}), compare_of(2012, {{3, 2, "", "20"}}),
         70, 20, 0.25},
        {"compare year warmer and colder", year_of(2013, {{3, 3, "70", "40"}}),
         compare_of(2012, {{3, 2, "75", "35"}}), 75, 35, 0.25},
        {"dry here, a little there", year_of(2013, {}), compare_of(2012, {{3, 2, "", "", 0.1}}), -1, -1, 0.25},
        {"a little here, dry there", year_of(2013, {{3, 3, "", "", 0.1}}), compare_of(2012, {}), -1, -1, 0.1},
        {"wetter compare year", year_of(2013, {{3, 3, "", "", 0.5}}), compare_of(2012, {{3, 2, "", "", 2}}), -1, -1,
         2},
        {"a compare year not loaded counts for nothing", year_of(2013, {{3, 3, "70", "40", 0.5}}),
         ignored(compare_of(2012, {{3, 2, "99", "-9", 3}})), 70, 40, 0.5},
    };
    for (const RangeCase& c : cases) {
        SCOPED_TRACE(c.rule);
        PlotState state;
        march_week(c.year, c.compare, state);
        if (c.temp_max != -1) {
            EXPECT_EQ(state.plot_temp_max, c.temp_max);
            EXPECT_EQ(state.plot_temp_min, c.temp_min);
        }
        EXPECT_EQ(state.plot_prec_max, c.prec_max);
    }
}

TEST(PeriodRanges, ASingleHighGetsAScaleBelowIt) {
    PlotState state;
    march_week(year_of(2013, {{3, 3, "70", ""}}), {}, state);
    // A single high gives a range of 70 to 70; nice_scale still makes a scale with 7 steps from 63
    // up to 70, the one value on its top line.
    const AxisScale scale = nice_scale(temp_steps, state.plot_temp_min, state.plot_temp_max);
    EXPECT_DOUBLE_EQ(scale.low, 63);
    EXPECT_DOUBLE_EQ(scale.high, 70);
    EXPECT_EQ(scale.count, 7);
}

// The compare year is read at the current year's day indexes, so from March on a leap year and a common
// year are one day apart: day 60 is 29 February in one and 1 March in the other.
TEST(PeriodFigures, CompareYearIsReadAtTheSameDayIndex) {
    struct Case {
        const char* rule;
        int year, compare_year;
        test::DayEntry compare_day;  // lands on day index 60
    };
    const Case cases[] = {
        {"leap year compared with a common year", 2012, 2013, {3, 1, "64", "41", 0.7}},
        {"common year compared with a leap year", 2013, 2012, {2, 29, "64", "41", 0.7}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        PlotState state;
        // Day 59 of the compare year lies before the period and must not count.
        const auto compare = compare_of(c.compare_year, {c.compare_day, {2, 28, "90", "-5", 4}});
        // The current year is empty, so every figure and both ranges come from the one compare day
        // at index 60.
        const PeriodStats stats = march_week(year_of(c.year, {}), compare, state);
        EXPECT_EQ(state.period_first, 60);
        EXPECT_EQ(stats.compare.first_high_day, 60);
        EXPECT_EQ(stats.compare.last_low_day, 60);
        EXPECT_EQ(stats.compare.highest_high, 64);
        EXPECT_EQ(stats.compare.lowest_low, 41);
        EXPECT_EQ(stats.compare.wettest_day, 0.7);
        EXPECT_EQ(stats.current, PeriodFigures{});
        EXPECT_EQ(state.plot_temp_max, 64);
        EXPECT_EQ(state.plot_prec_max, 0.7);
    }
}

using Texts = std::array<std::string, stat_row_count>;

TEST(StatisticsColumn, FiguresOfAPeriodAsTheColumnShowsThem) {
    PlotState state;
    const auto year = year_of(2013, {{3, 2, "", "30", 0.4}, {3, 3, "51", "", 0}, {3, 4, "47", "28", 1.25}});
    // Precipitation totals 0.4 + 0 + 1.25 = 1.65, shown with one decimal as 1.7, while the wettest
    // day keeps two decimals as 1.25.
    const PeriodStats stats = march_week(year, {}, state);
    // Ave High 49, Ave Low 29, Average 39.
    EXPECT_EQ(statistics_texts(column_figures(stats.current)), (Texts{"51", "49", "39", "29", "28", "1.25", "1.7"}));
}

// Highest high -200 and lowest low 200 with counts of 0 mean no highs or lows; a row without its
// data shows "---", and the Average row needs both highs and lows.
TEST(StatisticsColumn, MissingFiguresShowAsRules) {
    struct Case {
        const char* rule;
        ColumnFigures figures;
        Texts texts;
    };
    // Fields: highest high, lowest low, wettest day, high sum, high count, low sum, low count, total.
    const Case cases[] = {
        {"nothing at all", {-200, 200, 0, 0, 0, 0, 0, 0}, {"---", "---", "---", "---", "---", "0.00", "0.0"}},
        {"highs only", {70, 200, 0.5, 140, 2, 0, 0, 0.5}, {"70", "70", "---", "---", "---", "0.50", "0.5"}},
        {"lows only", {-200, 28, 0, 0, 0, 62, 2, 0}, {"---", "---", "---", "31", "28", "0.00", "0.0"}},
        {"halves round away from zero", {-2.5, -7.5, 0.125, 141, 2, -5, 2, 10.05},
         {"-3", "71", "34", "-3", "-8", "0.13", "10.1"}},
    };
    // Halves case: average high 141 / 2 = 70.5 gives 71, average low -5 / 2 = -2.5 gives -3, their
    // mean (70.5 - 2.5) / 2 = 34, and 0.125 and 10.05 round up to 0.13 and 10.1.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        EXPECT_EQ(statistics_texts(c.figures), c.texts);
    }
}

// The summary plots pass their year records, whose counts may be whole numbers; every field must land in
// its own row.
TEST(StatisticsColumn, ReadsAnyRecordWithTheFigureFields) {
    // The fields are declared in another order than ColumnFigures and the counts are ints, so
    // column_figures must take each field by its name: 200 / 4 = 50, 60 / 2 = 30, their mean 40.
    struct YearRecord {
        int high_count = 4, low_count = 2;
        double high_sum = 200, low_sum = 60, highest_high = 61, lowest_low = 29, wettest_day = 2.5,
               precip_total = 30;
    };
    EXPECT_EQ(statistics_texts(column_figures(YearRecord{})), (Texts{"61", "50", "40", "30", "29", "2.50", "30.0"}));
}

}  // namespace
}  // namespace climora
