#include "plots/weather_plots.h"

#include <cmath>
#include <string>

#include "data/number_text.h"
#include "data/day_texts.h"
#include "plots/plot_axes.h"
#include "plots/plot_layout.h"
#include "plots/plot_scale.h"
#include "screen/cells.h"

namespace climora {
namespace {

// What a drawing left of the panel, erased before the next one when only the period moved and the frame
// stayed: the axis labels, the date labels, the strip between the bands and whatever reached over the
// bands' frames (the cursor line, the ends of the grid lines). The frames are drawn again.
constexpr std::array<double, 4> plots_area{0, 0, 475, 349};
// The value areas of the statistics column, from where the frame's labels end to the panel's edge.
constexpr double values_right = 626;
constexpr double temp_values_top = 196, temp_values_bottom = 266;
constexpr double prec_values_top = 280, prec_values_bottom = 308;

// The period's first and last dates under the precipitation band, with lines leading to their days.
constexpr double date_label_row = 24.75;
constexpr double first_date_col = 9;
constexpr double last_date_right = 443;
constexpr double leader_top = 328, leader_bottom = 339;
constexpr double first_leader_end = 61;

void erase_previous_drawing(Canvas& canvas, const PlotState& state) {
    const auto [x1, y1, x2, y2] = plots_area;
    canvas.box(x1, y1, x2, y2, canvas.background(), true);
    draw_band_frames(canvas);
    canvas.set_line_width(1);
    canvas.box(state.temp_values_x, temp_values_top, values_right, temp_values_bottom, palette(Colour::black), true);
    canvas.box(state.prec_values_x, prec_values_top, values_right, prec_values_bottom, palette(Colour::black), true);
}

void draw_date_labels(Canvas& canvas, const PlotState& state, const PeriodStats& stats) {
    put_text(canvas, Colour::blue, date_label_row, first_date_col, date_text(stats.period_first_date));
    const std::string last = date_text(stats.period_last_date);
    // Ends at about x 443, on a whole unit.
    const double r = std::round(last_date_right - canvas.text_width(last) - 3);
    canvas.set_text_pos(r + 3, cell_y(date_label_row));
    canvas.print_text(last);

    canvas.set_line_width(1);
    canvas.set_line_style(LineStyle::solid);
    const Rgb blue = palette(Colour::blue);
    canvas.line(std::round(day_x(state, state.period_first)), leader_top, first_leader_end, leader_bottom, blue);
    canvas.line(std::round(day_x(state, state.period_last)), leader_top, last_date_right, leader_bottom, blue);
}

// weather_curves gives the current year's two curves first.
constexpr std::size_t current_curve_count = 2;

// Days without a value are bridged by one straight segment; no marks at the data points.
void draw_curve(Canvas& canvas, const PlotState& state, const Curve& curve) {
    if (curve.first == 0) return;
    const Rgb colour = palette(curve.colour);
    canvas.point(day_x(state, curve.first), temp_y(state, curve.value(curve.first)), colour);
    for (int i = curve.first; i <= curve.last; ++i)
        if (curve.has_value(i)) canvas.line_to(day_x(state, i), temp_y(state, curve.value(i)), colour);
}

void draw_bar(Canvas& canvas, const PlotState& state, int day, double amount, Colour colour) {
    const double x = day_x(state, day);
    canvas.line(x, prec_y(state, 0), x, prec_y(state, amount), palette(colour));
}

double amount_at(const DayArray<double>& amounts, int day) { return amounts[static_cast<std::size_t>(day)]; }

// The compare bar of a day, with the current bar again in front when it is the smaller.
void draw_compare_bar(Canvas& canvas, const PlotState& state, const WeatherPlotData& data, int day) {
    const double current = amount_at(data.year.day_prec, day);
    const double compare = amount_at(data.compare.cmp_prec, day);
    if (compare == 0) return;
    draw_bar(canvas, state, day, compare, data.colours.compare);
    if (current != 0 && current < compare) draw_bar(canvas, state, day, current, data.colours.data);
}

void draw_all_bars(Canvas& canvas, const PlotState& state, const WeatherPlotData& data) {
    canvas.set_line_width(1);
    for (int i = state.period_first; i <= state.period_last; ++i) {
        const double amount = amount_at(data.year.day_prec, i);
        if (amount != 0) draw_bar(canvas, state, i, amount, data.colours.data);
    }
    if (!data.compare.has_compare) return;
    for (int i = state.period_first; i <= state.period_last; ++i) draw_compare_bar(canvas, state, data, i);
}

std::optional<ColumnFigures> compare_column(const WeatherPlotData& data) {
    if (!data.compare.has_compare) return std::nullopt;
    return column_figures(data.stats.compare);
}

}  // namespace

CursorRange draw_plots_common(Canvas& canvas, PlotState& state, PlotScreenKind screen) {
    canvas.set_line_width(1);
    if (screen == PlotScreenKind::weather) erase_previous_drawing(canvas, state);
    draw_plot_areas(canvas);
    state.drawn_cursor_pos = state.cursor_pos;
    const CursorRange range{state.period_first - 1, state.period_last + 1, state.cursor_pos};
    choose_scales(state);
    temp_axis_labels(canvas, state);
    prec_axis_labels(canvas, state);
    return range;
}

std::vector<Curve> weather_curves(const WeatherPlotData& data) {
    const PeriodFigures& cur = data.stats.current;
    std::vector<Curve> curves{
        {&data.year.day_high, cur.first_high_day, cur.last_high_day, data.colours.data},
        {&data.year.day_low, cur.first_low_day, cur.last_low_day, data.colours.data},
    };
    if (data.compare.has_compare) {
        const PeriodFigures& cmp = data.stats.compare;
        curves.push_back({&data.compare.cmp_high, cmp.first_high_day, cmp.last_high_day, data.colours.compare});
        curves.push_back({&data.compare.cmp_low, cmp.first_low_day, cmp.last_low_day, data.colours.compare});
    }
    return curves;
}

PlotsDrawn draw_weather_plots(Canvas& canvas, PlotState& state, const WeatherPlotData& data) {
    PlotsDrawn drawn;
    drawn.scroll = draw_weather_bands(canvas, state, data);
    drawn.readout = weather_readout(data, state.cursor_pos);
    return drawn;
}

CursorRange draw_weather_bands(Canvas& canvas, PlotState& state, const WeatherPlotData& data) {
    const CursorRange range = draw_plots_common(canvas, state, PlotScreenKind::weather);
    if (canvas.may_change(0, leader_top, plots_area[2], plots_area[3])) draw_date_labels(canvas, state, data.stats);
    draw_temp_grid_lines(canvas, state);
    draw_cursor_marks(canvas, state, state.cursor_pos, weather_cursor(data));

    canvas.set_line_style(LineStyle::solid);
    canvas.set_line_width(1);
    // The compare curves first, so the current year's lie on top; highs before lows within a year.
    const std::vector<Curve> curves = weather_curves(data);
    for (std::size_t i = current_curve_count; i < curves.size(); ++i) draw_curve(canvas, state, curves[i]);
    for (std::size_t i = 0; i < current_curve_count; ++i) draw_curve(canvas, state, curves[i]);
    draw_prec_grid_lines(canvas, state);
    canvas.set_line_style(LineStyle::solid);
    draw_all_bars(canvas, state, data);
    print_statistics_values(canvas, column_figures(data.stats.current), compare_column(data));
    return range;
}

}  // namespace climora
