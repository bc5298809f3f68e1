#include "plots/plot_axes.h"

#include <initializer_list>
#include <string>

#include "plots/plot_layout.h"
#include "plots/plot_scale.h"

namespace climora {
namespace {

using ValueToY = double (*)(const PlotState&, double);

void axis_labels(Canvas& canvas, const PlotState& state, const AxisScale& scale, ValueToY y_of) {
    canvas.set_text_colour(palette(colour::black));
    const double half_height = canvas.text_height() / 2;
    for (const double v : axis_label_values(scale)) {
        const std::string text = axis_label_text(v);
        canvas.set_text_pos(axis_label_right - canvas.text_width(text), y_of(state, v) - half_height);
        canvas.print_text(text);
    }
}

void grid_lines(Canvas& canvas, const PlotState& state, const AxisScale& scale, ValueToY y_of) {
    canvas.set_line_width(1);
    canvas.set_line_style(LineStyle::dotted);
    // Across the whole plotting area: the period's outer quarter-day margins are its edges.
    const double left = day_x(state, state.period_first - 0.25);
    const double right = day_x(state, state.period_last + 0.25);
    for (int i = 1; i < scale.count; ++i) {
        const double y = y_of(state, scale.high - i * scale.step);
        canvas.line(left, y, right, y, palette(colour::black));
    }
}

void frame_of(Canvas& canvas, const PlotBand& band) {
    canvas.box(band.left - 1, band.top - 1, band.right + 1, band.bottom + 1, palette(colour::black), false);
}

}  // namespace

void draw_plot_areas(Canvas& canvas) {
    for (const PlotBand& band : {temp_band, prec_band})
        canvas.box(band.left, band.top, band.right, band.bottom, palette(colour::white), true);
}

void draw_band_frames(Canvas& canvas) {
    canvas.set_line_width(2);
    frame_of(canvas, temp_band);
    frame_of(canvas, prec_band);
}

void temp_axis_labels(Canvas& canvas, const PlotState& state) {
    axis_labels(canvas, state, state.temp_axis, temp_y);
}

void prec_axis_labels(Canvas& canvas, const PlotState& state) {
    axis_labels(canvas, state, state.prec_axis, prec_y);
}

void draw_temp_grid_lines(Canvas& canvas, const PlotState& state) {
    grid_lines(canvas, state, state.temp_axis, temp_y);
}

void draw_prec_grid_lines(Canvas& canvas, const PlotState& state) {
    grid_lines(canvas, state, state.prec_axis, prec_y);
}

void draw_grid_lines(Canvas& canvas, const PlotState& state) {
    draw_temp_grid_lines(canvas, state);
    draw_prec_grid_lines(canvas, state);
}

}  // namespace climora
