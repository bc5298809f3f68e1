#include "plots/plot_axes.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "plots/plot_layout.h"
#include "plots/plot_scale.h"

namespace climora {
namespace {

using ValueToY = double (*)(const PlotState&, double);

// The labels may start no further left than this, a unit clear of the canvas's edge.
constexpr double axis_label_left = 1;

double widest(const Canvas& canvas, const std::vector<std::string>& texts) {
    double width = 0;
    for (const std::string& text : texts) width = std::max(width, canvas.text_width(text));
    return width;
}

// Labels too wide for the margin (huge amounts, fine decimals, a narrow window) are printed in a font
// just small enough for the widest to fit, so none is cut at the canvas's edge.
void fit_font_to_margin(Canvas& canvas, const std::vector<std::string>& texts) {
    constexpr double room = axis_label_right - axis_label_left;
    Font font = canvas.font();
    // Text width follows the font size closely but not exactly (hinting): a few passes settle it.
    for (int pass = 0; pass < 8; ++pass) {
        const double width = widest(canvas, texts);
        if (width <= room) return;
        font.size *= room / width * 0.98;
        canvas.set_font(font);
    }
}

void axis_labels(Canvas& canvas, const PlotState& state, const AxisScale& scale, ValueToY y_of) {
    if (!canvas.may_change(0, 0, axis_label_right + 1, plot_screen_bottom)) return;
    canvas.set_text_colour(palette(Colour::black));
    const std::vector<double> values = axis_label_values(scale);
    std::vector<std::string> texts;
    for (const double v : values) texts.push_back(axis_label_text(v));
    const Font usual = canvas.font();
    fit_font_to_margin(canvas, texts);
    const double half_height = canvas.text_height() / 2;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        canvas.set_text_pos(axis_label_right - canvas.text_width(texts[i]), y_of(state, values[i]) - half_height);
        canvas.print_text(texts[i]);
    }
    canvas.set_font(usual);
}

void grid_lines(Canvas& canvas, const PlotState& state, const AxisScale& scale, ValueToY y_of) {
    canvas.set_line_width(1);
    canvas.set_line_style(LineStyle::dotted);
    // Across the whole plotting area: the period's outer quarter-day margins are its edges.
    const double left = day_x(state, state.period_first - 0.25);
    const double right = day_x(state, state.period_last + 0.25);
    for (int i = 1; i < scale.count; ++i) {
        const double y = y_of(state, scale.high - i * scale.step);
        canvas.line(left, y, right, y, palette(Colour::black));
    }
}

void frame_of(Canvas& canvas, const PlotBand& band) {
    canvas.box(band.left - 1, band.top - 1, band.right + 1, band.bottom + 1, palette(Colour::black), false);
}

}  // namespace

void draw_plot_areas(Canvas& canvas) {
    for (const PlotBand& band : {temp_band, prec_band})
        canvas.box(band.left, band.top, band.right, band.bottom, palette(Colour::white), true);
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
