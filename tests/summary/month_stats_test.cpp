/*
 * Checks month_stats, which turns a year's daily high, low and precipitation texts, and those of a
 * compare year, into figures for each month and for the whole year, with set 1 for the current
 * year and set 2 for the compare year. A figure with no data holds a mark instead: -200 for a
 * highest, 200 for a lowest and 999 for an average, and average_temperature then gives no value.
 * Each test builds its years with year_of and compare_of from the shared fixture, a day being
 * month, day, high text, low text and an optional precipitation amount.
 */
#include "summary/month_stats.h"

#include <gtest/gtest.h>

#include "tests/summary/year_fixture.h"

namespace climora {
namespace {

using test::compare_of;
using test::year_of;

// Set and month are used as indexes just as given, so month 1 is January.
const MonthFigures& month(const MonthStats& stats, int set, int m) {
    return stats.sets[static_cast<std::size_t>(set)].months[static_cast<std::size_t>(m)];
}

TEST(MonthStats, MonthWithoutHighsMarksItsHighFiguresAndKeepsItsLows) {
    // Only lows are given: 4 and -2 make a highest low of 4, a lowest of -2 and an average of (4 +
    // -2) / 2 = 1.
    const auto stats = month_stats(year_of(2013, {{1, 3, "", "4"}, {1, 9, "", "-2"}}), {});
    const MonthFigures& jan = month(stats, 1, 1);
    EXPECT_EQ(jan[Figure::highest_high], -200);
    EXPECT_EQ(jan[Figure::average_high], 999);
    EXPECT_EQ(jan[Figure::lowest_high], 200);
    EXPECT_EQ(jan[Figure::highest_low], 4);
    EXPECT_EQ(jan[Figure::average_low], 1);
    EXPECT_EQ(jan[Figure::lowest_low], -2);
    EXPECT_FALSE(average_temperature(jan));
}

TEST(MonthStats, MonthWithHighsButNoLowsHasAnAverageHighButNoAverageTemperature) {
    // Highs of 50 and 61 average (50 + 61) / 2 = 55.5; with no low there is nothing to pair it
    // with for a temperature.
    const auto stats = month_stats(year_of(2013, {{3, 1, "50", ""}, {3, 31, "61", ""}}), {});
    const MonthFigures& mar = month(stats, 1, 3);
    EXPECT_EQ(mar[Figure::average_high], 55.5);
    EXPECT_EQ(mar[Figure::average_low], 999);
    EXPECT_EQ(mar[Figure::highest_low], -200);
    EXPECT_EQ(mar[Figure::lowest_low], 200);
    EXPECT_FALSE(average_temperature(mar));
}

TEST(MonthStats, TextWithoutNumberCountsAsZero) {
    // "-" reads as 0 and "4x" as 4, so highs 0 and 10 average 5 and lows 0 and 4 average 2, giving
    // 3.5 for the temperature.
    const auto stats = month_stats(year_of(2013, {{5, 1, "-", "-"}, {5, 2, "10", "4x"}}), {});
    const MonthFigures& may = month(stats, 1, 5);
    EXPECT_EQ(may.high_count, 2);
    EXPECT_EQ(may[Figure::average_high], 5);
    EXPECT_EQ(may[Figure::lowest_high], 0);
    EXPECT_EQ(may[Figure::highest_low], 4);
    EXPECT_EQ(may[Figure::lowest_low], 0);
    EXPECT_EQ(average_temperature(may), 0.5 * (5 + 2));
}

TEST(MonthStats, HighsAtOrBelowTheMarkReadAsNoHighestHighThoughTheAverageExists) {
    // -250 is at or below the -200 mark, so the highest high keeps the mark; the average and the
    // lowest high still take -250.
    const auto stats = month_stats(year_of(2013, {{7, 1, "-250", "-260"}}), {});
    const MonthFigures& jul = month(stats, 1, 7);
    EXPECT_EQ(jul[Figure::highest_high], -200);
    EXPECT_EQ(jul[Figure::average_high], -250);
    EXPECT_EQ(jul[Figure::lowest_high], -250);
    EXPECT_EQ(stats.sets[1].year.highest_high, -200);
}

TEST(MonthStats, FebruaryFollowsEachSetsOwnYear) {
    // Day index 60 is 29 February in 2012 but 1 March in 2013; day 366 of a common year is no day.
    WeatherYear common = year_of(2013, {});
    common.day_high[59] = "59";
    common.day_high[60] = "60";
    // Index 59 is 28 February of 2013 and index 366 lies past its last day.
    common.day_high[366] = "99";
    CompareYear leap = compare_of(2012, {});
    leap.cmp_high[60] = "60";
    leap.cmp_high[61] = "61";
    leap.cmp_high[366] = "66";

    const auto stats = month_stats(common, leap);
    EXPECT_EQ(month(stats, 1, 2)[Figure::highest_high], 59);
    EXPECT_EQ(month(stats, 1, 3)[Figure::highest_high], 60);
    EXPECT_EQ(month(stats, 1, 12)[Figure::highest_high], -200);
    // Only indexes 59 and 60 count; the 366 of a common year adds nothing.
    EXPECT_EQ(stats.sets[1].year.high_count, 2);
    EXPECT_EQ(month(stats, 2, 2)[Figure::highest_high], 60);
    EXPECT_EQ(month(stats, 2, 3)[Figure::highest_high], 61);
    // In 2012, index 366 is 31 December, so it lands in that year's December.
    EXPECT_EQ(month(stats, 2, 12)[Figure::highest_high], 66);
}

TEST(MonthStats, PrecipitationTotalsWettestDaysAndRange) {
    const auto stats =
        month_stats(year_of(2013, {{4, 1, "", "", 0.5}, {4, 2, "", "", 1.25}, {9, 30, "", "", 0.75}}), {});
    // April: 0.5 + 1.25 = 1.75 in all, wettest 1.25; September holds the other 0.75, so the year
    // totals 2.5.
    EXPECT_EQ(month(stats, 1, 4)[Figure::wettest_day], 1.25);
    EXPECT_EQ(month(stats, 1, 4)[Figure::precip_total], 1.75);
    EXPECT_EQ(month(stats, 1, 9)[Figure::precip_total], 0.75);
    EXPECT_EQ(stats.sets[1].year.wettest_day, 1.25);
    EXPECT_EQ(stats.sets[1].year.precip_total, 2.5);
}

TEST(MonthStats, YearAverageIsAMeanOverDaysNotOverMonths) {
    // January: 3 days of 10/0; February: 1 day of 50/20. Per day: highs 80/4 = 20, lows 20/4 = 5.
    const auto stats = month_stats(
        year_of(2013, {{1, 1, "10", "0"}, {1, 2, "10", "0"}, {1, 3, "10", "0"}, {2, 1, "50", "20"}}), {});
    const YearFigures& y = stats.sets[1].year;
    // A mean of the two monthly averages would give (10 + 50) / 2 = 30, not the 20 over four days.
    EXPECT_EQ(average_high(y), 20);
    EXPECT_EQ(average_low(y), 5);
    EXPECT_EQ(average_temperature(y), 12.5);
    // A year with highs but no lows has no average low.
    EXPECT_FALSE(average_low(month_stats(year_of(2013, {{1, 1, "10", ""}}), {}).sets[1].year));
}

}  // namespace
}  // namespace climora
