#pragma once
// How a figure that no day qualified for is marked, and how the screens show it. Temperatures are taken
// to lie strictly between the two marks.
namespace climora {

inline constexpr double no_highest = -200;
inline constexpr double no_lowest = 200;
inline constexpr const char* missing_figure_text = "---";

}  // namespace climora
