/*
 * Draws the plot cursor and moves it by repainting small areas. weather_cursor fills a
 * CursorScreen with four functions for the weather plots: the x of a day, the dotted line with its
 * date box, the readout of a day, and a whole drawing of the bands. A whole drawing calls
 * draw_cursor_marks, which records the drawn position in drawn_cursor_pos. draw_plot_cursor later
 * repaints only the columns around that recorded position and the new one, plus the date strip. So
 * a whole drawing must have set drawn_cursor_pos before any move.
 */
#include "plots/plot_cursor.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "data/day_texts.h"
#include "data/figure_marks.h"
#include "plots/plot_axes.h"
#include "plots/plot_layout.h"
#include "plots/plot_scale.h"
#include "plots/weather_plots.h"
#include "screen/cells.h"

namespace climora {
namespace {

// The strip between the bands that carries the date box; cleared on every move.
constexpr double strip_top = 231, strip_bottom = 244;

// The date box stands right of the cursor, or left of it when it would reach past the panel's edge.
constexpr double date_box_row = 17.5;
constexpr double date_box_first_left_col = 47;
constexpr double date_box_shift_cols = 16;
constexpr double date_box_pointer_y = 237;

void vertical_over_bands(Canvas& canvas, const PlotState& state, double x, Rgb colour) {
    canvas.line(x, prec_y(state, 0), x, temp_y(state, state.temp_axis.high), colour);
}

void draw_date_box(Canvas& canvas, const PlotState& state, int p, const std::string& text) {
    const double xc = std::round(day_x(state, p));
    double col = std::round(xc / cell_width + 3);
    // When xc / cell_width + 3 rounds to 47 or more, the box moves 16 columns to the left of the
    // cursor instead of standing right of it.
    const bool left_of_cursor = col >= date_box_first_left_col;
    if (left_of_cursor) col -= date_box_shift_cols;
    const double left = cell_width * col - 11;
    const double right = std::round(left + canvas.text_width(text) + 3);
    canvas.box(left, strip_top, right, strip_bottom, palette(Colour::blue), true);
    put_text(canvas, Colour::white, date_box_row, col, text);
    // The pointer joins the cursor line to the box's nearer edge: its right edge when the box
    // stands left of the cursor, else its left edge.
    canvas.line(xc, date_box_pointer_y, left_of_cursor ? right : left, date_box_pointer_y, palette(Colour::black));
}

std::string temperature_readout(const DayArray<std::string>& values, int day) {
    const std::string& text = values[static_cast<std::size_t>(day)];
    // A day without a temperature shows missing_figure_text rather than an empty label.
    return text.empty() ? missing_figure_text : text;
}

void read_out_day(Readout& readout, int first_label, const DayArray<std::string>& highs,
                  const DayArray<std::string>& lows, const DayArray<double>& amounts, int day) {
    // first_label is 1 for the current year and 4 for the compare year, so each year fills its
    // three labels after the date in Readout's order.
    const auto k = static_cast<std::size_t>(first_label);
    readout.texts[k] = temperature_readout(highs, day);
    readout.texts[k + 1] = temperature_readout(lows, day);
    readout.texts[k + 2] = precipitation_text(amounts[static_cast<std::size_t>(day)]);
}

void weather_marks(Canvas& canvas, const PlotState& state, const WeatherPlotData& data, int p) {
    draw_cursor_line(canvas, state, day_x(state, p));
    // The date box is drawn only when the canvas lets the strip change; the cursor line above is
    // drawn either way.
    if (!canvas.may_change(temp_band.left - 1, strip_top, temp_band.right + 1, strip_bottom)) return;
    draw_date_box(canvas, state, p, date_text(calendar_date(data.year.first_day + p - 1)));
}

}  // namespace

Readout weather_readout(const WeatherPlotData& data, int day) {
    Readout readout;
    readout.texts[0] = date_text(calendar_date(data.year.first_day + day - 1));
    read_out_day(readout, 1, data.year.day_high, data.year.day_low, data.year.day_prec, day);
    if (data.compare.has_compare) {
        read_out_day(readout, 4, data.compare.cmp_high, data.compare.cmp_low, data.compare.cmp_prec, day);
        // Without a compare year count stays 4 and labels 4 to 6 keep empty texts.
        readout.count = 7;
    }
    return readout;
}

void draw_cursor_line(Canvas& canvas, const PlotState& state, double x) {
    canvas.set_line_width(1);
    canvas.set_line_style(LineStyle::dotted);
    vertical_over_bands(canvas, state, x, palette(Colour::light_magenta));
    canvas.set_line_style(LineStyle::solid);
}

CursorScreen weather_cursor(const WeatherPlotData& data) {
    // Copies: they hold only references to the years and figures, which outlive the cursor screen.
    return {[](const PlotState& state, int day) { return day_x(state, day); },
            [data](Canvas& canvas, const PlotState& state, int p) { weather_marks(canvas, state, data, p); },
            [data](const PlotState&, int p) { return weather_readout(data, p); },
            [data](Canvas& canvas, PlotState& state) { draw_weather_bands(canvas, state, data); }};
}

std::vector<CanvasRect> cursor_step_areas(const PlotState& state, int p, const CursorScreen& screen) {
    constexpr double column_half_width = 2;
    const double top = temp_band.top - 2, bottom = prec_band.bottom + 2;
    // The old x comes from drawn_cursor_pos, so the areas are taken before cursor_pos changes and
    // the plots are drawn again.
    const double old_x = screen.x_of(state, state.drawn_cursor_pos), new_x = screen.x_of(state, p);
    std::vector<CanvasRect> changed{{old_x - column_half_width, top, old_x + column_half_width, bottom},
                                    {temp_band.left - 1, strip_top, temp_band.right + 1, strip_bottom}};
    // A move that lands on the same x, such as a step to the same day, needs only the one column.
    if (new_x != old_x) changed.push_back({new_x - column_half_width, top, new_x + column_half_width, bottom});
    return changed;
}

Readout draw_plot_cursor(Canvas& canvas, PlotState& state, int p, const CursorScreen& screen) {
    const std::vector<CanvasRect> changed = cursor_step_areas(state, p, screen);
    // cursor_pos is set before the redraw so that draw_plots puts the marks at p inside each
    // clipped area.
    state.cursor_pos = p;
    for (const auto& [x1, y1, x2, y2] : changed) {
        canvas.clip_to(x1, y1, x2, y2);
        // What the frame under the plots leaves there: the background (reaching past the clip, so that
        // its edge pixels are filled however the two round) and the bands' frames.
        canvas.box(x1 - 1, y1 - 1, x2 + 1, y2 + 1, canvas.background(), true);
        draw_band_frames(canvas);
        screen.draw_plots(canvas, state);
        canvas.clip_off();
    }
    // The frames leave line width 2 set, and the plots may leave other settings, so width 1 and
    // solid style are restored.
    canvas.set_line_width(1);
    canvas.set_line_style(LineStyle::solid);
    return screen.readout(state, p);
}

void draw_cursor_marks(Canvas& canvas, PlotState& state, int p, const CursorScreen& screen) {
    canvas.set_line_width(1);
    canvas.set_line_style(LineStyle::solid);
    // Clearing the strip with the plot background removes the previous date box before the screen
    // draws the new marks.
    canvas.box(temp_band.left - 1, strip_top, temp_band.right + 1, strip_bottom, plot_background, true);
    screen.draw_marks(canvas, state, p);
    // This recorded position is the old one that the next cursor_step_areas repaints.
    state.drawn_cursor_pos = p;
}

}  // namespace climora
