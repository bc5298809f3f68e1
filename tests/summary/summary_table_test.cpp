/*
 * Checks summary_table, which turns a year's figures into the texts of a table: rows 1 to 12 for
 * the months and overall_row for the year, each with texts for the current year, the compare year
 * and, in the differences view, their difference. The five columns hold the highest high, the
 * average, the lowest low, the wettest day and the precipitation total. A missing figure shows as
 * ---, one too large to show as asterisks, and a figure with decimals that is too wide for its
 * field loses them. Differences are taken from the figures as shown, so a shortened figure gives a
 * whole-number difference.
 */
#include "summary/summary_table.h"

#include <gtest/gtest.h>
#include <cstdio>

#include "files/year_file.h"
#include "tests/summary/year_fixture.h"

namespace climora {
namespace {

using test::compare_of;
using test::year_of;

TEST(SummaryTable, EmptyYearShowsRulesForTemperaturesAndZerosForPrecipitation) {
    const SummaryTable table = summary_table(year_of(2013, {}), {});
    // Temperatures show rules when missing; precipitation always has a figure, zero here, with two
    // decimals for the wettest day and one for the total.
    const SummaryTexts empty{"---", "---", "---", "0.00", "0.0"};
    for (int row = 1; row <= overall_row; ++row) EXPECT_EQ(table.rows[static_cast<std::size_t>(row)].current, empty) << row;
    EXPECT_EQ(table.rows[1].label, "January");
    EXPECT_EQ(table.rows[12].label, "December");
    EXPECT_EQ(table.rows[overall_row].label, "Overall");
    EXPECT_FALSE(table.has_compare);
}

TEST(SummaryTable, MonthWithHighsButNoLowsShowsOnlyItsHigh) {
    // The average needs both a high and a low, so it stays ---; April is the only month with data,
    // so the overall row matches it.
    const SummaryTable table = summary_table(year_of(2013, {{4, 10, "61", ""}}), {});
    EXPECT_EQ(table.rows[4].current, (SummaryTexts{"61", "---", "---", "0.00", "0.0"}));
    EXPECT_EQ(table.rows[overall_row].current, (SummaryTexts{"61", "---", "---", "0.00", "0.0"}));
}

TEST(SummaryTable, FiguresRoundHalvesAwayFromZero) {
    // Average (12.5 + -3.5) / 2 = 4.5; wettest .125 and total .125 + .2 = .325 in their patterns.
    const SummaryTable table = summary_table(year_of(2013, {{6, 1, "12.5", "-2.5", 0.125}, {6, 2, "", "-3.5", 0.2}}), {});
    // The lowest low -3.5 shows as -4 and the high 12.5 as 13: halves go away from zero on both
    // sides.
    EXPECT_EQ(table.rows[6].current, (SummaryTexts{"13", "5", "-4", "0.20", "0.3"}));
}

TEST(SummaryTable, SumsThatOverflowShowNoFigureAndTheLargestAmountsFillTheirFields) {
    // A file may hold a high of 308 digits; two of them overflow the sum behind the average.
    const std::string huge(308, '9');
    const double most = max_precipitation;
    const SummaryTable table = summary_table(year_of(2013, {{1, 1, huge, "0", most}, {1, 2, huge, "0", most}}), {});
    for (const int row : {1, overall_row}) {
        // The 308-digit high cannot fit the three-character temperature field, so it shows as
        // asterisks, while the overflowed average shows as missing.
        EXPECT_EQ(table.rows[static_cast<std::size_t>(row)].current[0], "***") << row;
        EXPECT_EQ(table.rows[static_cast<std::size_t>(row)].current[1], "---") << row;
        EXPECT_EQ(table.rows[static_cast<std::size_t>(row)].current[3], "*****") << row;
        EXPECT_EQ(table.rows[static_cast<std::size_t>(row)].current[4], "*****") << row;
    }
}

TEST(SummaryTable, FiguresWiderThanTheirFieldLoseTheirDecimalsFirst) {
    // A wettest day of 100.25 and a total of 1226.4 (wet years in millimetres); a low of -100.
    const SummaryTable table =
        summary_table(year_of(2013, {{5, 1, "5", "-100", 100.25}, {5, 2, "", "", 1126.15}}), {});
    // The wettest day is the larger amount, 1126.15, and the total 100.25 + 1126.15 = 1226.4; both
    // are too wide for their fields with decimals and drop them. The average (5 + -100) / 2 =
    // -47.5 rounds to -48, and the low -100 has no decimals to drop, so it shows as asterisks.
    EXPECT_EQ(table.rows[5].current, (SummaryTexts{"5", "-48", "***", "1126", "1226"}));
    EXPECT_EQ(table.rows[overall_row].current, (SummaryTexts{"5", "-48", "***", "1126", "1226"}));
    // April has no data and keeps its usual decimals.
    EXPECT_EQ(table.rows[4].current, (SummaryTexts{"---", "---", "---", "0.00", "0.0"})) << "figures that fit stay";
}

TEST(SummaryTable, CompareYearGetsItsOwnTextsOnItsOwnCalendar) {
    // 29 February 2012 is day 60, which is 1 March in 2013.
    CompareYear leap = compare_of(2012, {{2, 29, "40", "30", 1.5}}, "leap");
    const SummaryTable table = summary_table(year_of(2013, {{3, 1, "50", "35"}}, "common"), leap);
    EXPECT_TRUE(table.has_compare);
    // The names come from the names given to year_of and compare_of.
    EXPECT_EQ(table.file_name, "common");
    EXPECT_EQ(table.cmp_name, "leap");
    EXPECT_EQ(table.rows[2].current, (SummaryTexts{"---", "---", "---", "0.00", "0.0"}));
    // February of the compare year: average (40 + 30) / 2 = 35, and 1.5 shows as 1.50 and 1.5.
    EXPECT_EQ(table.rows[2].compare, (SummaryTexts{"40", "35", "30", "1.50", "1.5"}));
    // March of 2013: average (50 + 35) / 2 = 42.5 rounds to 43.
    EXPECT_EQ(table.rows[3].current, (SummaryTexts{"50", "43", "35", "0.00", "0.0"}));
    EXPECT_EQ(table.rows[3].compare[0], "---");
    EXPECT_EQ(table.rows[overall_row].compare, (SummaryTexts{"40", "35", "30", "1.50", "1.5"}));

    leap.has_compare = false;
    const SummaryTable without = summary_table(year_of(2013, {}), leap);
    EXPECT_FALSE(without.has_compare);
    // Without a compare year, the compare texts stay empty.
    EXPECT_EQ(without.rows[2].compare, SummaryTexts{});
}

// The side-by-side texts of a figure as a number, as a reader takes them off the table.
double read_figure(const std::string& text) { return std::stod(text); }

// What a reader writes down for the difference of two figures shown with `decimals` decimals.
std::string written_difference(double difference, int decimals) {
    char text[32];
    // %+ gives every figure a sign, with the column's decimals.
    std::snprintf(text, sizeof text, "%+.*f", decimals, difference);
    std::string out = text;
    // A difference that rounds to zero, such as -0.04 with one decimal, gives "-0.0" and is
    // written as "0.0".
    if (out.find_first_of("123456789") == std::string::npos) out.erase(0, 1);  // no sign on zero
    return out;
}

TEST(SummaryTable, DifferencesOfOneRealYearAgainstAnother) {
    const std::string data_dir = CLIMORA_TEST_DATA;
    WeatherYear year;
    year.take_data(read_year_file(data_dir + "/seattle-2013.ftw").value());
    year.file_name = "seattle-2013";
    const CompareYear other =
        compare_from_year(read_year_file(data_dir + "/seattle-2012.ftw").value(), "seattle-2012");
    // The same pair of years in both views, so the side-by-side texts are the shown figures the
    // differences are checked against.
    const SummaryTable side = summary_table(year, other);
    const SummaryTable table = summary_table(year, other, TableView::differences);
    EXPECT_TRUE(table.shows_differences);
    EXPECT_FALSE(side.shows_differences);
    EXPECT_EQ(compare_name_label(table), "Current minus Compare File: ");
    EXPECT_EQ(compare_name_label(side), "Compare File: ");

    // Every month and the year: the shown current figure minus the shown compare figure, a whole number
    // where either was shortened to one.
    const std::array<int, summary_columns> decimals{0, 0, 0, 2, 1};
    auto shortened = [&](const std::string& text, std::size_t i) {
        // A figure meant to have decimals but shown without a point was shortened to fit its
        // field.
        return decimals[i] > 0 && text.find('.') == std::string::npos;
    };
    for (int r = 1; r <= overall_row; ++r) {
        const SummaryRow& row = table.rows[static_cast<std::size_t>(r)];
        EXPECT_EQ(row.current, side.rows[static_cast<std::size_t>(r)].current) << r;
        EXPECT_EQ(row.compare, side.rows[static_cast<std::size_t>(r)].compare) << r;
        for (std::size_t i = 0; i < summary_columns; ++i) {
            // The difference is taken from the texts as shown, not from the unrounded figures.
            const double difference = read_figure(row.current[i]) - read_figure(row.compare[i]);
            const bool whole = shortened(row.current[i], i) || shortened(row.compare[i], i);
            EXPECT_EQ(row.difference[i], written_difference(difference, whole ? 0 : decimals[i]))
                << row.label << " " << i;
        }
    }
    EXPECT_EQ(table.rows[2].difference, (SummaryTexts{"-3", "+1", "+3", "-7.90", "-52.0"}));
    // A wet year's total of 1226.0 shows as 1226 for want of room in its field; its difference is whole.
    EXPECT_EQ(table.rows[overall_row].compare[4], "1226");
    // -10.70 keeps its two decimals because both wettest days fit their fields; -398 is whole
    // because the compare total was shortened.
    EXPECT_EQ(table.rows[overall_row].difference, (SummaryTexts{"0", "+1", "-4", "-10.70", "-398"}));
}

TEST(SummaryTable, DifferencesWhereAFigureIsMissing) {
    const WeatherYear year = year_of(2013, {{1, 5, "12", "", 0.5}, {2, 1, "3", "1", 0}});
    const CompareYear other = compare_of(2012, {{1, 5, "15", "-3", 1}, {3, 1, "", "2", 0.25}});
    const SummaryTable table = summary_table(year, other, TableView::differences);
    // January: 12 - 15 = -3 for the high; the current year has no low, so neither the low nor the
    // average has a difference; 0.5 - 1 = -0.50.
    EXPECT_EQ(table.rows[1].difference, (SummaryTexts{"-3", "---", "---", "-0.50", "-0.5"})) << "no current low";
    EXPECT_EQ(table.rows[2].difference, (SummaryTexts{"---", "---", "---", "0.00", "0.0"})) << "no compare figure";
    // March exists only in the compare year; its 0.25 shows as 0.3, so the total differs by 0.0 -
    // 0.3 = -0.3.
    EXPECT_EQ(table.rows[3].difference, (SummaryTexts{"---", "---", "---", "-0.25", "-0.3"})) << "no current figure";
    // Current year: average high (12 + 3) / 2 = 7.5 and low 1 make 4.25, shown 4; compare: 15 and
    // (-3 + 2) / 2 = -0.5 make 7.25, shown 7, so -3. Lows 1 - (-3) = +4. Totals 0.5 against 1.25,
    // shown 1.3, give -0.8.
    EXPECT_EQ(table.rows[overall_row].difference, (SummaryTexts{"-3", "-3", "+4", "-0.50", "-0.8"}));

    CompareYear none = other;
    none.has_compare = false;
    const SummaryTable alone = summary_table(year, none, TableView::differences);
    EXPECT_FALSE(alone.shows_differences) << "nothing to subtract without a compare year";
    // With no compare year, the difference texts stay empty.
    EXPECT_EQ(alone.rows[1].difference, SummaryTexts{});
}

}  // namespace
}  // namespace climora
