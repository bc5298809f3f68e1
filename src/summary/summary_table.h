#pragma once
// The texts of the monthly summary table, shared by the screen and the printout: per row (twelve
// months and Overall) and data set, five texts: the highest high, the average temperature and the
// lowest low ("##0", "---" when missing), the wettest day ("#0.#0") and the total ("##0.0").
#include <array>
#include <string>

#include "data/compare_year.h"
#include "data/weather_year.h"
#include "summary/month_stats.h"

namespace climora {

inline constexpr int summary_columns = 5;
inline constexpr const char* missing_figure = "---";
inline constexpr const char* overall_label = "Overall";

using SummaryTexts = std::array<std::string, summary_columns>;

SummaryTexts summary_texts(const MonthFigures& month);
SummaryTexts summary_texts(const YearFigures& year);

// Rows 1-12 are the months, row 13 (overall_row) the year.
inline constexpr int overall_row = 13;

struct SummaryRow {
    std::string label;  // the month name, or "Overall"
    SummaryTexts current;
    SummaryTexts compare;  // empty texts without a compare year
};

struct SummaryTable {
    std::string file_name;
    bool has_compare = false;
    std::string cmp_name;
    std::array<SummaryRow, overall_row + 1> rows{};  // index 1-13
};

// Computes both sets' figures afresh, each on its own calendar, and formats them.
SummaryTable summary_table(const WeatherYear& year, const CompareYear& compare);

}  // namespace climora
