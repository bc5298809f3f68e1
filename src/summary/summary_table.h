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

// How each column writes its figures, and how many characters its field holds on paper (and on the web
// page, which shows the paper's texts). A difference takes one more, for its sign. The screen shows a
// figure in full wherever it has room (table_screen).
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

// The five figures of a row as one medium shows them, each fitted where it stands (fit_figure);
// "---" for a missing one.
using ShownFigures = std::array<FittedFigure, summary_columns>;
// Per column, whether a text has room in it.
using ColumnFits = std::array<TextFits, summary_columns>;
// The printed table's fields; a difference's are `extra` (sign_width) wider.
ColumnFits printed_fields(std::size_t extra = 0);

ShownFigures shown_figures(const SummaryFigures& figures, const ColumnFits& fits);
// Per column the current figure minus the compare figure as the medium shows both, with a sign: each
// taken as its text gives it, so that a reader can check the difference by hand. Where either was
// shortened to a whole number the difference is a whole number too. "---" where either is missing.
ShownFigures shown_differences(const SummaryFigures& current, const ShownFigures& current_shown,
                               const SummaryFigures& compare, const ShownFigures& compare_shown,
                               const ColumnFits& fits);
SummaryTexts texts_of(const ShownFigures& shown);

// Rows 1-12 are the months, row 13 (overall_row) the year.
inline constexpr int overall_row = 13;

struct SummaryRow {
    std::string label;  // the month name, or "Overall"
    // The figures, for a medium that fits them to its own room.
    SummaryFigures current_figures;
    SummaryFigures compare_figures;  // missing without a compare year
    // Their texts in the printed table's fields.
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
