/*
 * Checks that year_normals turns several years into one year of day-by-day means for a target
 * year. Days are matched by month and day rather than by index, and each filled day's note counts
 * the years it drew on. Each case gives the target year, the day index and the expected high, low,
 * precipitation and note, checked through test::expect_made_days.
 */
#include "data/year_normals.h"

#include <gtest/gtest.h>

#include "tests/data/calendar_day_fixture.h"

namespace climora {
namespace {

using test::set_day;
using test::year_of;

// Three small years, the middle one a leap year, so 1 March is day 60, 61 and 60 of them.
std::vector<YearData> three_years() {
    YearData a = year_of(2011), b = year_of(2012), c = year_of(2013);
    set_day(a, 3, 1, "50", "40", 0.1);
    // The high "52.5x" counts as 52.5 and the empty high of 2013 is left out: (50 + 52.5) / 2 =
    // 51.25, shown as "51.3".
    set_day(b, 3, 1, "52.5x", "41", 0);
    set_day(c, 3, 1, "", "42", 0.2);
    set_day(b, 2, 29, "45", "-3", 1.0 / 3);
    // Highs "-", "10" and "" give (0 + 10) / 2 = 5.0; lows -0.1, 0 and 0.04 average -0.02, shown
    // as "0.0".
    set_day(a, 1, 2, "-", "-0.1", 0);
    set_day(b, 1, 2, "10", "0", 0);
    set_day(c, 1, 2, "", "0.04", 0);
    // Lows -1, -2 and -2 average -1.67, shown as "-1.7", on day 365 of 2015 and day 366 of 2016.
    set_day(a, 12, 31, "", "-1", 0);
    set_day(b, 12, 31, "", "-2", 0);
    set_day(c, 12, 31, "", "-2", 0);
    b.day_note[1] = "new year";
    return {a, b, c};
}

TEST(YearNormals, MeansOfTheSameCalendarDay) {
    const std::vector<YearData> years = three_years();
    const test::MadeDay cases[] = {
        {"matched by month and day, means over the years with a value", 2015, 60, "51.3", "41.0", 0.1, "normal of 3 years"},
        {"a leap year of normals shifts March by a day", 2016, 61, "51.3", "41.0", 0.1, "normal of 3 years"},
        {"29 February from the years that have it", 2016, 60, "45.0", "-3.0", 0.33, "normal of 1 year"},
        {"a lone minus counts as 0; a mean near zero is not negative", 2015, 2, "5.0", "0.0", 0, "normal of 3 years"},
        {"no year has a high: empty, the lows still count", 2015, 365, "", "-1.7", 0, "normal of 3 years"},
        {"same day in a leap year of normals", 2016, 366, "", "-1.7", 0, "normal of 3 years"},
        {"a day without values keeps only its note", 2015, 100, "", "", 0, "normal of 3 years"},
        {"notes of the years are not carried over", 2015, 1, "", "", 0, "normal of 3 years"},
        {"entry 366 of a common year stays empty", 2015, 366, "", "", 0, ""},
    };
    test::expect_made_days(year_normals, years, cases);
}

TEST(YearNormals, LeapDayThatNoYearHasStaysEmpty) {
    // Neither 2013 nor 2014 has 29 February, so day 60 of 2016 gets no note while its neighbours
    // still count both years.
    const YearData normals = year_normals({year_of(2013), year_of(2014)}, 2016);
    EXPECT_EQ(normals.day_note[59], "normal of 2 years");
    EXPECT_EQ(normals.day_note[60], "");
    EXPECT_EQ(normals.day_note[61], "normal of 2 years");
}

}  // namespace
}  // namespace climora
