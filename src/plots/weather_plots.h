#pragma once
// The drawing of both plot bands: the steps both plot screens share (white areas, the cursor's range,
// both scales and their labels) and the weather plots' own (date labels, the temperature curves of the
// period, the precipitation bars, the grid, the cursor and the statistics values).
#include <string>
#include <vector>

#include "data/compare_year.h"
#include "data/number_text.h"
#include "data/weather_year.h"
#include "platform/canvas.h"
#include "plots/period_stats.h"
#include "plots/plot_cursor.h"
#include "plots/plot_screen.h"
#include "plots/plot_state.h"

namespace climora {

// The range and value the cursor's scroll bar must take after a drawing: one step beyond either end of
// the period is how the user pushes the period on.
struct CursorRange {
    int minimum = 0, maximum = 0, value = 0;
    friend bool operator==(const CursorRange&, const CursorRange&) = default;
};

// The steps both plot screens begin with: line width 1, on the weather plots the erasing of the axis
// labels, date labels, date strip and statistics values a previous drawing printed; the white plotting
// areas; the cursor's range (the cursor line now stands at cursor_pos, as far as the cursor knows); both
// scales, chosen for the plot ranges, with their axis labels. The scroll bar is the window's: the range
// is handed back for it to set while it ignores its own change.
CursorRange draw_plots_common(Canvas& canvas, PlotState& state, PlotScreenKind screen);

// Everything the weather plots read besides the plot state.
struct WeatherPlotData {
    const WeatherYear& year;
    const CompareYear& compare;
    const PeriodStats& stats;
    PlotColours colours;
};

// One temperature curve of a data set: its day values (texts, empty for none), its first and last day
// with a value in the period (0 when it has none), and its colour.
struct Curve {
    const DayArray<std::string>* values;
    int first, last;
    Colour colour;

    bool has_value(int day) const { return !(*values)[static_cast<std::size_t>(day)].empty(); }
    double value(int day) const { return leading_number((*values)[static_cast<std::size_t>(day)]); }
};

// The four curves: current highs and lows, then (with a compare year) the compare highs and lows. The
// drawing draws them the other way round, so the current year's lie on top.
std::vector<Curve> weather_curves(const WeatherPlotData& data);

struct PlotsDrawn {
    CursorRange scroll;
    Readout readout;
};

// The whole drawing of the weather plots, after the frame: the common steps, then the weather plots' own.
PlotsDrawn draw_weather_plots(Canvas& canvas, PlotState& state, const WeatherPlotData& data);
// The same drawing without working out the readout, as the cursor draws parts of it again.
CursorRange draw_weather_bands(Canvas& canvas, PlotState& state, const WeatherPlotData& data);

}  // namespace climora
