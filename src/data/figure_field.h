#pragma once
// Figures in fields of a fixed number of characters, as the summary table, its printout and the plots'
// statistics column show them: a figure never runs into its neighbour and never loses a digit unseen.
#include <optional>
#include <string>
#include <string_view>

namespace climora {

// The fields of the tables and the statistics column: a temperature takes three characters, an amount
// of precipitation five.
inline constexpr std::size_t temperature_field_width = 3;
inline constexpr std::size_t precipitation_field_width = 5;

enum class FigureSign {
    minus_only,      // a figure: "-3", "12.5"
    plus_and_minus,  // a difference: "+3", "-3", and "0" without a sign
};

// A figure written in its number pattern (format_pattern), fitted to a field of `width` characters.
// A text that fits is exactly the pattern's. One that does not is the figure rounded to a whole number
// ("1226"); when even that does not fit, the field is filled with "*", so that no wrong digits show.
std::string fitted_figure(double value, std::string_view pattern, std::size_t width,
                          FigureSign sign = FigureSign::minus_only);

// The figure `current` minus the figure `compare` as a reader sees them: each rounded to the pattern's
// decimals first, so that subtracting the two shown figures gives the shown difference. Nothing when
// either has no digits to show (a figure that is no finite number).
std::optional<double> shown_difference(double current, double compare, std::string_view pattern);

}  // namespace climora
