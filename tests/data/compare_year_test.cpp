/*
 * Checks that compare_from_year copies a read year's name, year and daily figures into a
 * CompareYear, and that the day count comes from the year's own calendar: 2012 gives 366 days and
 * 2013 gives 365.
 */
#include "data/compare_year.h"

#include <gtest/gtest.h>

namespace climora {
namespace {

TEST(CompareYear, TakesTheDaysOfAReadYearUnderItsOwnCalendar) {
    YearData leap;
    leap.file_year = 2012;
    leap.day_high[60] = "41";
    leap.day_low[366] = "-3";
    leap.day_prec[1] = 0.5;
    leap.day_note[60] = "leap day";

    const CompareYear compare = compare_from_year(leap, "seattle-2012");
    EXPECT_EQ(compare.has_compare, 1);
    EXPECT_EQ(compare.cmp_name, "seattle-2012");
    EXPECT_EQ(compare.cmp_year, 2012);
    EXPECT_EQ(compare.cmp_day_count, 366);
    EXPECT_EQ(compare.cmp_high[60], "41");
    EXPECT_EQ(compare.cmp_low[366], "-3");
    EXPECT_EQ(compare.cmp_prec[1], 0.5);

    // Only file_year changes here, and the day arrays still hold their leap-year entries, yet the
    // count follows the year.
    leap.file_year = 2013;
    EXPECT_EQ(compare_from_year(leap, "x").cmp_day_count, 365);
}

}  // namespace
}  // namespace climora
