#include "data/calendar.h"

#include <gtest/gtest.h>

namespace climora {
namespace {

TEST(Calendar, KnownDayNumber) {
    EXPECT_EQ(julian_day(1, 1, 2000), 2451545);
    EXPECT_EQ(calendar_date(2451545), (Date{1, 1, 2000}));
    EXPECT_EQ(calendar_date(0), (Date{11, 24, -4713}));
}

// Every day of a stretch of years maps to the next day number and back, across the years the program
// shows, year 0 and the negative years, and both ends of the range a file may hold.
TEST(Calendar, RoundTripAndConsecutive) {
    for (const auto& [first, last] : {std::pair{1800, 2200}, std::pair{-401, 401}, std::pair{min_year, min_year + 401},
                                      std::pair{max_year - 401, max_year}}) {
        long expected = julian_day(1, 1, first);
        for (int year = first; year <= last; ++year) {
            for (int month = 1; month <= 12; ++month) {
                for (int day = 1; day <= month_length(month, year); ++day) {
                    const long jd = julian_day(month, day, year);
                    ASSERT_EQ(jd, expected) << month << "/" << day << "/" << year;
                    ASSERT_EQ(calendar_date(jd), (Date{month, day, year})) << jd;
                    ++expected;
                }
            }
        }
    }
    EXPECT_GT(julian_day(1, 1, min_year), 0);
}

TEST(Calendar, YearLengthsAndFebruary) {
    struct Case {
        int year, days, feb;
    };
    for (const Case c : {Case{1800, 365, 28}, Case{1900, 365, 28}, Case{2034, 365, 28}, Case{2100, 365, 28},
                         Case{2200, 365, 28}, Case{2000, 366, 29}, Case{2096, 366, 29},
                         Case{0, 366, 29}, Case{-4, 366, 29}, Case{-100, 365, 28}, Case{-400, 366, 29}}) {
        EXPECT_EQ(year_span(c.year).day_count, c.days) << c.year;
        EXPECT_EQ(feb_days(c.year), c.feb) << c.year;
    }
}

TEST(Calendar, FirstOfMarchDayIndex) {
    for (const auto& [year, index] : {std::pair{2013, 60L}, std::pair{2012, 61L}}) {
        EXPECT_EQ(julian_day(3, 1, year) - year_span(year).first_day + 1, index) << year;
    }
}

}  // namespace
}  // namespace climora
