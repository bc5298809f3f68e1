// ISO dates: one writer and one reader for the CSV rows, --cursor, CLIMORA_TODAY and the report.
#include <gtest/gtest.h>

#include "data/iso_date.h"
#include "tests/support/status_text.h"

namespace climora {
namespace {

// Each date is written by iso_date_text and read back by parse_iso_date. Years keep at least four
// digits, take a minus below 0, and grow to five digits past 9999, up to max_year.
TEST(IsoDate, EveryYearOfTheCalendarIsWrittenAndReadBack) {
    struct Case {
        const char* rule;
        Date date;
        const char* text;
    };
    const Case cases[] = {
        {"an ordinary day", {1, 31, 2013}, "2013-01-31"},
        {"leap day", {2, 29, 2012}, "2012-02-29"},
        {"a year below 1000 keeps four digits", {7, 4, 5}, "0005-07-04"},
        {"year 0", {12, 31, 0}, "0000-12-31"},
        {"a year before 0 gets its sign", {3, 15, -44}, "-0044-03-15"},
        {"the calendar's first year", {1, 1, min_year}, "-4700-01-01"},
        {"the last four-digit year", {12, 31, 9999}, "9999-12-31"},
        {"five digits after 9999", {1, 1, 10000}, "10000-01-01"},
        {"the calendar's last year", {12, 31, max_year}, "99999-12-31"},
    };
    for (const Case& c : cases) {
        // The trace puts the rule on every failure in this pass. The ASSERT ends the whole test at
        // a failed parse, before *back would read a result that holds no date.
        SCOPED_TRACE(c.rule);
        EXPECT_EQ(iso_date_text(c.date), c.text);
        const Result<Date> back = parse_iso_date(c.text);
        ASSERT_EQ(test::reason_of(back), "");
        EXPECT_EQ(*back, c.date);
    }
    // A leading plus is accepted when reading, though no case above writes one.
    const Result<Date> plus = parse_iso_date("+2013-06-01");
    ASSERT_TRUE(plus);
    EXPECT_EQ(*plus, (Date{6, 1, 2013}));
}

// A text of the wrong shape gets the form message: a one-digit month, day-first order, a trailing
// blank, a six-digit year or a letter. A well-formed text is refused instead for its year, its
// month, or a day its month lacks; February 2013 has 28 days, so day 29 is refused.
TEST(IsoDate, ATextThatIsNoDateSaysWhy) {
    struct Case {
        const char* text;
        const char* reason;
    };
    const Case cases[] = {
        {"2013-1-02", "'2013-1-02' is not a date written YYYY-MM-DD, such as 2013-01-31"},
        {"13-01-2013", "'13-01-2013' is not a date written YYYY-MM-DD, such as 2013-01-31"},
        {"", "'' is not a date written YYYY-MM-DD, such as 2013-01-31"},
        {"2013-01-31 ", "'2013-01-31 ' is not a date written YYYY-MM-DD, such as 2013-01-31"},
        {"123456-01-01", "'123456-01-01' is not a date written YYYY-MM-DD, such as 2013-01-31"},
        {"2013-0x-01", "'2013-0x-01' is not a date written YYYY-MM-DD, such as 2013-01-31"},
        {"-4701-01-01", "'-4701-01-01' is outside the calendar's years, -4700 to 99999"},
        {"2013-13-01", "'2013-13-01' has no month 13; months run from 01 to 12"},
        {"2013-00-10", "'2013-00-10' has no month 0; months run from 01 to 12"},
        {"2013-02-29", "'2013-02-29' is no day of the calendar: February 2013 has 28 days"},
        {"2013-04-00", "'2013-04-00' is no day of the calendar: April 2013 has 30 days"},
    };
    // reason_of gives the refusal text of a failed result and an empty text for a date, so a parse
    // that wrongly succeeds fails the comparison.
    for (const Case& c : cases) EXPECT_EQ(test::reason_of(parse_iso_date(c.text)), c.reason) << c.text;
}

}  // namespace
}  // namespace climora
