/*
 * Builds the texts of the monthly summary table. Each row's five figures are taken from the month
 * or year figures, and marked values become missing. shown_figures fits each figure into its
 * column's room, and shown_differences subtracts the two sets' figures as they were shown.
 * summary_table computes both sets on their own calendars and fills rows 1-12 and the overall row.
 * Compare and difference texts are added only when the table has them.
 */
#include "summary/summary_table.h"

#include "data/calendar.h"
#include "data/figure_field.h"

namespace climora {
namespace {

// A figure equal to its mark becomes missing. The exact comparison holds because a kind with no
// entered day keeps its mark unchanged.
std::optional<double> present_unless(double value, double mark) {
    if (value == mark) return std::nullopt;
    return value;
}

SummaryFigures figures(double highest, const std::optional<double>& average, double lowest, double wettest,
                       double total) {
    // The average arrives already optional from average_temperature. Wettest day and total are
    // never missing, so they pass as they are.
    return {present_unless(highest, no_highest), average, present_unless(lowest, no_lowest), wettest, total};
}

}  // namespace

SummaryFigures summary_figures(const MonthFigures& month) {
    return figures(month[Figure::highest_high], average_temperature(month), month[Figure::lowest_low],
                   month[Figure::wettest_day], month[Figure::precip_total]);
}

SummaryFigures summary_figures(const YearFigures& year) {
    return figures(year.highest_high, average_temperature(year), year.lowest_low, year.wettest_day, year.precip_total);
}

ColumnFits printed_fields(std::size_t extra) {
    ColumnFits fits;
    // Each field is its column's paper width plus extra, so printed_fields(sign_width) gives every
    // difference field one more character for its sign.
    for (std::size_t i = 0; i < summary_columns; ++i) fits[i] = field_of(summary_formats[i].width + extra);
    return fits;
}

ShownFigures shown_figures(const SummaryFigures& figures, const ColumnFits& fits) {
    ShownFigures shown;
    for (std::size_t i = 0; i < summary_columns; ++i) {
        const SummaryColumnFormat& format = summary_formats[i];
        shown[i] = figures[i] ? fit_figure(*figures[i], format.pattern, format.width, fits[i])
                              : FittedFigure{missing_figure};
    }
    return shown;
}

ShownFigures shown_differences(const SummaryFigures& current, const ShownFigures& current_shown,
                               const SummaryFigures& compare, const ShownFigures& compare_shown,
                               const ColumnFits& fits) {
    ShownFigures shown;
    for (std::size_t i = 0; i < summary_columns; ++i) {
        const SummaryColumnFormat& format = summary_formats[i];
        // If either side was shortened to a whole number, the difference is written as a whole
        // number too, since the reader sees a whole number on at least one side.
        const bool shortened = current_shown[i].shortened || compare_shown[i].shortened;
        std::optional<double> difference;
        if (current[i] && compare[i])
            difference = shown_difference(*current[i], *compare[i], format.pattern, current_shown[i].shortened,
                                          compare_shown[i].shortened);
        // The difference is fitted to its column's width plus sign_width, the room its sign needs.
        shown[i] = difference ? fit_figure(*difference, shortened ? whole_number_pattern : format.pattern,
                                           format.width + sign_width, fits[i], FigureSign::plus_and_minus)
                              : FittedFigure{missing_figure};
    }
    return shown;
}

SummaryTexts texts_of(const ShownFigures& shown) {
    SummaryTexts texts;
    for (std::size_t i = 0; i < summary_columns; ++i) texts[i] = shown[i].text;
    return texts;
}

std::string compare_name_label(const SummaryTable& table) {
    return table.shows_differences ? "Current minus Compare File: " : "Compare File: ";
}

SummaryTable summary_table(const WeatherYear& year, const CompareYear& compare, TableView view) {
    SummaryTable table;
    table.file_name = year.file_name;
    table.has_compare = compare.has_compare;
    table.shows_differences = table.has_compare && view == TableView::differences;
    table.cmp_name = compare.cmp_name;
    const SetFigures current = set_figures(current_series(year));
    SetFigures other;
    // Without a compare year, other keeps its start values. Its summary figures are still passed
    // to fill, but fill returns before using them.
    if (table.has_compare) other = set_figures(compare_series(compare));

    const ColumnFits fields = printed_fields(), difference_fields = printed_fields(sign_width);
    auto fill = [&](SummaryRow& row, const SummaryFigures& mine, const SummaryFigures& theirs) {
        row.current_figures = mine;
        const ShownFigures current = shown_figures(mine, fields);
        row.current = texts_of(current);
        // Without a compare year, the compare and difference texts stay empty, as SummaryRow
        // describes.
        if (!table.has_compare) return;
        row.compare_figures = theirs;
        const ShownFigures compare = shown_figures(theirs, fields);
        row.compare = texts_of(compare);
        if (table.shows_differences)
            row.difference = texts_of(shown_differences(mine, current, theirs, compare, difference_fields));
    };
    for (int m = 1; m <= 12; ++m) {
        const auto at = static_cast<std::size_t>(m);
        SummaryRow& row = table.rows[at];
        row.label = month_name[at];
        fill(row, summary_figures(current.months[at]), summary_figures(other.months[at]));
    }
    SummaryRow& overall = table.rows[overall_row];
    overall.label = overall_label;
    fill(overall, summary_figures(current.year), summary_figures(other.year));
    return table;
}

}  // namespace climora
