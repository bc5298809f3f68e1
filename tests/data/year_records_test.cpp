/*
 * Checks that year_records builds, for a target year, each calendar day's highest high, lowest low
 * and largest precipitation over several years. The winning texts are kept unchanged, and the note
 * names the year each one came from. Days are matched by month and day. A kind with no value in
 * any year, or precipitation of 0 in every year, leaves out its part of the note.
 */
#include "data/year_records.h"

#include <gtest/gtest.h>

#include "tests/data/calendar_day_fixture.h"

namespace climora {
namespace {

using test::set_day;
using test::year_of;

// Three small years, the middle one a leap year, given latest first so that "earliest" cannot mean
// "first given".
std::vector<YearData> three_years() {
    YearData a = year_of(2011), b = year_of(2012), c = year_of(2013);
    set_day(a, 3, 1, "50", "40", 0.1);
    // "52.5x" wins the high as 52.5 over 52 and 50 but is stored as typed; 39.9 of 2013 is the
    // lowest low and its 0.25 the largest amount.
    set_day(b, 3, 1, "52.5x", "41", 0);
    set_day(c, 3, 1, "52", "39.9", 0.25);
    set_day(b, 2, 29, "45", "-3", 1.5);
    // A tie in every kind: the earliest year holds each record.
    set_day(a, 7, 4, "80", "60", 0.5);
    // "80.0" compares equal to "80", so with all three years tied 2011 wins each kind and its own
    // texts "80" and "60" are kept.
    set_day(b, 7, 4, "80.0", "60", 0.5);
    set_day(c, 7, 4, "80", "60.0", 0.5);
    // Texts read by their leading number: "-" is 0, "-5x" is -5.
    set_day(a, 1, 2, "-", "-", 0);
    set_day(b, 1, 2, "", "-5x", 0);
    set_day(c, 1, 2, "-0.5", "", 0);
    // Only a low, and no precipitation anywhere.
    set_day(b, 12, 31, "", "-2", 0);
    b.day_note[1] = "new year";
    return {c, b, a};
}

TEST(YearRecords, ExtremesOfTheSameCalendarDayWithTheirYears) {
    const std::vector<YearData> years = three_years();
    const test::MadeDay cases[] = {
        {"each kind from its own year, the texts as they stood", 2015, 60, "52.5x", "39.9", 0.25,
         "high 2012, low 2013, wet 2013"},
        {"a leap year of records shifts March by a day", 2016, 61, "52.5x", "39.9", 0.25, "high 2012, low 2013, wet 2013"},
        {"29 February from the leap year alone", 2016, 60, "45", "-3", 1.5, "high 2012, low 2012, wet 2012"},
        {"a tie goes to the earliest year", 2015, 185, "80", "60", 0.5, "high 2011, low 2011, wet 2011"},
        {"leading numbers compare: 0 above -0.5, -5 below 0", 2015, 2, "-", "-5x", 0, "high 2011, low 2012"},
        {"a day with only a low and no rain", 2015, 365, "", "-2", 0, "low 2012"},
        {"a day without values and the years' notes left behind", 2015, 1, "", "", 0, ""},
        {"entry 366 of a common year stays empty", 2015, 366, "", "", 0, ""},
    };
    test::expect_made_days(year_records, years, cases);
}

TEST(YearRecords, LeapDayThatNoYearHasStaysEmpty) {
    YearData a = year_of(2013), b = year_of(2014);
    set_day(a, 2, 28, "40", "30", 0);
    set_day(b, 3, 1, "41", "31", 0);
    // 2016 is a leap year, so 28 February is its day 59 and 1 March its day 61.
    const YearData records = year_records({a, b}, 2016);
    EXPECT_EQ(records.day_note[59], "high 2013, low 2013");
    EXPECT_EQ(records.day_high[60], "");
    EXPECT_EQ(records.day_note[60], "");
    EXPECT_EQ(records.day_note[61], "high 2014, low 2014");
}

TEST(YearRecords, TheLongestNoteFitsANote) {
    // In 2000, a leap year, 5 May is day 126 (31 + 29 + 31 + 30 + 5). Year -4700 holds the higher
    // high, the lower low and the only precipitation, so all three parts of the note carry a
    // five-character year.
    YearData a = year_of(-4700), b = year_of(-4699);
    set_day(a, 5, 5, "1", "1", 1);
    set_day(b, 5, 5, "0", "2", 0);
    const YearData records = year_records({a, b}, 2000);
    const std::string& note = records.day_note[126];
    EXPECT_EQ(note, "high -4700, low -4700, wet -4700");
    EXPECT_LE(note.size(), static_cast<std::size_t>(max_note_length));
}

}  // namespace
}  // namespace climora
