#pragma once
// The plot cursor: a dotted light magenta line over both bands that marks one day (weather plots) or one
// month (summary plots). A move erases the old line, repairs what it covered and draws the new one,
// instead of redrawing the plots, so a step costs a few lines. The part that depends on what the screen
// plots is a CursorScreen the caller hands in.
#include <array>
#include <functional>
#include <string>

#include "platform/canvas.h"
#include "plots/plot_state.h"

namespace climora {

// The texts of the seven readout labels of the panel: the date or month name, then the current year's
// high, low and precipitation, then the compare year's. count is 4 without a compare year (the last three
// labels are hidden then) and 7 with one.
struct Readout {
    std::array<std::string, 7> texts;
    int count = 4;
    friend bool operator==(const Readout&, const Readout&) = default;
};

// What differs between the two plot screens.
struct CursorScreen {
    // The x of a cursor position: day_x of a day, or month_x of a month.
    std::function<double(const PlotState&, int)> x_of;
    // Repairs what the erased line at old_pos crossed, draws the new dotted line at new_pos and whatever
    // must stand in front of it, and gives the readout of new_pos.
    std::function<Readout(Canvas&, const PlotState&, int old_pos, int new_pos)> draw_half;
};

// Moves the cursor line from state.drawn_cursor_pos to p on the scales of the last drawing and gives the
// readout for p. Leaves solid style and line width 1 set.
Readout draw_plot_cursor(Canvas& canvas, PlotState& state, int p, const CursorScreen& screen);

// The weather plots' cursor: x of a day; the half repairs the four curves at the old day, draws the line,
// the bars of the old and the new day over both lines, the date box in the strip between the bands, and
// reads out the day's values.
struct WeatherPlotData;
CursorScreen weather_cursor(const WeatherPlotData& data);

// The new cursor line, dotted, from the bottom of the precipitation band to the top of the temperature
// band; solid style again afterwards.
void draw_cursor_line(Canvas& canvas, const PlotState& state, double x);

}  // namespace climora
