/*
 * Tests fitting a number into a fixed-width field by its pattern, and taking the difference
 * between two figures as they are shown. fitted_figure keeps the pattern's decimals when the text
 * fits, else falls back to a whole number, else fills the field with stars, and shows a value that
 * is not finite as ---. fit_figure also reports whether the figure was shortened. shown_difference
 * rounds each figure as its pattern shows it before subtracting, and counts a shortened figure as
 * its whole number.
 */
#include "data/figure_field.h"

#include <gtest/gtest.h>
#include <limits>

namespace climora {
namespace {

TEST(FittedFigure, FitsWithItsDecimalsElseAsAWholeNumberElseStars) {
    struct Case {
        const char* rule;
        double value;
        const char* pattern;
        std::size_t width;
        FigureSign sign;
        const char* expected;
    };
    // minus_only gives a sign only below zero; plus_and_minus also marks a difference above zero
    // with a plus, and that sign takes a place in the field.
    constexpr auto figure = FigureSign::minus_only;
    constexpr auto difference = FigureSign::plus_and_minus;
    const Case cases[] = {
        {"a figure that fits is the pattern's text", 72.4, "##0", 3, figure, "72"},
        {"as wide as the field", 999.94, "##0.0", 5, figure, "999.9"},
        {"two decimals that fit", 0, "#0.#0", 5, figure, "0.00"},
        {"a wet year's total loses its decimal", 1226.4, "##0.0", 5, figure, "1226"},
        {"rounding up to a whole number", 1234.5, "##0.0", 5, figure, "1235"},
        {"a wettest day of 100 or more", 100.25, "#0.#0", 5, figure, "100"},
        {"the whole number is as wide as the field", 99999.9, "##0.0", 5, figure, "*****"},
        {"too wide even as a whole number", 123456.7, "##0.0", 5, figure, "*****"},
        {"a temperature of four characters", -100, "##0", 3, figure, "***"},
        {"a negative figure that fits", -40, "##0", 3, figure, "-40"},
        {"a difference above zero has a plus", 3, "##0", 4, difference, "+3"},
        {"a difference below zero a minus", -3, "##0", 4, difference, "-3"},
        {"no difference has no sign", 0, "##0", 4, difference, "0"},
        {"no difference keeps the decimals", 0, "##0.0", 6, difference, "0.0"},
        {"a difference that rounds to zero has no sign", -0.0000000001, "#0.#0", 6, difference, "0.00"},
        {"a difference with decimals", 12.3, "##0.0", 6, difference, "+12.3"},
        {"a small negative difference", -0.5, "##0.0", 6, difference, "-0.5"},
        {"the sign counts in the field", 1234.5, "##0.0", 6, difference, "+1235"},
        {"a difference too wide even as a whole number", -123456, "##0", 4, difference, "****"},
        {"a figure that is no number", std::numeric_limits<double>::infinity(), "##0.0", 5, figure, "---"},
    };
    // For example, 1226.4 under ##0.0 is '1226.4', six characters, which does not fit a field of
    // five, so the whole number '1226' is shown instead.
    for (const Case& c : cases) EXPECT_EQ(fitted_figure(c.value, c.pattern, c.width, c.sign), c.expected) << c.rule;
    // A figure that fits as written is not shortened; one that falls back to a whole number or to
    // stars is.
    EXPECT_FALSE(fit_figure(999.94, "##0.0", 5, field_of(5)).shortened);
    EXPECT_TRUE(fit_figure(1226.4, "##0.0", 5, field_of(5)).shortened);
    EXPECT_TRUE(fit_figure(123456.7, "##0.0", 5, field_of(5)).shortened) << "stars";
}

TEST(ShownDifference, SubtractsTheFiguresAsTheyAreShown) {
    struct Case {
        const char* rule;
        double current, compare;
        const char* pattern;
        double expected;
    };
    const Case cases[] = {
        {"whole numbers: 72 minus 69, not 3.8 rounded", 72.4, 68.6, "##0", 3},
        {"halves away from zero on both sides", 2.5, -2.5, "##0", 6},
        {"one decimal", 12.34, 10.06, "##0.0", 2.2},
        {"two decimals", 0.125, 0.5, "#0.#0", -0.37},
    };
    // Each figure is rounded as shown before subtracting: 2.5 and -2.5 become 3 and -3, giving 6,
    // and 0.125 and 0.5 under #0.#0 become 0.13 and 0.50, giving -0.37.
    for (const Case& c : cases) {
        const std::optional<double> d = shown_difference(c.current, c.compare, c.pattern);
        ASSERT_TRUE(d) << c.rule;
        EXPECT_NEAR(*d, c.expected, 1e-9) << c.rule;
    }
    // A figure shown shortened to a whole number counts as that whole number.
    EXPECT_NEAR(*shown_difference(39.10, 118.90, "#0.#0", false, true), -79.9, 1e-9);
    // Here the first flag marks the current figure as shortened: 1226.04 counts as 1226, and 1226
    // minus 828.0 is 398. In the case above, the second flag marks the compare figure, so 118.90
    // counts as 119.
    EXPECT_NEAR(*shown_difference(1226.04, 828.0, "##0.0", true, false), 398, 1e-9);
    // A figure that is not finite on either side gives no difference at all rather than a number.
    EXPECT_FALSE(shown_difference(std::numeric_limits<double>::infinity(), 1, "##0"));
    EXPECT_FALSE(shown_difference(1, std::numeric_limits<double>::quiet_NaN(), "##0"));
}

}  // namespace
}  // namespace climora
