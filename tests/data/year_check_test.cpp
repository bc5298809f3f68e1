#include "data/year_check.h"

#include <gtest/gtest.h>

namespace climora {
namespace {

TEST(YearCheck, PlainNumbers) {
    struct Case {
        const char* text;
        bool plain;
    };
    const Case cases[] = {
        {"12", true}, {"-3.5", true}, {".5", true}, {"12.", true}, {"-.5", true},
        {"", false}, {"-", false}, {".", false}, {"-.", false}, {"12x", false},
        {"1-2", false}, {"1.2.3", false}, {"--3", false}, {"1 2", false}, {"+3", false},
    };
    for (const Case& c : cases) EXPECT_EQ(is_plain_number(c.text), c.plain) << '"' << c.text << '"';
}

TEST(YearCheck, TheEndsOfTheYearHaveOneNeighbourAndAreNotSpikes) {
    YearData y;
    y.file_year = 2013;
    for (int d = 1; d <= 366; ++d) {
        y.day_high[static_cast<std::size_t>(d)] = "50";
        y.day_low[static_cast<std::size_t>(d)] = "40";
    }
    y.day_high[1] = "99";
    y.day_high[365] = "99";
    y.day_low[366] = "x";  // beyond 31 December of a common year
    EXPECT_TRUE(check_year(y).empty());
    // With a spike of 0 any day that differs from both neighbours is one.
    y.day_high[100] = "51";
    const std::vector<Finding> found = check_year(y, 0);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].day, 100);
}

}  // namespace
}  // namespace climora
