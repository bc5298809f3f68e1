/*
 * Checks that summary_readout turns one month of MonthStats into text rows. Row 0 is the month's
 * name. Rows 1 to 3 are highs, lows and precipitation from set 1. When with_compare is set, rows 4
 * to 6 come from set 2. Highs and lows show as highest|average|lowest, with the average rounded
 * and a missing figure shown as "---". Precipitation shows figure 7 with two decimals and figure 8
 * with one.
 */
#include <gtest/gtest.h>

#include <string>

#include "plots/plot_scale.h"
#include "plots/summary_plots.h"

namespace climora {
namespace {

// One month's figures in the order of the figure indexes 1-8.
MonthFigures month(double hh, double ah, double lh, double hl, double al, double ll, double wet, double total) {
    MonthFigures f;
    // Slot 0 is filled with 0 so that the figure indexes start at 1: month(85, 72.4, …, 3.5) puts
    // 85 in value[1] and 3.5 in value[8].
    f.value = {0, hh, ah, lh, hl, al, ll, wet, total};
    return f;
}

// The figures to store, with the expected text of the highs, lows and precipitation rows.
struct ReadoutCase {
    const char* rule;
    MonthFigures figures;
    std::string highs, lows, prec;
};

// Traced from the cases: 72.4 shows as "72", 45.5 as "46" and -3.6 as "-4". A value of 0 is still
// printed, not taken as missing. An empty MonthFigures gives "---" for highs and lows but
// "0.00|0.0" for precipitation.
const ReadoutCase readout_cases[] = {
    {"highs 60 to 85 round their average", month(85, 72.4, 60, 50, 45.5, 40, 1.25, 3.5), "85|72|60", "50|46|40",
     "1.25|3.5"},
    {"a month without lows", month(85, 72.4, 60, no_highest, no_average, no_lowest, 0.3, 0.3), "85|72|60",
     "---|---|---", "0.30|0.3"},
    {"a highest high of 0 shows as 0", month(0, -3.6, -8, -9, -12, -15, 0, 0), "0|-4|-8", "-9|-12|-15", "0.00|0.0"},
    {"an average and a lowest low of 0 too", month(6, 0.4, -7, 11, 5, 0, 0, 0), "6|0|-7", "11|5|0", "0.00|0.0"},
    {"a month without any data", MonthFigures{}, "---|---|---", "---|---|---", "0.00|0.0"},
};

TEST(SummaryReadout, JoinsEachSetsFiguresWithBars) {
    for (const ReadoutCase& c : readout_cases) {
        SCOPED_TRACE(c.rule);
        MonthStats stats;
        // The same figures go into both sets at July, so the compare rows must read exactly like
        // the current ones.
        stats.sets[1].months[7] = c.figures;
        stats.sets[2].months[7] = c.figures;
        const Readout alone = summary_readout(stats, 7);
        // Without a compare year there are four rows: the name and three figure rows.
        EXPECT_EQ(alone.count, 4) << "no compare year, no compare rows";
        EXPECT_EQ(alone.texts[0], "July");
        EXPECT_EQ(alone.texts[1], c.highs);
        EXPECT_EQ(alone.texts[2], c.lows);
        EXPECT_EQ(alone.texts[3], c.prec);

        stats.with_compare = true;
        const Readout both = summary_readout(stats, 7);
        // The compare year adds three rows, at indexes 4 to 6.
        EXPECT_EQ(both.count, 7);
        EXPECT_EQ(both.texts[4], c.highs);
        EXPECT_EQ(both.texts[5], c.lows);
        EXPECT_EQ(both.texts[6], c.prec);
    }
}

// Set 2 differs from set 1 here, so a readout that took its compare rows from set 1 would show
// "0.50|2.0" instead of "1.00|4.0".
TEST(SummaryReadout, ReadsTheCompareYearFromItsOwnSet) {
    MonthStats stats;
    stats.sets[1].months[12] = month(50, 45, 40, 35, 30, 25, 0.5, 2);
    stats.sets[2].months[12] = month(60, 55, 50, 45, 40, 35, 1, 4);
    stats.with_compare = true;
    const auto texts = summary_readout(stats, 12).texts;
    EXPECT_EQ(texts[0], "December");
    EXPECT_EQ(texts[1], "50|45|40");
    EXPECT_EQ(texts[4], "60|55|50");
    EXPECT_EQ(texts[6], "1.00|4.0");
}

}  // namespace
}  // namespace climora
