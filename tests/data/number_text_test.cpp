#include "data/number_text.h"

#include <gtest/gtest.h>

namespace climora {
namespace {

TEST(NumberText, SignPlaceAndNoLeadingZero) {
    EXPECT_EQ(number_text(1998), " 1998");
    EXPECT_EQ(number_text(0.3), " .3");
    EXPECT_EQ(number_text(-5), "-5");
    EXPECT_EQ(number_text(-0.25), "-.25");
    EXPECT_EQ(number_text(0), " 0");
    EXPECT_EQ(number_text(0.1 + 0.2), " .3");
    EXPECT_EQ(plain_number(0.8), "0.8");
    EXPECT_EQ(plain_number(10.9), "10.9");
    EXPECT_EQ(plain_number(0), "0");
}

TEST(NumberText, Patterns) {
    struct Case {
        double value;
        const char* pattern;
        const char* text;
    };
    const Case cases[]{
        {0, "##0", "0"},        {12.5, "##0", "13"},     {-12.5, "##0", "-13"},   {1234, "##0", "1234"},
        {0, "#0.#0", "0.00"},   {1.5, "#0.#0", "1.50"},  {2.675, "#0.#0", "2.68"}, {-0.125, "#0.#0", "-0.13"},
        {12.25, "##0.0", "12.3"}, {0.04, "##0.0", "0.0"}, {0, "###", ""},          {0, "###|", "|"},
        {7, "###|", "7|"},      {0.5, "0.#0|", "0.50|"}, {-0.001, "#0.#0", "0.00"},
    };
    for (const Case& c : cases) EXPECT_EQ(format_pattern(c.value, c.pattern), c.text) << c.value << " " << c.pattern;
}

TEST(NumberText, LeadingNumberOfTemperatureTexts) {
    EXPECT_DOUBLE_EQ(leading_number("12.5"), 12.5);
    EXPECT_DOUBLE_EQ(leading_number("-3"), -3);
    EXPECT_DOUBLE_EQ(leading_number("-"), 0);
    EXPECT_DOUBLE_EQ(leading_number(""), 0);
    EXPECT_DOUBLE_EQ(leading_number(".5"), 0.5);
    EXPECT_DOUBLE_EQ(leading_number("4.5.6"), 4.5);
    EXPECT_DOUBLE_EQ(leading_number("7-"), 7);
}

}  // namespace
}  // namespace climora
