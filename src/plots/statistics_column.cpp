#include "plots/statistics_column.h"

#include <optional>

#include "data/number_text.h"
#include "data/figure_marks.h"

namespace climora {
namespace {

std::string temperature_text(std::optional<double> value) {
    return value ? format_pattern(*value, "##0") : missing_figure_text;
}

std::optional<double> mean(double sum, double count) {
    if (count == 0) return std::nullopt;
    return sum / count;
}

std::optional<double> present_unless(double value, double mark) {
    if (value == mark) return std::nullopt;
    return value;
}

}  // namespace

std::array<std::string, stat_row_count> statistics_texts(const ColumnFigures& f) {
    const std::optional<double> ave_high = mean(f.high_sum, f.high_count);
    const std::optional<double> ave_low = mean(f.low_sum, f.low_count);
    std::optional<double> average;
    if (ave_high && ave_low) average = 0.5 * (*ave_low + *ave_high);

    std::array<std::string, stat_row_count> texts;
    texts[stat_row::highest] = temperature_text(present_unless(f.highest_high, no_highest));
    texts[stat_row::ave_high] = temperature_text(ave_high);
    texts[stat_row::average] = temperature_text(average);
    texts[stat_row::ave_low] = temperature_text(ave_low);
    texts[stat_row::lowest] = temperature_text(present_unless(f.lowest_low, no_lowest));
    texts[stat_row::high] = format_pattern(f.wettest_day, "#0.#0");
    texts[stat_row::total] = format_pattern(f.precip_total, "##0.0");
    return texts;
}

}  // namespace climora
