#pragma once
// The texts of the monthly summary table, shared by the screen and the printout: per row (twelve
// months and Overall) and data set, five texts: the highest high, the average temperature and the
// lowest low ("##0", "---" when missing), the wettest day ("#0.#0") and the total ("##0.0"). With a
// compare year the table shows either both years side by side or, per figure, the current year's minus
// the compare year's.
#include <array>
#include <optional>
#include <string>

#include "data/compare_year.h"
#include "data/figure_field.h"
#include "data/weather_year.h"
#include "summary/month_stats.h"

namespace climora {

inline constexpr int summary_columns = 5;
inline constexpr const char* missing_figure = "---";
inline constexpr const char* overall_label = "Overall";

// How each column writes its figures, and how many characters its field holds on the screen and on
// paper. A difference takes one more, for its sign.
struct SummaryColumnFormat {
    const char* pattern;
    std::size_t width;
};
inline constexpr std::array<SummaryColumnFormat, summary_columns> summary_formats{
    {{"##0", temperature_field_width},
     {"##0", temperature_field_width},
     {"##0", temperature_field_width},
     {"#0.#0", precipitation_field_width},
     {"##0.0", precipitation_field_width}}};
inline constexpr std::size_t sign_width = 1;

using SummaryTexts = std::array<std::string, summary_columns>;
// The five figures of a row of one data set; a temperature figure is missing when no day had one.
using SummaryFigures = std::array<std::optional<double>, summary_columns>;

SummaryFigures summary_figures(const MonthFigures& month);
SummaryFigures summary_figures(const YearFigures& year);
SummaryTexts summary_texts(const SummaryFigures& figures);
// Per column the current figure minus the compare figure, as both are shown, with a sign; "---"
// where either is missing.
SummaryTexts difference_texts(const SummaryFigures& current, const SummaryFigures& compare);

// Rows 1-12 are the months, row 13 (overall_row) the year.
inline constexpr int overall_row = 13;

struct SummaryRow {
    std::string label;  // the month name, or "Overall"
    SummaryTexts current;
    SummaryTexts compare;     // empty texts without a compare year
    SummaryTexts difference;  // empty texts unless the table shows differences
};

// What the table shows of a compare year: both years' figures, or their differences.
enum class TableView { side_by_side, differences };

struct SummaryTable {
    std::string file_name;
    bool has_compare = false;
    bool shows_differences = false;  // only with a compare year
    std::string cmp_name;
    std::array<SummaryRow, overall_row + 1> rows{};  // index 1-13
};

// What the header says stands behind the compare year's name: "Compare File: ", or "Current minus
// Compare File: " when the table shows differences.
std::string compare_name_label(const SummaryTable& table);

// Computes both sets' figures afresh, each on its own calendar, and formats them.
SummaryTable summary_table(const WeatherYear& year, const CompareYear& compare,
                           TableView view = TableView::side_by_side);

}  // namespace climora
