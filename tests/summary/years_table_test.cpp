// The years side by side: each year's figures against an independent count over real years, missing
// figures never taken as zero, the means and records, and the printed pages.
#include "summary/years_table.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "data/number_text.h"
#include "files/year_file.h"
#include "platform/printer.h"
#include "tests/summary/year_fixture.h"

namespace climora {
namespace {

// The name takes the form "seattle-<year>", which the table reduces to a common name. A failed
// read records a test failure, then carries on with an empty YearData, so the checks that follow
// fail instead of the test stopping.
NamedYear real_year(int year) {
    const std::string path = std::string(CLIMORA_TEST_DATA) + "/seattle-" + std::to_string(year) + ".ftw";
    Result<YearData> read = read_year_file(path);
    if (!read) ADD_FAILURE() << read.reason();
    return {"seattle-" + std::to_string(year), read.value_or(YearData{})};
}

// The figures of a year counted the plain way, day by day.
struct Counted {
    int days = 0, highs = 0, lows = 0, wet_days = 0;
    // Highest and lowest start far beyond any reading, so the first reading replaces them. Wettest
    // starts at 0, so only a positive amount sets wettest_day.
    double high_sum = 0, low_sum = 0, total = 0, highest = -1e9, lowest = 1e9, wettest = 0;
    int highest_day = 0, lowest_day = 0, wettest_day = 0;
};

// A reference count that is independent of the table code. The Gregorian leap rule gives 366 days
// for 2012 and 2000 but 365 for 1900. Strict comparisons let the earliest day keep a tie. A day
// counts when it has a high or a low.
Counted count(const YearData& data) {
    Counted c;
    const int days = (data.file_year % 4 == 0 && data.file_year % 100 != 0) || data.file_year % 400 == 0 ? 366 : 365;
    for (int i = 1; i <= days; ++i) {
        const std::string& high = data.day_high[static_cast<std::size_t>(i)];
        const std::string& low = data.day_low[static_cast<std::size_t>(i)];
        const double amount = data.day_prec[static_cast<std::size_t>(i)];
        if (!high.empty() || !low.empty()) ++c.days;
        if (!high.empty()) {
            const double v = std::stod(high);
            c.high_sum += v, ++c.highs;
            if (v > c.highest) c.highest = v, c.highest_day = i;
        }
        if (!low.empty()) {
            const double v = std::stod(low);
            c.low_sum += v, ++c.lows;
            if (v < c.lowest) c.lowest = v, c.lowest_day = i;
        }
        // Every day's amount is added, including days without temperatures; a day with no amount
        // adds 0.
        c.total += amount;
        if (amount > 0) ++c.wet_days;
        if (amount > c.wettest) c.wettest = amount, c.wettest_day = i;
    }
    return c;
}

// Inverse of the fixture's day index: day 61 of 2012 is March 1.
Date date_of(int year, int day) { return calendar_date(julian_day(1, 1, year) + day - 1); }

// Means are shown with one decimal and precipitation with two, as the table's texts should be.
std::string one_decimal(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", v);
    return text;
}
std::string two_decimals(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", v);
    return text;
}

TEST(YearsTable, FiguresOfRealYearsAsCountedDayByDay) {
    // The years are given out of order, so the rows must come back sorted by year. The lookup
    // below maps each row to its source: 2014 to 0, 2012 to 1, 2013 to 2.
    const std::vector<NamedYear> years{real_year(2014), real_year(2012), real_year(2013)};
    const YearsTable table = years_table(years);
    EXPECT_EQ(table.name, "seattle");
    ASSERT_EQ(table.rows.size(), 3u);
    double mean_of_high_means = 0, mean_of_totals = 0;
    for (std::size_t k = 0; k < 3; ++k) {
        const YearRow& row = table.rows[k];
        const int year = 2012 + static_cast<int>(k);
        ASSERT_EQ(row.year, year);
        const NamedYear& source = years[year == 2014 ? 0 : year == 2012 ? 1 : 2];
        const Counted c = count(source.data);
        EXPECT_EQ(row.days, c.days) << year;
        EXPECT_NEAR(*row.mean_high, c.high_sum / c.highs, 1e-9) << year;
        EXPECT_NEAR(*row.mean_low, c.low_sum / c.lows, 1e-9) << year;
        EXPECT_EQ(row.highest->value, c.highest) << year;
        EXPECT_EQ(row.highest->date, date_of(year, c.highest_day)) << year;
        EXPECT_EQ(row.lowest->date, date_of(year, c.lowest_day)) << year;
        EXPECT_NEAR(*row.total, c.total, 1e-9) << year;
        EXPECT_EQ(row.wettest->date, date_of(year, c.wettest_day)) << year;
        EXPECT_EQ(*row.wet_days, c.wet_days) << year;

        const YearTexts texts = year_row_texts(row);
        EXPECT_EQ(texts[static_cast<std::size_t>(YearColumn::mean_high)], one_decimal(c.high_sum / c.highs)) << year;
        EXPECT_EQ(texts[static_cast<std::size_t>(YearColumn::highest)],
                  source.data.day_high[static_cast<std::size_t>(c.highest_day)]) << year;  // as typed
        EXPECT_EQ(texts[static_cast<std::size_t>(YearColumn::total)], two_decimals(c.total)) << year;
        EXPECT_EQ(texts[static_cast<std::size_t>(YearColumn::wettest)], two_decimals(c.wettest)) << year;
        // The table's means weight each year equally. They are a mean of the yearly figures, not
        // one mean pooled over all days.
        mean_of_high_means += c.high_sum / c.highs / 3;
        mean_of_totals += c.total / 3;
    }
    EXPECT_NEAR(*table.means.mean_high, mean_of_high_means, 1e-9);
    EXPECT_NEAR(*table.means.total, mean_of_totals, 1e-9);
    double highest = -1e9;
    // The record high must equal the largest of the rows' highs.
    for (const YearRow& row : table.rows) highest = std::max(highest, row.highest->value);
    EXPECT_EQ(table.records.highest->value, highest);
}

TEST(YearsTable, MissingFiguresAreNeverZeroAndStayOutOfTheMeans) {
    using test::year_of;
    // Expected: 2001 has mean high (10+30)/2 = 20 and total 5, and 2003 has mean high 25 and total
    // 1. Both 2001 (June 1) and 2003 (July 2) reach 30.
    const std::vector<NamedYear> years{
        {"s-2001", year_of(2001, {{1, 1, "10", "2", 5}, {6, 1, "30", "", 0}})},
        {"s-2002", year_of(2002, {{3, 1, "", "-4", 0}})},                  // no high, no amount
        {"s-2003", year_of(2003, {{7, 1, "20", "4", 0}, {7, 2, "30", "", 1}})},
    };
    const YearsTable table = years_table(years);
    const YearTexts dry = year_row_texts(table.rows[1]);
    for (const YearColumn missing : {YearColumn::mean_high, YearColumn::highest, YearColumn::total, YearColumn::wettest,
                                     YearColumn::wet_days})
        EXPECT_EQ(dry[static_cast<std::size_t>(missing)], "---") << static_cast<int>(missing);
    // A missing highest leaves its date blank rather than showing the dash marker.
    EXPECT_EQ(dry[static_cast<std::size_t>(YearColumn::highest_date)], "");
    EXPECT_EQ(dry[static_cast<std::size_t>(YearColumn::mean_low)], "-4.0");
    EXPECT_EQ(*table.means.mean_high, (20.0 + 25.0) / 2);  // 2002 left out, not taken as 0
    EXPECT_EQ(*table.means.total, (5.0 + 1.0) / 2);
    // 2002 still counts here because it has one day with a reading, so the days mean is (2+1+2)/3.
    EXPECT_EQ(*table.means.days, (2.0 + 1.0 + 2.0) / 3);
    // On a tie the earliest year holds the record.
    EXPECT_EQ(table.records.highest->date, (Date{6, 1, 2001}));
    // The lowest record is 2002's -4, kept as its typed text.
    EXPECT_EQ(table.records.lowest->text, "-4");
    EXPECT_EQ(record_texts(table.records.highest, YearColumn::highest).date, "Jun 1, 2001");
}

// "-100.55" only fits once rounded to a whole number, -101. The lowest and wettest values fit in
// no form, so their columns fill with stars: five and six of them.
TEST(YearsTable, AFigureTooWideForItsColumnFollowsTheSummaryTablesRule) {
    const std::vector<NamedYear> years{
        {"x-1990", test::year_of(1990, {{1, 1, "-100.55", "-10000.5", 1234567.0}})}};
    const YearTexts texts = year_row_texts(years_table(years).rows[0]);
    EXPECT_EQ(texts[static_cast<std::size_t>(YearColumn::highest)], "-101");   // as a whole number
    EXPECT_EQ(texts[static_cast<std::size_t>(YearColumn::lowest)], "*****");   // not even that fits
    EXPECT_EQ(texts[static_cast<std::size_t>(YearColumn::total)], "1234567");
    EXPECT_EQ(texts[static_cast<std::size_t>(YearColumn::wettest)], "******");
}

// 100 years on pages of 46 take three pages (46, 46 and 8), so three page_break lines are
// expected.
TEST(YearsTable, ACenturyPrintsOnPagesOf46YearsWithTheClosingLinesOnTheLast) {
    std::vector<NamedYear> years;
    for (int year = 1900; year < 2000; ++year)
        years.push_back({"station-" + std::to_string(year), test::year_of(year, {{7, 4, "25", "11", 2.5}})});
    const std::vector<std::string> lines = years_table_lines(years_table(years));
    int pages = 0, year_lines = 0;
    for (const std::string& line : lines) {
        pages += line == page_break;
        // A year row starts with a space and then the year, so its characters 1 and 2 are "19".
        // The heading lines start otherwise and are not counted.
        year_lines += line.size() > 5 && line.substr(1, 2) == "19";
        EXPECT_LE(line.size(), 80u) << line;
    }
    EXPECT_EQ(pages, 3);
    EXPECT_EQ(year_lines, 100);
    // The name "station" comes from the common part of "station-1900" and the other file names.
    EXPECT_EQ(lines[4], "     YEARS OF station, 1900 TO 1999");
    // Each figure ends where its heading's column ends; a date starts under its value's heading.
    EXPECT_EQ(lines[6], " Year Days   Mean  Mean  Highest       Lowest          Total  Wettest        Wet");
    EXPECT_EQ(lines[7], "             high   low  high          low           precip.  day           days");
    EXPECT_EQ(lines[9], " 1900    1   25.0  11.0     25 Jul 4      11 Jul 4      2.50    2.50 Jul 4     1");
    const std::size_t end = lines.size();
    // Each year has one day, so the Mean line shows 1.0 days and 1.0 wet days. The Records line
    // dates each record with its year.
    EXPECT_EQ(lines[end - 3], "Mean   1.0   25.0  11.0   25.0          11.0            2.50    2.50         1.0");
    EXPECT_EQ(lines[end - 2], "Records  high 25 Jul 4 1900  low 11 Jul 4 1900  wet 2.50 Jul 4 1900");
}

TEST(YearsTable, TheCommonNameIsTheStations) {
    struct Case {
        std::vector<std::pair<std::string, int>> files;
        const char* name;
    };
    // Cases covered: '-', '_' and ' ' all end the name; "seattle" and "seattle-north" share
    // "seattle"; files with nothing in common give "Years"; a lone file named only "2012" keeps
    // that name.
    const Case cases[] = {
        {{{"USW00024233-1950", 1950}, {"USW00024233-1951", 1951}}, "USW00024233"},
        {{{"sea_2012", 2012}, {"sea 2013", 2013}}, "sea"},
        {{{"seattle-2012", 2012}, {"seattle-north-2013", 2013}}, "seattle"},
        {{{"alpha", 2012}, {"beta", 2013}}, "Years"},
        {{{"2012", 2012}}, "2012"},
    };
    for (const Case& c : cases) {
        std::vector<NamedYear> years;
        for (const auto& [name, year] : c.files) years.push_back({name, test::year_of(year, {})});
        EXPECT_EQ(common_name(years), c.name) << c.files.front().first;
    }
    const std::vector<NamedYear> twice{{"a", test::year_of(2012, {})}, {"b", test::year_of(2013, {})},
                                       {"c", test::year_of(2012, {})}};
    // The first pair of indices that share a year is returned: entries 0 and 2 are both 2012.
    EXPECT_EQ(same_year_twice(twice), (std::pair<std::size_t, std::size_t>{0, 2}));
}

}  // namespace
}  // namespace climora
