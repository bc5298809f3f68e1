/*
 * Converts between Gregorian dates and Julian day numbers with integer arithmetic only, gives
 * month lengths by the leap-year rule, and builds year spans from the day numbers of their two
 * ends.
 */
#include "data/calendar.h"

namespace climora {
namespace {

// Floor division: the algorithm is written for quotients rounded down, which C++ gives only for
// non-negative dividends.
constexpr long floor_div(long a, long b) {
    // C++ division truncates toward zero; when a remainder is left and the signs differ, one is
    // taken off: floor_div(-7, 2) is -4, not -3.
    const long q = a / b;
    return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

}  // namespace

int feb_days(int year) {
    // Divisible by 4 but not by 100, or by 400: 1900 gets 28 days, 2000 gets 29.
    if (year % 4 == 0 && year % 100 != 0) return 29;
    if (year % 400 == 0) return 29;
    return 28;
}

int month_length(int month, int year) {
    if (month == 2) return feb_days(year);
    return (month >= 1 && month <= 12) ? month_days[static_cast<std::size_t>(month)] : 0;
}

long julian_day(int month, int day, int year) {
    // January and February count as months 11 and 12 of the year before: julian_day(1, 1, 2000)
    // gives t1 2483334, t2 336, t3 51, and 2483334 + 336 - 51 + 1 - 32075 = 2451545.
    const long a = month < 3 ? -1 : 0;
    const long t1 = floor_div(1461L * (year + 4800 + a), 4);
    const long t2 = floor_div(367L * (month - 2 - 12 * a), 12);
    const long t3 = floor_div(3L * floor_div(year + 4900 + a, 100), 4);
    return t1 + t2 - t3 + day - 32075;
}

Date calendar_date(long jd) {
    long l = jd + 68569;
    const long n = floor_div(4 * l, 146097);
    l = l - floor_div(146097 * n + 3, 4);
    const long i = floor_div(4000 * (l + 1), 1461001);
    l = l - floor_div(1461 * i, 4) + 31;
    const long j = floor_div(80 * l, 2447);
    const long day = l - floor_div(2447 * j, 80);
    l = floor_div(j, 11);
    const long month = j + 2 - 12 * l;
    const long year = 100 * (n - 49) + i + l;
    return {static_cast<int>(month), static_cast<int>(day), static_cast<int>(year)};
}

YearSpan year_span(int start_month, int start_day, int start_year, int end_month, int end_day, int end_year) {
    YearSpan span;
    span.first_day = julian_day(start_month, start_day, start_year);
    span.last_day = julian_day(end_month, end_day, end_year);
    // Both ends are included, so year_span(2024) counts 366 days.
    span.day_count = static_cast<int>(span.last_day - span.first_day + 1);
    return span;
}

YearSpan year_span(int year) { return year_span(1, 1, year, 12, 31, year); }

void step_one_day(Date& date) {
    if (++date.day <= month_length(date.month, date.year)) return;
    date.day = 1;
    if (++date.month <= 12) return;
    date.month = 1;
    ++date.year;
}

}  // namespace climora
