#pragma once
// Figures in fields of a fixed number of characters, as the summary table, its printout and the plots'
// statistics column show them: a figure never runs into its neighbour and never loses a digit unseen.
#include <functional>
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

// A figure's text, and whether it is shortened: not as its pattern writes it, but rounded to a whole
// number, or "*"s where even that has no room.
struct FittedFigure {
    std::string text;
    bool shortened = false;
};

// Whether a text has room where it is to stand: a field's width in characters, or a place on a screen.
using TextFits = std::function<bool(std::string_view)>;

// A figure written in its number pattern (format_pattern) where `fits` takes that text; else the figure
// rounded to a whole number ("1226") where that fits; else `width` "*"s, so that no wrong digits show.
FittedFigure fit_figure(double value, std::string_view pattern, std::size_t width, const TextFits& fits,
                        FigureSign sign = FigureSign::minus_only);
// The same in a field of `width` characters.
std::string fitted_figure(double value, std::string_view pattern, std::size_t width,
                          FigureSign sign = FigureSign::minus_only);
TextFits field_of(std::size_t width);

// The pattern a whole number is written in, as a shortened figure is.
inline constexpr std::string_view whole_number_pattern = "##0";

// The figure `current` minus the figure `compare` as a reader sees them: each rounded to the pattern's
// decimals first, or to a whole number where it is shown shortened, so that subtracting the two shown
// figures gives the shown difference. Nothing when either has no digits to show (a figure that is no
// finite number).
std::optional<double> shown_difference(double current, double compare, std::string_view pattern,
                                       bool current_shortened = false, bool compare_shortened = false);

}  // namespace climora
