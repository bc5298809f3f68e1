#pragma once
// Calendar arithmetic of the weather year: Julian day numbers (Fliegel and Van Flandern's integer
// algorithm for the Gregorian calendar), year spans and the month tables.
#include <array>
#include <string_view>

namespace climora {

struct Date {
    int month = 1, day = 1, year = 2000;
    friend bool operator==(const Date&, const Date&) = default;
};

struct YearSpan {
    long first_day = 0;  // Julian day number of the start date
    long last_day = 0;   // of the end date
    int day_count = 0;   // both included
};

inline constexpr std::array<std::string_view, 13> month_abbr{
    "", "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
inline constexpr std::array<std::string_view, 13> month_name{
    "",    "January", "February",  "March",   "April",    "May",     "June",
    "July", "August", "September", "October", "November", "December"};
// February stays 28 here; its real length always comes from feb_days of the year concerned.
inline constexpr std::array<int, 13> month_days{0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// The years a weather file may hold. The day-number arithmetic is exact well beyond both ends; the
// bounds keep every Julian day number positive (day 0 is 24 November -4713) and every year within five
// digits, so that it fits wherever a year is shown.
inline constexpr int min_year = -4700;
inline constexpr int max_year = 99999;

int feb_days(int year);
// The length of month m (1-12) of a year.
int month_length(int month, int year);
long julian_day(int month, int day, int year);
Date calendar_date(long jd);
YearSpan year_span(int start_month, int start_day, int start_year, int end_month, int end_day, int end_year);
// year_span(1, 1, year, 12, 31, year): the span every caller asks for.
YearSpan year_span(int year);

// The next calendar day: past the length of the month (February by the year's own length) the day
// becomes 1 and the month goes up; past December the year does. Walking dates this way is cheaper than
// a round trip through day numbers for every row of a screen or a printout.
void step_one_day(Date& date);

}  // namespace climora
