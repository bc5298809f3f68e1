/*
 * Checks the axis scaling. nice_scale turns a requested step count and a data range into round
 * limits, a step and a count. The label helpers turn such a scale into screen texts (top to
 * bottom, with a blank or a minus in front) and into paper texts (bottom to top, with no blank).
 * The mapping helpers place days, months, temperatures and precipitation on the plot's pixel
 * bands. The table-driven cases run in loops under SCOPED_TRACE, so a failure names its rule.
 */
#include "plots/plot_scale.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace climora {
namespace {

// Degenerate inputs for the range cases: a missing value, an unbounded one and the largest finite
// double.
constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double max = std::numeric_limits<double>::max();

// Screen labels follow axis_label_values, which the table expects top to bottom. axis_label_text
// puts a blank before values that are not negative and drops the leading zero, so 0.3 becomes "
// .3".
std::vector<std::string> screen_labels(const AxisScale& scale) {
    std::vector<std::string> texts;
    for (const double v : axis_label_values(scale)) texts.push_back(axis_label_text(v));
    return texts;
}

// Paper labels use their own value order and formatter, so the same scale reads bottom to top
// without the leading blank.
std::vector<std::string> paper_labels(const AxisScale& scale) {
    std::vector<std::string> texts;
    for (const double v : paper_label_values(scale)) texts.push_back(paper_label_text(v));
    return texts;
}

// n is the requested step count and low and high are the data range. expected is the AxisScale as
// low, high, step and count, where low + step × count equals high (20 + 10 × 7 = 90).
struct ScaleCase {
    const char* rule;
    double n, low, high;
    AxisScale expected;
    std::vector<std::string> labels;  // the screen's, top to bottom
};

// Each range widens outward onto multiples of a round step: 25 to 88 with 5.5 steps lands on 20
// and 90 by 10, which is 7 steps. Equal limits widen downwards only. Reversed limits give the same
// scale as ordered ones, and a NaN low behaves like equal limits at the high.
const ScaleCase scale_cases[] = {
    {"round temperatures", 5.5, 25, 88, {20, 90, 10, 7}, {" 90", " 80", " 70", " 60", " 50", " 40", " 30", " 20"}},
    {"upper limit reaches ten units, unit raised", 5.5, 20, 95, {20, 100, 10, 8},
     {" 100", " 90", " 80", " 70", " 60", " 50", " 40", " 30", " 20"}},
    {"wide range, unit raised", 5.5, 12, 97, {0, 100, 20, 5}, {" 100", " 80", " 60", " 40", " 20", " 0"}},
    {"below zero", 5.5, -10, 5, {-10, 6, 2, 8}, {" 6", " 4", " 2", " 0", "-2", "-4", "-6", "-8", "-10"}},
    {"equal limits widen downwards", 5.5, 70, 70, {63, 70, 1, 7},
     {" 70", " 69", " 68", " 67", " 66", " 65", " 64", " 63"}},
    {"light precipitation", 2.5, 0, 0.25, {0, 0.3, 0.1, 3}, {" .3", " .2", " .1", " 0"}},
    {"heavy precipitation", 2.5, 0, 12.3, {0, 15, 5, 3}, {" 15", " 10", " 5", " 0"}},
    {"just under ten", 2.5, 0, 9.96, {0, 10, 5, 2}, {" 10", " 5", " 0"}},
    // Ranges the algorithm leaves undefined get a scale that shows the values they hold.
    {"both limits zero", 5.5, 0, 0, {-1, 0, 0.2, 5}, {" 0", "-.2", "-.4", "-.6", "-.8", "-1"}},
    {"equal negative limits", 5.5, -10, -10, {-11, -10, 0.2, 5},
     {"-10", "-10.2", "-10.4", "-10.6", "-10.8", "-11"}},
    {"reversed limits", 5.5, 88, 25, {20, 90, 10, 7}, {" 90", " 80", " 70", " 60", " 50", " 40", " 30", " 20"}},
    {"missing low", 5.5, nan, 70, {63, 70, 1, 7}, {" 70", " 69", " 68", " 67", " 66", " 65", " 64", " 63"}},
    {"infinite high", 2.5, 0, inf, {-1, 0, 0.5, 2}, {" 0", "-.5", "-1"}},
    {"no step count", nan, 0, 10, {0, 10, 10, 1}, {" 10", " 0"}},
};

// EXPECT_DOUBLE_EQ allows a few units in the last place, which fractional steps such as 0.1 need;
// the count and the labels compare exactly.
TEST(NiceScale, ChoosesRoundLimitsAndLabelsThem) {
    for (const ScaleCase& c : scale_cases) {
        SCOPED_TRACE(c.rule);
        const AxisScale s = nice_scale(c.n, c.low, c.high);
        EXPECT_DOUBLE_EQ(s.low, c.expected.low);
        EXPECT_DOUBLE_EQ(s.high, c.expected.high);
        EXPECT_DOUBLE_EQ(s.step, c.expected.step);
        EXPECT_EQ(s.count, c.expected.count);
        EXPECT_EQ(screen_labels(s), c.labels);
    }
}

// Whatever comes in, the band gets finite limits, at least one step, and limits that hold the step count.
TEST(NiceScale, AnyRequestGivesAUsableScale) {
    // Each row is n, low, high. The rows cover the whole double range, subnormal limits, two
    // adjacent doubles, zero, negative and huge step counts, both limits infinite, and a small
    // range across zero.
    const double requests[][3] = {
        {5.5, -max, max},     {5.5, 1e-320, 2e-320}, {5.5, 70, std::nextafter(70.0, 71.0)}, {0, 10, 20},
        {-3, 10, 20},         {1e9, 0, 1},           {2.5, -inf, inf},      {5.5, -0.004, 0.003},
    };
    for (const auto& r : requests) {
        SCOPED_TRACE(testing::Message() << "n " << r[0] << ", " << r[1] << " to " << r[2]);
        const AxisScale s = nice_scale(r[0], r[1], r[2]);
        // ASSERT stops this row when a limit or the step is not finite, since the comparisons
        // below mean nothing on NaN or infinity.
        ASSERT_TRUE(std::isfinite(s.low) && std::isfinite(s.high) && std::isfinite(s.step));
        EXPECT_LT(s.low, s.high);
        EXPECT_GE(s.count, 1);
        // The tolerance is relative to high plus a tiny absolute part, so a scale ending at 0 is
        // still held to about 1e-300 instead of to nothing.
        EXPECT_NEAR(s.low + s.step * s.count, s.high, 1e-9 * std::fabs(s.high) + 1e-300);
    }
}

// Labels here run bottom to top. The first scale is built by hand, and the third shows a step of
// 2.5 keeping its single decimal.
TEST(AxisLabels, PaperFormRunsUpwardsWithoutLeadingBlank) {
    EXPECT_EQ(paper_labels({-10, 40, 10, 5}), (std::vector<std::string>{"-10", "0", "10", "20", "30", "40"}));
    EXPECT_EQ(paper_labels(nice_scale(2.5, 0, 0.25)), (std::vector<std::string>{"0", ".1", ".2", ".3"}));
    EXPECT_EQ(paper_labels({0, 7.5, 2.5, 3}), (std::vector<std::string>{"0", "2.5", "5", "7.5"}));
}

// round_label keeps two decimals, so 0.30000000000000004 comes back as exactly 0.3. The 1e-9 nudge
// puts the binary value of 1.005 above the half, so it rounds to 1.01.
TEST(AxisLabels, ValuesAreTakenToTwoDecimalsHalvesUp) {
    EXPECT_EQ(round_label(0.30000000000000004), 0.3);
    EXPECT_EQ(round_label(1.005 + 1e-9), 1.01);
    EXPECT_EQ(round_label(-2.5), -2.5);
    EXPECT_EQ(round_label(-0.125), -0.12);  // halves go up, not away from zero
    // A negative label drops the leading zero after the minus sign, as positive ones do after the
    // blank.
    EXPECT_EQ(axis_label_text(-0.12), "-.12");
}

// Labels carry as many decimals as their step needs, so a scale never repeats a label and the rain scale
// still starts at 0; steps of a hundredth and more keep their two decimals.
struct DecimalsCase {
    // decimals is what label_decimals must return for the scale; screen and paper hold the
    // expected texts in their two orders.
    const char* rule;
    double n, low, high;
    int decimals;
    std::vector<std::string> screen, paper;
};

// The step decides the decimals: 0 to 0.01 gets a step of 0.005, which needs three, while 0 to
// 0.02 steps by 0.01 and stays at two.
const DecimalsCase decimals_cases[] = {
    {"a trace of rain", prec_steps, 0, 0.01, 3, {" .01", " .005", " 0"}, {"0", ".005", ".01"}},
    {"two traces", prec_steps, 0, 0.02, 2, {" .02", " .01", " 0"}, {"0", ".01", ".02"}},
    {"temperatures a fiftieth apart", temp_steps, 70, 70.02, 3,
     {" 70.02", " 70.015", " 70.01", " 70.005", " 70"}, {"70", "70.005", "70.01", "70.015", "70.02"}},
    {"a thousandth of rain", prec_steps, 0, 0.001, 4, {" .001", " .0005", " 0"}, {"0", ".0005", ".001"}},
    {"ordinary rain keeps two", prec_steps, 0, 0.25, 2, {" .3", " .2", " .1", " 0"}, {"0", ".1", ".2", ".3"}},
    {"whole degrees keep two", temp_steps, 25, 88, 2, {" 90", " 80", " 70", " 60", " 50", " 40", " 30", " 20"},
     {"20", "30", "40", "50", "60", "70", "80", "90"}},
};

TEST(AxisLabels, FineStepsGetTheDecimalsTheyNeedOnScreenAndPaper) {
    for (const DecimalsCase& c : decimals_cases) {
        SCOPED_TRACE(c.rule);
        const AxisScale s = nice_scale(c.n, c.low, c.high);
        EXPECT_EQ(label_decimals(s), c.decimals);
        EXPECT_EQ(screen_labels(s), c.screen);
        EXPECT_EQ(paper_labels(s), c.paper);
    }
}

// A displayed period as the first and last day of the year, both inclusive.
struct Period {
    int first, last;
};

TEST(Mappings, DayEdgesAreThePlottingAreaForEveryPeriod) {
    // Periods of a week, a month, one ending on day 366, the whole year, and days 2 to 11.
    for (const Period p : {Period{1, 7}, Period{141, 171}, Period{275, 366}, Period{1, 365}, Period{2, 11}}) {
        SCOPED_TRACE(testing::Message() << p.first << " to " << p.last);
        PlotState state;
        state.period_first = p.first;
        state.period_last = p.last;
        // The first day's left quarter starts at x 37 and the last day's right quarter ends at x
        // 467, so every period fills the same 430 units.
        EXPECT_EQ(day_x(state, p.first - 0.25), 37);
        EXPECT_EQ(day_x(state, p.last + 0.25), 467);
        // Every day owns an equal slot.
        const double slot = 430 / (p.last - p.first + 0.5);
        // The period spans last - first + 0.5 days across 430 units; for days 1 to 7 that is 430 /
        // 6.5, about 66.15 units a day.
        EXPECT_DOUBLE_EQ(day_x(state, p.first + 1) - day_x(state, p.first), slot);
    }
}

TEST(Mappings, MonthsAndValuesLandOnTheBands) {
    // Month centres share the same band, with January at about 54.83 and December at 449.
    EXPECT_NEAR(month_x(1), 54.83, 0.01);
    EXPECT_EQ(month_x(12), 449);
    PlotState state;
    state.temp_axis = {20, 90, 10, 7};
    state.prec_axis = {0, 0.3, 0.1, 3};
    // The temperature band runs from y 7 at the top value to 229 at the bottom one, which is 222
    // units for 70 degrees. So 55 lands at 229 - 35 × 222 / 70 = 118. Precipitation runs from 247
    // at 0.3 down to 327 at 0.
    EXPECT_EQ(temp_y(state, 90), 7);
    EXPECT_EQ(temp_y(state, 20), 229);
    EXPECT_EQ(temp_y(state, 55), 118);
    EXPECT_EQ(prec_y(state, 0.3), 247);
    EXPECT_EQ(prec_y(state, 0), 327);
    // Values outside the scale map outside the band; nothing is clipped.
    EXPECT_GT(temp_y(state, 10), 229);
    EXPECT_LT(prec_y(state, 0.6), 247);
}

}  // namespace
}  // namespace climora
