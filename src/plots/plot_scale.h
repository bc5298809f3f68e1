#pragma once
// Round axis scales for a data range, and the mappings from days, months, temperatures and precipitation
// amounts to canvas coordinates. Pure functions of the scale and period held in PlotState.
#include <string>
#include <vector>

#include "plots/plot_state.h"

namespace climora {

// The target step counts the plot bands ask for.
inline constexpr double temp_steps = 5.5;
inline constexpr double prec_steps = 2.5;

// Limits that are whole multiples of a step of 1, 2 or 5 times a power of ten, aiming at about n steps
// over low..high. An empty range (low = high) is widened downwards by a tenth of the value.
AxisScale nice_scale(double n, double low, double high);

// Both bands' scales for the value ranges in state, as every drawing of the plots chooses them: the
// temperatures over their range, the precipitation from 0.
void choose_scales(PlotState& state);

double month_x(double month);
// A day index, possibly fractional; first - 0.25 and last + 0.25 of the period map to the band's edges.
double day_x(const PlotState& state, double day);
double temp_y(const PlotState& state, double value);
double prec_y(const PlotState& state, double value);

// A label value taken to a number of decimals, halves upwards: floor(v x 10^d + 0.5) / 10^d.
double round_label(double value, int decimals = 2);
// The decimals a scale's labels are rounded to: two, or as many as the step needs when it is finer
// (a step of .005 needs three), so that no two labels of a scale read alike.
int label_decimals(const AxisScale& scale);
// The screen's axis labels of a scale: from the upper limit down, one per step, each step taken from the
// rounded previous value and rounded again, so small binary errors never show.
std::vector<double> axis_label_values(const AxisScale& scale);
// The printed plots' scale labels: low + step x i for i = 0 ... count, each rounded.
std::vector<double> paper_label_values(const AxisScale& scale);

// The screen form: a leading blank when not negative, no zero before the point, no trailing zeros
// (" .3", " 20", "-10").
std::string axis_label_text(double value);
// The paper form: the same without the leading blank (".3", "20", "-10").
std::string paper_label_text(double value);

}  // namespace climora
