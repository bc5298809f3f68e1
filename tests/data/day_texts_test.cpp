/*
 * Tests stepping a day and the texts built from days, amounts and page headings. step_one_day must
 * roll over a month's end, February in common and leap years, and a year's end, including years
 * before 0. date_text must name the day stepped to, and the banner lines must set the page number
 * in three characters after Page.
 */
#include "data/day_texts.h"

#include <gtest/gtest.h>

#include "data/print_banner.h"

namespace climora {
namespace {

TEST(DayTexts, SteppingADayAndItsText) {
    struct Case {
        const char* rule;
        Date from, to;
        const char* text;  // of the day stepped to
    };
    for (const Case& c : {
             Case{"inside a month", {1, 5, 1998}, {1, 6, 1998}, "Jan 6, 1998"},
             Case{"end of a 30-day month", {4, 30, 2013}, {5, 1, 2013}, "May 1, 2013"},
             Case{"leap February", {2, 28, 2000}, {2, 29, 2000}, "Feb 29, 2000"},
             Case{"common February", {2, 28, 1900}, {3, 1, 1900}, "Mar 1, 1900"},
             Case{"end of the year", {12, 31, 2012}, {1, 1, 2013}, "Jan 1, 2013"},
             Case{"year before 0", {12, 31, -5}, {1, 1, -4}, "Jan 1,-4"},
         }) {
        Date d = c.from;
        step_one_day(d);
        EXPECT_EQ(d, c.to) << c.rule;
        // The year takes a sign place after the comma: a blank before a positive year, the minus
        // before a negative one, as 'Jan 1,-4' shows.
        EXPECT_EQ(date_text(d), c.text) << c.rule;
    }
}

TEST(DayTexts, PrecipitationHasTwoDecimalsAndADigitBeforeThePoint) {
    EXPECT_EQ(precipitation_text(0), "0.00");
    EXPECT_EQ(precipitation_text(12.5), "12.50");
    // 0.125 becomes 0.13, so half a hundredth rounds up here rather than to the even digit.
    EXPECT_EQ(precipitation_text(0.125), "0.13");
}

TEST(PrintBanner, PageNumberEndsThreeCharactersAfterPage) {
    const std::string head = "     " + std::string(print_banner) + "    Page";
    // Pages 7 and 12 give '  7' and ' 12', so the number is right-aligned in three characters
    // either way.
    EXPECT_EQ(page_banner_line(5, 7), head + "  7");
    EXPECT_EQ(page_banner_line(5, 12), head + " 12");
    EXPECT_EQ(banner_line(4), "    " + std::string(print_banner));
}

}  // namespace
}  // namespace climora
