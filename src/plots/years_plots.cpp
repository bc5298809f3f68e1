/*
 * Draws two whole-canvas pictures of a YearsTable: each year's temperatures, and each year's total
 * precipitation. Each picture clears the canvas, finds the range its figures span, and builds a
 * YearsFrame from the years of the table's front and back rows and a nice_scale over that range.
 * It then draws the title, the legend entries from the right end inward, and the band with its
 * labels, grid, year ticks and frame, and finally the data. YearsFrame's x and y place the band's
 * labels and the data alike, so both always agree.
 */
#include "plots/years_plots.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "data/figure_marks.h"
#include "plots/plot_scale.h"
#include "screen/screen_fonts.h"

namespace climora {
namespace {

// The one band of each picture, in canvas units: room for the value labels on the left, the title and
// legend above, the year labels below.
constexpr double band_left = 44, band_top = 34, band_right = 626, band_bottom = 312;
constexpr double label_gap = 4;
constexpr double title_y = 6;
constexpr double year_label_y = band_bottom + 5;
constexpr double tick_length = 4;
constexpr double max_year_labels = 12;
constexpr double steps_of_a_band = 6;

constexpr Colour high_colour = Colour::light_red;
constexpr Colour low_colour = Colour::light_blue;
constexpr Colour range_colour = Colour::grey;
constexpr Colour total_colour = Colour::light_blue;

// Where the years and the values of a picture lie.
struct YearsFrame {
    int first = 0, last = 0;
    AxisScale scale;

    double x(double year) const {
        // Each year gets an equal slot and stands at its middle; e.g. first 2000, last 2009: the
        // slot is 582 / 10 = 58.2, so 2000 lies at 44 + 29.1 = 73.1.
        return band_left + (band_right - band_left) * (year - first + 0.5) / (last - first + 1);
    }
    double y(double value) const {
        // scale.low maps to band_bottom and scale.high to band_top, since canvas y grows downward.
        return band_bottom - (band_bottom - band_top) * (value - scale.low) / (scale.high - scale.low);
    }
    double slot() const { return (band_right - band_left) / (last - first + 1); }
};

YearsFrame frame_of(const YearsTable& table, double low, double high) {
    YearsFrame frame;
    // An empty table gives first = last = 0, so the band still has one slot.
    frame.first = table.rows.empty() ? 0 : table.rows.front().year;
    frame.last = table.rows.empty() ? 0 : table.rows.back().year;
    frame.scale = nice_scale(steps_of_a_band, low, high);
    return frame;
}

void draw_title(Canvas& canvas, const std::string& title, double base_font_size) {
    use_screen_font(canvas, base_font_size, true);
    canvas.set_text_colour(palette(Colour::black));
    canvas.set_text_pos(band_left, title_y);
    canvas.print_text(title);
    // Turns the title's font setting off again, so the legend and labels drawn after the title do
    // not use it.
    use_screen_font(canvas, base_font_size, false);
}

// A legend entry at the right end of the title line, drawn from the right: a short line and its words.
double draw_legend_entry(Canvas& canvas, double right, Colour colour, const std::string& words) {
    // The words end at `right` and the line lies 24 to 4 units left of them; e.g. right 626 and
    // width 50 put the text at 576, the line at 552–572, and the next entry's right end at 540.
    const double text_left = right - canvas.text_width(words);
    canvas.set_text_colour(palette(Colour::black));
    canvas.set_text_pos(text_left, title_y);
    canvas.print_text(words);
    const double mid = title_y + canvas.text_height() / 2;
    canvas.set_line_width(2);
    canvas.line(text_left - 24, mid, text_left - 4, mid, palette(colour));
    canvas.set_line_width(1);
    return text_left - 36;
}

// The white area, the value labels and grid, the frame, and the years under the band.
void draw_band(Canvas& canvas, const YearsFrame& frame) {
    canvas.box(band_left, band_top, band_right, band_bottom, palette(Colour::white), true);
    canvas.set_text_colour(palette(Colour::black));
    canvas.set_line_width(1);
    const double half_height = canvas.text_height() / 2;
    // Each label is right-aligned label_gap units left of the band and centred vertically on its
    // value's height.
    for (const double value : axis_label_values(frame.scale)) {
        const std::string text = axis_label_text(value);
        canvas.set_text_pos(band_left - label_gap - canvas.text_width(text), frame.y(value) - half_height);
        canvas.print_text(text);
    }
    canvas.set_line_style(LineStyle::dotted);
    // Starts at i = 1, leaving out the top edge at scale.high, where the frame is drawn.
    for (int i = 1; i < frame.scale.count; ++i) {
        const double y = frame.y(frame.scale.high - i * frame.scale.step);
        canvas.line(band_left, y, band_right, y, palette(Colour::black));
    }
    canvas.set_line_style(LineStyle::solid);
    const int step = year_label_step(frame.first, frame.last);
    // The first labelled year is first rounded up to a multiple of step; e.g. 1987 with step 5
    // gives (1991 / 5) * 5 = 1990.
    for (int year = (frame.first + step - 1) / step * step; year <= frame.last; year += step) {
        const double x = frame.x(year);
        canvas.line(x, band_bottom, x, band_bottom + tick_length, palette(Colour::black));
        const std::string text = std::to_string(year);
        canvas.set_text_pos(x - canvas.text_width(text) / 2, year_label_y);
        canvas.print_text(text);
    }
    canvas.set_line_width(2);
    // Drawn last, one unit outside the band, so it covers the ends of the grid lines.
    canvas.box(band_left - 1, band_top - 1, band_right + 1, band_bottom + 1, palette(Colour::black), false);
    canvas.set_line_width(1);
}

// A curve through the years that have a value; a year without one, or a year not given, breaks it.
template <typename ValueOf>
void draw_year_curve(Canvas& canvas, const YearsFrame& frame, const YearsTable& table, Colour colour, ValueOf value_of) {
    canvas.set_line_width(2);
    // The year of the last point drawn; cleared by any year without a value.
    std::optional<int> previous;
    for (const YearRow& row : table.rows) {
        const std::optional<double> value = value_of(row);
        if (!value) {
            previous.reset();
            continue;
        }
        const double x = frame.x(row.year), y = frame.y(*value);
        // Joins to the previous point only for consecutive years, so a row missing from the table
        // breaks the curve too; otherwise point starts a new piece that the next line_to
        // continues.
        if (previous && *previous == row.year - 1) canvas.line_to(x, y, palette(colour));
        else canvas.point(x, y, palette(colour));
        previous = row.year;
    }
    canvas.set_line_width(1);
}

}  // namespace

int year_label_step(int first_year, int last_year) {
    // At least 1. E.g. a span of 40: 40/1 and 40/2 exceed 12, 40/5 = 8 fits, so the step is 5; a
    // span of 100 gives 10.
    const int span = std::max(last_year - first_year + 1, 1);
    for (int power = 1;; power *= 10)
        for (const int factor : {1, 2, 5})
            if (span / static_cast<double>(factor * power) <= max_year_labels) return factor * power;
}

void draw_years_temperatures(Canvas& canvas, const YearsTable& table, double base_font_size) {
    canvas.clear();
    // Any covered value replaces these; if high is still below low afterwards, no row had any
    // temperature.
    double low = no_lowest, high = no_highest;
    auto cover = [&](const std::optional<double>& value) {
        if (!value) return;
        low = std::min(low, *value);
        high = std::max(high, *value);
    };
    for (const YearRow& row : table.rows) {
        cover(row.mean_high);
        cover(row.mean_low);
        if (row.highest) cover(row.highest->value);
        if (row.lowest) cover(row.lowest->value);
    }
    // Without any temperature the band shows the screens' usual range.
    if (high < low) low = 30, high = 90;
    const YearsFrame frame = frame_of(table, low, high);
    draw_title(canvas, table.name + ": temperatures of the years", base_font_size);
    double right = draw_legend_entry(canvas, band_right, low_colour, "mean low");
    right = draw_legend_entry(canvas, right, high_colour, "mean high");
    draw_legend_entry(canvas, right, range_colour, "highest to lowest");
    draw_band(canvas, frame);
    // Each year's range first, so the curves of the means lie on top.
    canvas.set_line_width(std::max(1, static_cast<int>(std::min(frame.slot() * 0.4, 4.0))));
    for (const YearRow& row : table.rows) {
        // Only years with both a highest and a lowest get a bar.
        if (!row.highest || !row.lowest) continue;
        const double x = frame.x(row.year);
        canvas.line(x, frame.y(row.highest->value), x, frame.y(row.lowest->value), palette(range_colour));
    }
    draw_year_curve(canvas, frame, table, high_colour, [](const YearRow& row) { return row.mean_high; });
    draw_year_curve(canvas, frame, table, low_colour, [](const YearRow& row) { return row.mean_low; });
}

void draw_years_precipitation(Canvas& canvas, const YearsTable& table, double base_font_size) {
    canvas.clear();
    // Starts at 0, so negative totals never raise the top of the scale.
    double high = 0;
    for (const YearRow& row : table.rows)
        if (row.total) high = std::max(high, *row.total);
    // Without any amount the band still has a range, from 0.
    const YearsFrame frame = frame_of(table, 0, high > 0 ? high : 1);
    draw_title(canvas, table.name + ": total precipitation of the years", base_font_size);
    draw_legend_entry(canvas, band_right, total_colour, "total of the year");
    draw_band(canvas, frame);
    // Each bar is 70% of a slot wide, never narrower than one unit; e.g. a slot of 58.2 gives a
    // half width of 20.37.
    const double half = std::max(frame.slot() * 0.35, 0.5);
    for (const YearRow& row : table.rows) {
        // Missing, zero or negative totals draw no bar.
        if (!row.total || *row.total <= 0) continue;
        const double x = frame.x(row.year);
        canvas.box(x - half, frame.y(*row.total), x + half, frame.y(0), palette(total_colour), true);
    }
    // The frame again over the bars' ends at the band's foot.
    canvas.set_line_width(2);
    canvas.line(band_left - 1, band_bottom + 1, band_right + 1, band_bottom + 1, palette(Colour::black));
    canvas.set_line_width(1);
}

}  // namespace climora
