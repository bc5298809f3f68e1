#include "data/number_text.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <string>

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

TEST(NumberText, FileNumbersReadBackAsTheSameNumber) {
    struct Case {
        double value;
        const char* text;  // as a year file holds it
    };
    const Case cases[]{
        {10.9, "10.9"},
        {-0.125, "-0.125"},
        {1e-5, "0.00001"},
        {123456789012345, "123456789012345"},
        {0.1 + 0.2, "0.30000000000000004"},  // 17 digits: rounded to 15 it would read back as 0.3
        {1.7976931348623157e308, "1.7976931348623157E+308"},  // rounded to 15 it would not read at all
        {2.5e-20, "2.5E-20"},
        {1e15, "1E+15"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(plain_number(c.value), c.text);
        double back = 0;
        EXPECT_TRUE(parse_number(plain_number(c.value), back)) << c.text;
        EXPECT_EQ(back, c.value) << c.text;
    }
}

// Whole hundredths take a quicker way to their shortest form: it must be the form the standard library
// finds by its own search, on both sides of zero and across the decades.
TEST(NumberText, WholeHundredthsAreWrittenInTheirShortestForm) {
    for (long long n = -200000; n <= 200000; n += (n > -1000 && n < 1000) ? 1 : 7) {
        for (const long long scale : {1LL, 10007LL, 9999999LL}) {
            const double value = static_cast<double>(n * scale) / 100;
            char shortest[64];
            const auto end = std::to_chars(shortest, shortest + sizeof shortest, value, std::chars_format::fixed).ptr;
            const std::string expected = value == 0 ? "0" : std::string(shortest, end);
            ASSERT_EQ(plain_number(value), expected) << n * scale << " hundredths";
        }
    }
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
        // A sum that overflowed is no figure: it shows as the mark of a missing one, never as 0.00.
        {HUGE_VAL, "#0.#0", "---"}, {-HUGE_VAL, "##0", "---"}, {std::nan(""), "##0.0", "---"},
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
