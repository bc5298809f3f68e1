#include "summary/summary_table.h"

#include <gtest/gtest.h>

#include "data/year_file.h"
#include "tests/summary/year_fixture.h"

namespace climora {
namespace {

using test::compare_of;
using test::year_of;

TEST(SummaryTable, EmptyYearShowsRulesForTemperaturesAndZerosForPrecipitation) {
    const SummaryTable table = summary_table(year_of(2013, {}), {});
    const SummaryTexts empty{"---", "---", "---", "0.00", "0.0"};
    for (int row = 1; row <= overall_row; ++row) EXPECT_EQ(table.rows[static_cast<std::size_t>(row)].current, empty) << row;
    EXPECT_EQ(table.rows[1].label, "January");
    EXPECT_EQ(table.rows[12].label, "December");
    EXPECT_EQ(table.rows[overall_row].label, "Overall");
    EXPECT_FALSE(table.has_compare);
}

TEST(SummaryTable, MonthWithHighsButNoLowsShowsOnlyItsHigh) {
    const SummaryTable table = summary_table(year_of(2013, {{4, 10, "61", ""}}), {});
    EXPECT_EQ(table.rows[4].current, (SummaryTexts{"61", "---", "---", "0.00", "0.0"}));
    EXPECT_EQ(table.rows[overall_row].current, (SummaryTexts{"61", "---", "---", "0.00", "0.0"}));
}

TEST(SummaryTable, FiguresRoundHalvesAwayFromZero) {
    // Average (12.5 + -3.5) / 2 = 4.5; wettest .125 and total .125 + .2 = .325 in their patterns.
    const SummaryTable table = summary_table(year_of(2013, {{6, 1, "12.5", "-2.5", 0.125}, {6, 2, "", "-3.5", 0.2}}), {});
    EXPECT_EQ(table.rows[6].current, (SummaryTexts{"13", "5", "-4", "0.20", "0.3"}));
}

TEST(SummaryTable, SumsThatOverflowShowNoFigureAndTheLargestAmountsAddUp) {
    // A file may hold a high of 308 digits; two of them overflow the sum behind the average.
    const std::string huge(308, '9');
    const double most = max_precipitation;
    const SummaryTable table = summary_table(year_of(2013, {{1, 1, huge, "0", most}, {1, 2, huge, "0", most}}), {});
    for (const int row : {1, overall_row}) {
        EXPECT_EQ(table.rows[static_cast<std::size_t>(row)].current[1], "---") << row;
        EXPECT_EQ(table.rows[static_cast<std::size_t>(row)].current[3], "1000000000.00") << row;
        EXPECT_EQ(table.rows[static_cast<std::size_t>(row)].current[4], "2000000000.0") << row;
    }
}

TEST(SummaryTable, CompareYearGetsItsOwnTextsOnItsOwnCalendar) {
    // 29 February 2012 is day 60, which is 1 March in 2013.
    CompareYear leap = compare_of(2012, {{2, 29, "40", "30", 1.5}}, "leap");
    const SummaryTable table = summary_table(year_of(2013, {{3, 1, "50", "35"}}, "common"), leap);
    EXPECT_TRUE(table.has_compare);
    EXPECT_EQ(table.file_name, "common");
    EXPECT_EQ(table.cmp_name, "leap");
    EXPECT_EQ(table.rows[2].current, (SummaryTexts{"---", "---", "---", "0.00", "0.0"}));
    EXPECT_EQ(table.rows[2].compare, (SummaryTexts{"40", "35", "30", "1.50", "1.5"}));
    EXPECT_EQ(table.rows[3].current, (SummaryTexts{"50", "43", "35", "0.00", "0.0"}));
    EXPECT_EQ(table.rows[3].compare[0], "---");
    EXPECT_EQ(table.rows[overall_row].compare, (SummaryTexts{"40", "35", "30", "1.50", "1.5"}));

    leap.has_compare = false;
    const SummaryTable without = summary_table(year_of(2013, {}), leap);
    EXPECT_FALSE(without.has_compare);
    EXPECT_EQ(without.rows[2].compare, SummaryTexts{});
}

}  // namespace
}  // namespace climora
