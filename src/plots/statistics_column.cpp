/*
 * Turns one data set's column figures into the seven row texts. The averages come from sums and
 * counts, and a highest or lowest equal to its missing mark becomes an absent value. Temperature
 * rows print missing_figure_text where no value is present, and the precipitation rows are always
 * formatted.
 */
#include "plots/statistics_column.h"

#include <optional>

#include "data/figure_field.h"
#include "data/figure_marks.h"

namespace climora {
namespace {

std::string temperature_text(std::optional<double> value) {
    return value ? fitted_figure(*value, "##0", temperature_field_width) : missing_figure_text;
}

std::optional<double> mean(double sum, double count) {
    // A count of 0 gives no mean rather than a division by zero, so a period without high readings
    // shows the missing text in the Ave High row.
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
    // The average is the midpoint of the two means, and only when both exist: an ave low of 40 and
    // an ave high of 60 give 50.
    if (ave_high && ave_low) average = 0.5 * (*ave_low + *ave_high);

    std::array<std::string, stat_row_count> texts;
    texts[row_index(StatRow::highest)] = temperature_text(present_unless(f.highest_high, no_highest));
    texts[row_index(StatRow::ave_high)] = temperature_text(ave_high);
    texts[row_index(StatRow::average)] = temperature_text(average);
    texts[row_index(StatRow::ave_low)] = temperature_text(ave_low);
    texts[row_index(StatRow::lowest)] = temperature_text(present_unless(f.lowest_low, no_lowest));
    texts[row_index(StatRow::high)] = fitted_figure(f.wettest_day, "#0.#0", precipitation_field_width);
    texts[row_index(StatRow::total)] = fitted_figure(f.precip_total, "##0.0", precipitation_field_width);
    return texts;
}

}  // namespace climora
