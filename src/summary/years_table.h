#pragma once
// The years of a station side by side: one row per year with its days, mean high and low, extremes with
// their dates, total precipitation, wettest day and wet days; then the mean of each column over the years
// and the records of all of them. The printout and the site's index show the same figures and texts.
//
// A figure that a year has no data for is missing (never zero) and left out of the means. A year file
// cannot tell a dry day from a day without a measurement, so a year whose every amount is 0 has no
// precipitation figures: a station that measured none would otherwise pull every mean toward a drought.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "data/calendar.h"
#include "data/weather_year.h"

namespace climora {

// A year file as the table takes it: its short name and its data.
struct NamedYear {
    std::string name;
    YearData data;
};

// An extreme value as typed (or as written, for an amount) and the first day that reached it.
struct Extreme {
    double value = 0;
    std::string text;
    Date date;
};

struct YearRow {
    int year = 0;
    int days = 0;  // days with a high or a low
    std::optional<double> mean_high, mean_low;
    std::optional<Extreme> highest, lowest;
    std::optional<double> total;  // nothing when no day of the year has an amount
    std::optional<Extreme> wettest;
    std::optional<int> wet_days;  // days with an amount above 0; with the total
};

// The mean of each column over the years that have it.
struct YearMeans {
    std::optional<double> days, mean_high, mean_low, highest, lowest, total, wettest, wet_days;
};

// The extremes of all the years; on a tie the earliest day holds the record.
struct YearRecords {
    std::optional<Extreme> highest, lowest, wettest;
};

struct YearsTable {
    std::string name;           // the files' common name: the station's
    std::vector<YearRow> rows;  // by year
    YearMeans means;
    YearRecords records;
};

// The row of one year; days of the year's own calendar only (entry 366 of a common year is no day).
YearRow year_row(const YearData& data);

// The table of the years, sorted by year. The caller has made sure no year is given twice.
YearsTable years_table(const std::vector<NamedYear>& years);

// The files' common name: the names without a trailing "-YYYY" (or "_YYYY", " YYYY") of their year when
// they all share it ("USW00024233-1950" and "USW00024233-1951" give "USW00024233"), else the longest
// start they share, else "Years".
std::string common_name(const std::vector<NamedYear>& years);

// The first two files of one year, by their index in years, or nothing.
std::optional<std::pair<std::size_t, std::size_t>> same_year_twice(const std::vector<NamedYear>& years);

// The columns of the table, in order; a date column belongs to the value before it.
enum class YearColumn { year, days, mean_high, mean_low, highest, highest_date, lowest, lowest_date, total, wettest,
                        wettest_date, wet_days };
inline constexpr std::size_t year_column_count = 12;
using YearTexts = std::array<std::string, year_column_count>;

// The texts of a row, fitted to the printed columns by the summary table's rule: means with one decimal,
// extremes as typed, amounts with two decimals, dates as "Jul 29"; "---" where a figure is missing.
YearTexts year_row_texts(const YearRow& row);
// The means in the same columns (the date columns empty; the year column holds "Mean").
YearTexts year_mean_texts(const YearMeans& means);
// A record: its value fitted as in a row, and its date with the year ("Jul 29, 2009").
struct RecordTexts {
    std::string value, date;
};
RecordTexts record_texts(const std::optional<Extreme>& record, YearColumn column);

// The printed table as lines, 46 years a page, each page headed by three empty lines, the banner with the
// page number, the station and the column headings; the means and the records close the last page.
std::vector<std::string> years_table_lines(const YearsTable& table);

}  // namespace climora
