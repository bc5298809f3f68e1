#include "summary/summary_table.h"

#include "data/calendar.h"
#include "data/number_text.h"

namespace climora {
namespace {

std::string temperature_text(double value, bool missing) { return missing ? missing_figure : format_pattern(value, "##0"); }

std::string temperature_text(const std::optional<double>& value) {
    return value ? format_pattern(*value, "##0") : missing_figure;
}

SummaryTexts texts(double highest, const std::optional<double>& average, double lowest, double wettest, double total) {
    return {temperature_text(highest, highest == no_highest), temperature_text(average),
            temperature_text(lowest, lowest == no_lowest), format_pattern(wettest, "#0.#0"),
            format_pattern(total, "##0.0")};
}

}  // namespace

SummaryTexts summary_texts(const MonthFigures& month) {
    return texts(month[figure::highest_high], average_temperature(month), month[figure::lowest_low],
                 month[figure::wettest_day], month[figure::precip_total]);
}

SummaryTexts summary_texts(const YearFigures& year) {
    return texts(year.highest_high, average_temperature(year), year.lowest_low, year.wettest_day, year.precip_total);
}

SummaryTable summary_table(const WeatherYear& year, const CompareYear& compare) {
    SummaryTable table;
    table.file_name = year.file_name;
    table.has_compare = compare.has_compare;
    table.cmp_name = compare.cmp_name;
    const SetFigures current = set_figures(current_series(year));
    SetFigures other;
    if (table.has_compare) other = set_figures(compare_series(compare));

    for (int m = 1; m <= 12; ++m) {
        SummaryRow& row = table.rows[static_cast<std::size_t>(m)];
        row.label = month_name[static_cast<std::size_t>(m)];
        row.current = summary_texts(current.months[static_cast<std::size_t>(m)]);
        if (table.has_compare) row.compare = summary_texts(other.months[static_cast<std::size_t>(m)]);
    }
    SummaryRow& overall = table.rows[overall_row];
    overall.label = overall_label;
    overall.current = summary_texts(current.year);
    if (table.has_compare) overall.compare = summary_texts(other.year);
    return table;
}

}  // namespace climora
