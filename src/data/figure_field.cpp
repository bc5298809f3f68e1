/*
 * Writes figures into fixed fields by trying three texts in turn: the pattern's own, the whole
 * number, then asterisks as wide as the field. shown_difference parses back the texts a reader
 * sees, so that a difference is one of the rounded figures.
 */
#include "data/figure_field.h"

#include "data/number_text.h"

namespace climora {
namespace {

std::string signed_text(double value, std::string_view pattern, FigureSign sign) {
    std::string text = format_pattern(value, pattern);
    // A figure that rounds to zero shows no sign either way.
    const bool above_zero = text.front() != '-' && text.find_first_of("123456789") != std::string::npos;
    if (sign == FigureSign::plus_and_minus && above_zero) text.insert(0, 1, '+');
    return text;
}

}  // namespace

FittedFigure fit_figure(double value, std::string_view pattern, std::size_t width, const TextFits& fits,
                        FigureSign sign) {
    if (std::string text = signed_text(value, pattern, sign); fits(text)) return {std::move(text), false};
    if (std::string whole = signed_text(value, whole_number_pattern, sign); fits(whole))
        return {std::move(whole), true};
    return {std::string(width, '*'), true};
}

TextFits field_of(std::size_t width) {
    return [width](std::string_view text) { return text.size() <= width; };
}

std::string fitted_figure(double value, std::string_view pattern, std::size_t width, FigureSign sign) {
    return fit_figure(value, pattern, width, field_of(width), sign).text;
}

std::optional<double> shown_difference(double current, double compare, std::string_view pattern,
                                       bool current_shortened, bool compare_shortened) {
    double shown_current = 0, shown_compare = 0;
    // Each figure is formatted as it is shown, then parsed back; a text that does not parse gives
    // nothing.
    if (!parse_number(format_pattern(current, current_shortened ? whole_number_pattern : pattern), shown_current) ||
        !parse_number(format_pattern(compare, compare_shortened ? whole_number_pattern : pattern), shown_compare))
        return std::nullopt;
    return shown_current - shown_compare;
}

}  // namespace climora
