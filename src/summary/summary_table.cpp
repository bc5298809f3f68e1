#include "summary/summary_table.h"

#include "data/calendar.h"
#include "data/figure_field.h"

namespace climora {
namespace {

std::optional<double> present_unless(double value, double mark) {
    if (value == mark) return std::nullopt;
    return value;
}

SummaryFigures figures(double highest, const std::optional<double>& average, double lowest, double wettest,
                       double total) {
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

SummaryTexts summary_texts(const SummaryFigures& figures) {
    SummaryTexts texts;
    for (std::size_t i = 0; i < summary_columns; ++i) {
        const SummaryColumnFormat& format = summary_formats[i];
        texts[i] = figures[i] ? fitted_figure(*figures[i], format.pattern, format.width) : missing_figure;
    }
    return texts;
}

SummaryTexts difference_texts(const SummaryFigures& current, const SummaryFigures& compare) {
    SummaryTexts texts;
    for (std::size_t i = 0; i < summary_columns; ++i) {
        const SummaryColumnFormat& format = summary_formats[i];
        std::optional<double> difference;
        if (current[i] && compare[i]) difference = shown_difference(*current[i], *compare[i], format.pattern);
        texts[i] = difference ? fitted_figure(*difference, format.pattern, format.width + sign_width,
                                              FigureSign::plus_and_minus)
                              : missing_figure;
    }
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
    if (table.has_compare) other = set_figures(compare_series(compare));

    auto fill = [&](SummaryRow& row, const SummaryFigures& mine, const SummaryFigures& theirs) {
        row.current = summary_texts(mine);
        if (!table.has_compare) return;
        row.compare = summary_texts(theirs);
        if (table.shows_differences) row.difference = difference_texts(mine, theirs);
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
