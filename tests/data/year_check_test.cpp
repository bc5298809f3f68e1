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

// Each finding names the value to look at, so a screen can mark it and a list can take the user there; a
// few days checked again give what the whole year's check gives for them.
TEST(YearCheck, EachFindingNamesItsValueAndDaysCheckAlone) {
    YearData y;
    y.file_year = 2013;
    for (int d = 1; d <= 365; ++d) {
        y.day_high[static_cast<std::size_t>(d)] = "50";
        y.day_low[static_cast<std::size_t>(d)] = "40";
    }
    y.day_high[10] = "30";   // below its low
    y.day_low[20] = "4o";    // not a number
    y.day_prec[30] = -1;
    y.day_low[40] = "90";    // a spike, and above its high
    y.day_low[50] = "";      // a high without a low
    y.day_high[60] = "";     // a low without a high
    struct Expected {
        int day;
        DayValue value;
        bool also_low;
    };
    const Expected expected[] = {{10, DayValue::high, true}, {20, DayValue::low, false},
                                 {30, DayValue::precip, false}, {40, DayValue::high, true},
                                 {40, DayValue::low, false},  {50, DayValue::high, false},
                                 {60, DayValue::low, false}};
    const std::vector<Finding> found = check_year(y);
    ASSERT_EQ(found.size(), std::size(expected));
    for (std::size_t i = 0; i < found.size(); ++i) {
        SCOPED_TRACE(found[i].sentence);
        EXPECT_EQ(found[i].day, expected[i].day);
        EXPECT_EQ(found[i].value, expected[i].value);
        EXPECT_EQ(found[i].also_low, expected[i].also_low);
    }
    const std::vector<Finding> around_40 = check_days(y, 39, 41);
    EXPECT_EQ(around_40, std::vector<Finding>(found.begin() + 3, found.begin() + 5));
    EXPECT_EQ(check_days(y, -5, 2), std::vector<Finding>{}) << "clamped to the year";
}

}  // namespace
}  // namespace climora
