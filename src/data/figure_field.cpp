#include "data/figure_field.h"

#include "data/number_text.h"

namespace climora {
namespace {

constexpr std::string_view whole_number_pattern = "##0";

std::string signed_text(double value, std::string_view pattern, FigureSign sign) {
    std::string text = format_pattern(value, pattern);
    // A figure that rounds to zero shows no sign either way.
    const bool above_zero = text.front() != '-' && text.find_first_of("123456789") != std::string::npos;
    if (sign == FigureSign::plus_and_minus && above_zero) text.insert(0, 1, '+');
    return text;
}

}  // namespace

std::string fitted_figure(double value, std::string_view pattern, std::size_t width, FigureSign sign) {
    if (std::string text = signed_text(value, pattern, sign); text.size() <= width) return text;
    if (std::string whole = signed_text(value, whole_number_pattern, sign); whole.size() <= width) return whole;
    return std::string(width, '*');
}

std::optional<double> shown_difference(double current, double compare, std::string_view pattern) {
    double shown_current = 0, shown_compare = 0;
    if (!parse_number(format_pattern(current, pattern), shown_current) ||
        !parse_number(format_pattern(compare, pattern), shown_compare))
        return std::nullopt;
    return shown_current - shown_compare;
}

}  // namespace climora
