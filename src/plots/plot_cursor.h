#pragma once
// The plot cursor: a dotted light magenta line over both bands that marks one day (weather plots) or one
// month (summary plots), with its date box and its readout. A whole drawing of the plots draws its marks
// (draw_cursor_marks). A move changes only the narrow columns of the old and the new line and the strip
// of the date box: within each it draws the plots again, clipped, so the picture after any moves is the
// one a whole drawing gives, and a step costs a few narrow paints. The part that depends on what the
// screen plots is a CursorScreen the caller hands in.
#include <array>
#include <functional>
#include <string>
#include <vector>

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
    // Draws the dotted line at a position with what belongs to it (the weather plots' date box).
    std::function<void(Canvas&, const PlotState&, int pos)> draw_marks;
    // The readout of a position.
    std::function<Readout(const PlotState&, int pos)> readout;
    // The screen's whole drawing of the plots under the frame, cursor marks at state.cursor_pos included.
    std::function<void(Canvas&, PlotState&)> draw_plots;
};

// The cursor's marks in a whole drawing of the plots, which draws the data over them: the strip between
// the bands cleared, then the screen's marks for p. Leaves solid style and line width 1 set.
void draw_cursor_marks(Canvas& canvas, PlotState& state, int p, const CursorScreen& screen);

// What a move of the cursor from state.drawn_cursor_pos to p changes on the canvas: a column around the
// old and the new line, reaching over both frames, and the strip of the date box.
std::vector<CanvasRect> cursor_step_areas(const PlotState& state, int p, const CursorScreen& screen);

// Moves the cursor from state.drawn_cursor_pos to p on the scales of the last drawing: the columns of the
// old and the new line and the date box's strip are drawn again as a whole drawing with the cursor on p
// leaves them. Gives the readout for p.
Readout draw_plot_cursor(Canvas& canvas, PlotState& state, int p, const CursorScreen& screen);

// The weather plots' cursor: x of a day; its marks are the line and the date box in the strip between
// the bands, and it reads out the day's values.
struct WeatherPlotData;
CursorScreen weather_cursor(const WeatherPlotData& data);
// The readout of a day of the weather plots: its date, and the day's values of both years.
Readout weather_readout(const WeatherPlotData& data, int day);

// The new cursor line, dotted, from the bottom of the precipitation band to the top of the temperature
// band; solid style again afterwards.
void draw_cursor_line(Canvas& canvas, const PlotState& state, double x);

}  // namespace climora
