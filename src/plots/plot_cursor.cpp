#include "plots/plot_cursor.h"

#include <algorithm>
#include <cmath>
#include <utility>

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

// Draws again the segments through day o that the erased line cut, from the nearest days with a value on
// either side (kept within the curve's days with data).
void repair_curve(Canvas& canvas, const PlotState& state, const Curve& curve, int o) {
    if (curve.first == 0) return;
    int prev = std::max(o - 1, curve.first);
    while (!curve.has_value(prev) && prev != curve.first) --prev;
    int next = std::min(o + 1, curve.last);
    while (!curve.has_value(next) && next != curve.last) ++next;
    const Rgb colour = palette(curve.colour);
    const double prev_x = day_x(state, prev), prev_y = temp_y(state, curve.value(prev));
    const double next_x = day_x(state, next), next_y = temp_y(state, curve.value(next));
    if (curve.has_value(o)) {
        canvas.line(prev_x, prev_y, day_x(state, o), temp_y(state, curve.value(o)), colour);
        canvas.line_to(next_x, next_y, colour);
    } else {
        canvas.line(prev_x, prev_y, next_x, next_y, colour);
    }
}

void draw_date_box(Canvas& canvas, const PlotState& state, int p, const std::string& text) {
    const double xc = std::round(day_x(state, p));
    double col = std::round(xc / cell_width + 3);
    const bool left_of_cursor = col >= date_box_first_left_col;
    if (left_of_cursor) col -= date_box_shift_cols;
    const double left = cell_width * col - 11;
    const double right = std::round(left + canvas.text_width(text) + 3);
    canvas.box(left, strip_top, right, strip_bottom, palette(colour::blue), true);
    put_text(canvas, colour::white, date_box_row, col, text);
    canvas.line(xc, date_box_pointer_y, left_of_cursor ? right : left, date_box_pointer_y, palette(colour::black));
}

std::string temperature_readout(const DayArray<std::string>& values, int day) {
    const std::string& text = values[static_cast<std::size_t>(day)];
    return text.empty() ? missing_figure_text : text;
}

void read_out_day(Readout& readout, int first_label, const DayArray<std::string>& highs,
                  const DayArray<std::string>& lows, const DayArray<double>& amounts, int day) {
    const auto k = static_cast<std::size_t>(first_label);
    readout.texts[k] = temperature_readout(highs, day);
    readout.texts[k + 1] = temperature_readout(lows, day);
    readout.texts[k + 2] = precipitation_text(amounts[static_cast<std::size_t>(day)]);
}

Readout weather_half(Canvas& canvas, const PlotState& state, const WeatherPlotData& data, int o, int p) {
    canvas.set_line_width(1);
    for (const Curve& curve : weather_curves(data)) repair_curve(canvas, state, curve, o);
    draw_cursor_line(canvas, state, day_x(state, p));
    draw_day_bars(canvas, state, data, o);
    draw_day_bars(canvas, state, data, p);

    Readout readout;
    readout.texts[0] = date_text(calendar_date(data.year.first_day + p - 1));
    draw_date_box(canvas, state, p, readout.texts[0]);
    read_out_day(readout, 1, data.year.day_high, data.year.day_low, data.year.day_prec, p);
    if (data.compare.has_compare) {
        read_out_day(readout, 4, data.compare.cmp_high, data.compare.cmp_low, data.compare.cmp_prec, p);
        readout.count = 7;
    }
    return readout;
}

}  // namespace

void draw_cursor_line(Canvas& canvas, const PlotState& state, double x) {
    canvas.set_line_width(1);
    canvas.set_line_style(LineStyle::dotted);
    vertical_over_bands(canvas, state, x, palette(colour::light_magenta));
    canvas.set_line_style(LineStyle::solid);
}

CursorScreen weather_cursor(const WeatherPlotData& data) {
    return {[](const PlotState& state, int day) { return day_x(state, day); },
            // A copy: it holds only references to the years and figures, which outlive the cursor screen.
            [data](Canvas& canvas, const PlotState& state, int o, int p) {
                return weather_half(canvas, state, data, o, p);
            }};
}

Readout draw_plot_cursor(Canvas& canvas, PlotState& state, int p, const CursorScreen& screen) {
    const int o = state.drawn_cursor_pos;
    canvas.set_line_width(1);
    canvas.set_line_style(LineStyle::solid);
    vertical_over_bands(canvas, state, screen.x_of(state, o), palette(colour::white));
    canvas.box(temp_band.left - 1, strip_top, temp_band.right + 1, strip_bottom, plot_background, true);
    // The erased line crossed both frames.
    draw_band_frames(canvas);
    canvas.set_line_width(1);

    Readout readout = screen.draw_half(canvas, state, o, p);
    state.drawn_cursor_pos = p;

    // The grid the erased line crossed.
    draw_grid_lines(canvas, state);
    canvas.set_line_style(LineStyle::solid);
    return readout;
}

}  // namespace climora
