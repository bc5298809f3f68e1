#pragma once
// Small years for the tests of the years made of many: empty years whose days are set by date.
#include <gtest/gtest.h>
#include <span>
#include <vector>

#include "data/calendar.h"
#include "data/weather_year.h"

namespace climora::test {

inline YearData year_of(int year) {
    YearData y;
    y.file_year = year;
    return y;
}

// Sets one calendar day of a year: high, low, precipitation.
inline void set_day(YearData& y, int month, int day, const char* high, const char* low, double prec) {
    const auto i = static_cast<std::size_t>(julian_day(month, day, y.file_year) - julian_day(1, 1, y.file_year) + 1);
    y.day_high[i] = high;
    y.day_low[i] = low;
    y.day_prec[i] = prec;
}

// One day of a year made of many years (normals, records) as it should come out.
struct MadeDay {
    const char* rule;
    int year, day;  // the year made, and the day index in it
    const char* high;
    const char* low;
    double prec;
    const char* note;
};

using YearMaker = YearData (*)(const std::vector<YearData>& years, int year);

inline void expect_made_days(YearMaker make, const std::vector<YearData>& years, std::span<const MadeDay> days) {
    for (const MadeDay& c : days) {
        SCOPED_TRACE(c.rule);
        const YearData made = make(years, c.year);
        EXPECT_EQ(made.file_year, c.year);
        const auto d = static_cast<std::size_t>(c.day);
        EXPECT_EQ(made.day_high[d], c.high);
        EXPECT_EQ(made.day_low[d], c.low);
        EXPECT_DOUBLE_EQ(made.day_prec[d], c.prec);
        EXPECT_EQ(made.day_note[d], c.note);
    }
}

}  // namespace climora::test
