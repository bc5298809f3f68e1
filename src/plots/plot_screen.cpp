#include "plots/plot_screen.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "plots/plot_axes.h"
#include "screen/cells.h"
#include "screen/screen_fonts.h"

namespace climora {
namespace {

// The information panel; its lower edge lies below the canvas, in the room the hidden menu bar leaves.
constexpr double panel_left = 476, panel_top = 6, panel_right = 627, panel_bottom = 360;
// The lines that set the readout, the statistics column and the buttons apart.
constexpr std::array<double, 2> panel_rules{178, 309};

// Every heading of the panel is centred on this column.
constexpr double heading_col = 70;
constexpr double title_row = 1.75;
constexpr double temperature_heading_row = 14;
constexpr double precipitation_heading_row = 20;

// Where a legend stands: the file name's row, then the rows of its three readout labels.
struct LegendRows {
    double name;
    std::array<double, 3> labels;
};
constexpr LegendRows current_legend{5.25, {6.25, 7.25, 8.25}};
constexpr LegendRows compare_legend{9.5, {10.5, 11.5, 12.5}};
constexpr double legend_name_col = 61.5;
// The weather plots' readout labels stand a little further right, beside their wider readout.
constexpr double weather_label_col = 63.5;

// The swatch beside a file name: a white box with a short thick line in the year's colour.
constexpr double swatch_gap = 4, swatch_width = 40, swatch_height = 10, swatch_inset = 2;

// The statistics column: labels start, and values end, at these columns; a compare year moves both left
// to make room for the second value.
constexpr double temp_label_col = 63.5, prec_label_col = 64.5;
constexpr double temp_value_col = 76.5, prec_value_col = 75;
// The value areas begin this far right of the longest label.
constexpr double value_area_gap = 2;

void draw_panel_box(Canvas& canvas) {
    canvas.set_line_width(1);
    canvas.box(panel_left, panel_top, panel_right, panel_bottom, palette(Colour::black), true);
    canvas.box(panel_left, panel_top, panel_right, panel_bottom, palette(Colour::light_red), false);
    for (const double y : panel_rules) canvas.line(panel_left, y, panel_right, y, palette(Colour::light_red));
}

void draw_title(Canvas& canvas, PlotScreenKind screen, double base_font_size) {
    use_screen_font(canvas, base_font_size, true);
    put_text_center(canvas, Colour::yellow, title_row, heading_col,
                    screen == PlotScreenKind::weather ? "WEATHER PLOTS" : "SUMMARY PLOTS");
    use_screen_font(canvas, base_font_size, false);
}

void draw_legend(Canvas& canvas, PlotScreenKind screen, const LegendRows& rows, const std::string& name,
                 Colour year_colour) {
    put_text(canvas, Colour::yellow, rows.name, legend_name_col, name);
    const double a = std::round(canvas.text_x() + swatch_gap);
    const double b = std::round(cell_y(rows.name) + 1);
    canvas.box(a, b, a + swatch_width, b + swatch_height, palette(Colour::white), true);
    canvas.set_line_width(2);
    const double mid = b + swatch_height / 2;
    canvas.line(a + swatch_inset, mid, a + swatch_width - swatch_inset, mid, palette(year_colour));
    canvas.set_line_width(1);

    const bool weather = screen == PlotScreenKind::weather;
    const std::array<std::string_view, 3> labels{"High", "Low", weather ? "Precip." : "Prec."};
    const double col = weather ? weather_label_col : legend_name_col;
    for (std::size_t i = 0; i < labels.size(); ++i) put_text(canvas, Colour::light_cyan, rows.labels[i], col, labels[i]);
}

// Prints the column's labels and gives back the right ends of the temperature and precipitation labels.
std::pair<double, double> draw_statistics_labels(Canvas& canvas, bool has_compare) {
    const double h = has_compare ? 1 : 0;
    put_text_center(canvas, Colour::yellow, temperature_heading_row, heading_col, "Temperature Data");
    put_text_center(canvas, Colour::yellow, precipitation_heading_row, heading_col, "Precipitation Data");
    double temp_right = 0, prec_right = 0;
    for (const StatRow row : all_stat_rows) {
        const StatRowPlace& place = place_of(row);
        const bool temperature = is_temperature_row(row);
        put_text(canvas, Colour::light_cyan, place.screen_row, temperature ? temp_label_col - h : prec_label_col - 2 * h,
                 place.label);
        double& right = temperature ? temp_right : prec_right;
        right = std::max(right, std::round(canvas.text_x()));
    }
    return {temp_right, prec_right};
}

}  // namespace

void draw_plot_frame(Canvas& canvas, PlotScreenKind screen, const PlotLegends& legends, double base_font_size,
                     PlotState& state) {
    canvas.clear();
    draw_panel_box(canvas);
    draw_title(canvas, screen, base_font_size);
    draw_legend(canvas, screen, current_legend, legends.file_name, legends.colours.data);
    if (legends.has_compare) draw_legend(canvas, screen, compare_legend, legends.cmp_name, legends.colours.compare);
    const auto [temp_right, prec_right] = draw_statistics_labels(canvas, legends.has_compare);
    if (screen == PlotScreenKind::weather) {
        state.temp_values_x = temp_right + value_area_gap;
        state.prec_values_x = prec_right + value_area_gap;
    }
    draw_band_frames(canvas);
}

void print_statistics_values(Canvas& canvas, const ColumnFigures& current, const std::optional<ColumnFigures>& compare) {
    if (!canvas.may_change(panel_left, panel_top, panel_right, panel_bottom)) return;
    const double h = compare ? 1 : 0;
    const auto texts = statistics_texts(current);
    std::array<std::string, stat_row_count> compare_texts;
    if (compare) compare_texts = statistics_texts(*compare);
    for (const StatRow row : all_stat_rows) {
        const std::size_t at = row_index(row);
        const double end_col = is_temperature_row(row) ? temp_value_col - 2 * h : prec_value_col - 2 * h;
        put_text_right(canvas, Colour::white, place_of(row).screen_row, end_col, texts[at]);
        if (!compare) continue;
        // The compare value follows straight on from where the current one ended.
        canvas.set_text_colour(palette(Colour::light_cyan));
        canvas.print_text("|");
        canvas.set_text_colour(palette(Colour::white));
        canvas.print_text(compare_texts[at]);
    }
}

}  // namespace climora
