/*
 * Draws the monthly summary plots and supplies their cursor and readout. summary_plot_state sets
 * the value ranges and the cursor from both sets' figures. draw_summary_bands runs the steps both
 * screens share, then the summary branch, which draws the month names, the grid, the cursor
 * callback, a glyph for each set and month, and the average lines, and then the statistics values.
 * summary_cursor bundles x positions, the line, the readout and a redraw of the bands as lambdas
 * that copy the inputs, which still refer to the month figures. Sets are drawn in the order that
 * sets_in_order gives.
 */
#include "plots/summary_plots.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "data/calendar.h"
#include "data/number_text.h"
#include "data/figure_marks.h"
#include "plots/plot_axes.h"
#include "plots/plot_layout.h"
#include "plots/plot_scale.h"
#include "plots/statistics_column.h"

namespace climora {
namespace {

// Half the width of a range tick; the average and wettest-day circles take 0.6 of it.
constexpr double tick_half_width = 5;
constexpr double circle_radius = 3;

constexpr double month_names_top = 332.5;

// The sets drawn, in drawing order: compare year first, so the current year lies on top.
std::vector<DataSet> sets_in_order(bool has_compare) {
    if (has_compare) return {DataSet::compare, DataSet::current};
    return {DataSet::current};
}

// The three figures of a temperature group of one month.
struct RangeFigures {
    double highest, average, lowest;
};

RangeFigures range_of(const MonthFigures& f, const TemperatureGroup& group) {
    return {f[group.highest], f[group.average], f[group.lowest]};
}

// Each tick is drawn only where its figure differs from the missing mark, and the vertical joins
// highest to lowest only when both are present. A month with only a lowest therefore gets a single
// tick. Width 2 serves the ticks, and width 1 is restored before the average circle.
void range_glyph(Canvas& canvas, const PlotState& state, double x, const RangeFigures& r, Rgb colour) {
    canvas.set_line_width(2);
    const bool has_highest = r.highest != no_highest;
    if (has_highest) {
        const double y = temp_y(state, r.highest);
        canvas.line(x - tick_half_width, y, x + tick_half_width, y, colour);
    }
    if (r.lowest != no_lowest) {
        const double y = temp_y(state, r.lowest);
        canvas.line(x - tick_half_width, y, x + tick_half_width, y, colour);
        if (has_highest) canvas.line(x, temp_y(state, r.highest), x, y, colour);
    }
    canvas.set_line_width(1);
    if (r.average != no_average) canvas.circle(x, temp_y(state, r.average), circle_radius, colour);
}

// One average line as the plots draw it: a point at the first month with an average, then a segment
// to each later one, bridging months without.
struct LinePiece {
    double x1, y1, x2, y2;  // a set point has both ends equal
    bool is_point;
};

// Months whose average equals no_average are skipped and bridged. With averages in months 1, 2 and
// 5 the pieces are a point at month 1, a segment from 1 to 2 and a segment from 2 to 5.
std::vector<LinePiece> average_line(const PlotState& state, const SummaryPlotInputs& in, DataSet set, Figure average) {
    const double shift = average_line_shift(set, in.has_compare());
    std::vector<LinePiece> pieces;
    bool started = false;
    double last_x = 0, last_y = 0;
    for (int m = 1; m <= 12; ++m) {
        const double value = in.stats.of(set).month(m)[average];
        if (value == no_average) continue;
        const double x = month_x(m) + shift;
        const double y = temp_y(state, value);
        if (started) pieces.push_back({last_x, last_y, x, y, false});
        else pieces.push_back({x, y, x, y, true});
        started = true;
        last_x = x, last_y = y;
    }
    return pieces;
}

void draw_piece(Canvas& canvas, const LinePiece& piece, Rgb colour) {
    if (piece.is_point) canvas.point(piece.x1, piece.y1, colour);
    else canvas.line(piece.x1, piece.y1, piece.x2, piece.y2, colour);
}

// The average lines of all sets, in drawing order.
void average_lines(Canvas& canvas, const PlotState& state, const SummaryPlotInputs& in) {
    // draw_piece sets no style of its own, so width and style are set once here for every piece.
    canvas.set_line_width(1);
    canvas.set_line_style(LineStyle::solid);
    // For each set the highs' line comes before the lows' line.
    for (const DataSet set : sets_in_order(in.has_compare()))
        for (const TemperatureGroup& group : {high_figures, low_figures})
            for (const LinePiece& piece : average_line(state, in, set, group.average))
                draw_piece(canvas, piece, in.colour_of(set));
}

void month_names(Canvas& canvas) {
    canvas.set_text_colour(palette(Colour::blue));
    for (int m = 1; m <= 12; ++m) {
        const std::string_view name = month_abbr[static_cast<std::size_t>(m)];
        // Subtracting half the text width centres each name on its month's x.
        canvas.set_text_pos(month_x(m) - canvas.text_width(name) / 2, month_names_top);
        canvas.print_text(name);
    }
}

// A figure with its pattern, or the dashes that stand for a missing one in the same place.
std::string figure_or_dashes(double value, double mark, const char* pattern, const char* dashes) {
    return value == mark ? std::string(dashes) : format_pattern(value, pattern);
}

// A figure of 0 shows as 0: in a log kept in degrees Celsius it is common, and an empty place reads as
// missing, which only the dashes mean. (The older program's "###" showed no digit for 0.)
std::string range_readout(const RangeFigures& r) {
    // A month with a highest and a lowest but no average reads as the two figures with "---|"
    // between them.
    return figure_or_dashes(r.highest, no_highest, "##0|", "---|") +
           figure_or_dashes(r.average, no_average, "##0|", "---|") +
           figure_or_dashes(r.lowest, no_lowest, "##0", "---");
}

}  // namespace

double glyph_shift(DataSet set, bool has_compare) {
    if (!has_compare) return 0;
    return set == DataSet::compare ? 5 : -5;
}

double average_line_shift(DataSet set, bool has_compare) {
    if (!has_compare) return 0;
    return set == DataSet::compare ? 7 : -7;
}

void month_glyph(Canvas& canvas, const PlotState& state, const SummaryPlotInputs& in, DataSet set, int month) {
    const MonthFigures& f = in.stats.of(set).month(month);
    const Rgb colour = in.colour_of(set);
    const double x = month_x(month) + glyph_shift(set, in.has_compare());
    canvas.set_line_style(LineStyle::solid);
    range_glyph(canvas, state, x, range_of(f, high_figures), colour);
    range_glyph(canvas, state, x, range_of(f, low_figures), colour);
    canvas.set_line_width(2);
    // The bar runs from the zero line up to the total, so a total of 0 draws no visible length.
    // The wettest-day circle is not checked against any mark and is always drawn.
    canvas.line(x, prec_y(state, 0), x, prec_y(state, f[Figure::precip_total]), colour);
    canvas.set_line_width(1);
    canvas.circle(x, prec_y(state, f[Figure::wettest_day]), circle_radius, colour);
}

void draw_summary_branch(Canvas& canvas, const PlotState& state, const SummaryPlotInputs& in,
                         const std::function<void()>& draw_cursor) {
    month_names(canvas);
    draw_grid_lines(canvas, state);
    canvas.set_line_style(LineStyle::solid);
    // An empty function skips the cursor. Drawing it before the glyphs puts the glyphs over the
    // cursor line.
    if (draw_cursor) draw_cursor();
    for (const DataSet set : sets_in_order(in.has_compare()))
        for (int m = 1; m <= 12; ++m) month_glyph(canvas, state, in, set, m);
    average_lines(canvas, state, in);
}

Readout summary_readout(const MonthStats& stats, int month) {
    Readout readout;
    // Positions out of range are held to a month: 0 reads as January and 13 as December.
    const int m = std::clamp(month, 1, 12);
    readout.texts[0] = std::string(month_name[static_cast<std::size_t>(m)]);
    for (const DataSet set : sets_in_order(stats.with_compare)) {
        const MonthFigures& f = stats.of(set).month(m);
        // The current set fills texts 1 to 3 and the compare set fills 4 to 6. The count of 7 with
        // a compare year, or 4 without, includes the month name in text 0.
        const std::size_t k = set == DataSet::current ? 1 : 4;
        readout.texts[k] = range_readout(range_of(f, high_figures));
        readout.texts[k + 1] = range_readout(range_of(f, low_figures));
        readout.texts[k + 2] = format_pattern(f[Figure::wettest_day], "0.#0|") + format_pattern(f[Figure::precip_total], "##0.0");
    }
    readout.count = stats.with_compare ? 7 : 4;
    return readout;
}

CursorScreen summary_cursor(const SummaryPlotInputs& in) {
    // The last lambda draws the whole bands again, cursor included, from the state it is given,
    // which is how the cursor repaints what its line crossed.
    return {[](const PlotState&, int month) { return month_x(month); },
            [](Canvas& canvas, const PlotState& state, int p) { draw_cursor_line(canvas, state, month_x(p)); },
            [in](const PlotState&, int p) { return summary_readout(in.stats, p); },
            [in](Canvas& canvas, PlotState& state) { draw_summary_bands(canvas, state, in); }};
}

PlotState summary_plot_state(const MonthStats& stats, int file_year, Date today) {
    PlotState plot;
    const YearFigures& one = stats.of(DataSet::current).year;
    const YearFigures& two = stats.of(DataSet::compare).year;
    plot.plot_temp_max = std::max(one.highest_high, two.highest_high);
    plot.plot_temp_min = std::min(one.lowest_low, two.lowest_low);
    // The precipitation range starts at 0 and grows to the largest monthly total of the sets that
    // are drawn.
    plot.plot_prec_max = 0;
    for (const DataSet set : sets_in_order(stats.with_compare))
        for (int m = 1; m <= 12; ++m)
            plot.plot_prec_max = std::max(plot.plot_prec_max, stats.of(set).month(m)[Figure::precip_total]);

    // The cursor runs from period_first - 1 to period_last + 1: the twelve months.
    plot.period_first = 2;
    plot.period_last = 11;
    // A file of the current year puts the cursor on today's month, and a file of any other year
    // puts it on 12.
    plot.cursor_pos = file_year == today.year ? today.month : 12;

    // Plot ranges for sets without temperatures: a 50-degree band where one end is known.
    if (plot.plot_temp_max == no_highest && plot.plot_temp_min == no_lowest) {
        plot.plot_temp_max = 90;
        plot.plot_temp_min = 30;
    } else if (plot.plot_temp_max == no_highest) {
        plot.plot_temp_max = plot.plot_temp_min + 50;
    } else if (plot.plot_temp_min == no_lowest) {
        plot.plot_temp_min = plot.plot_temp_max - 50;
    }
    // Figures with no precipitation at all still get a range of 0 to 0.25.
    if (plot.plot_prec_max == 0) plot.plot_prec_max = 0.25;
    return plot;
}

PlotsDrawn draw_summary_plots(Canvas& canvas, PlotState& state, const SummaryPlotInputs& in) {
    PlotsDrawn drawn;
    drawn.scroll = draw_summary_bands(canvas, state, in);
    // The readout is taken for state.cursor_pos after the drawing, matching the cursor that was
    // just drawn.
    drawn.readout = summary_readout(in.stats, state.cursor_pos);
    return drawn;
}

CursorRange draw_summary_bands(Canvas& canvas, PlotState& state, const SummaryPlotInputs& in) {
    // The shared steps return the cursor's range for the scroll bar, which is passed back
    // unchanged after the summary parts are drawn.
    const CursorRange range = draw_plots_common(canvas, state, PlotScreenKind::summary);
    draw_summary_branch(canvas, state, in,
                        [&] { draw_cursor_marks(canvas, state, state.cursor_pos, summary_cursor(in)); });
    std::optional<ColumnFigures> compare;
    // Compare figures are passed only with a compare year; otherwise the column shows the current
    // year's values alone.
    if (in.has_compare()) compare = column_figures(in.stats.of(DataSet::compare).year);
    print_statistics_values(canvas, column_figures(in.stats.of(DataSet::current).year), compare);
    return range;
}

}  // namespace climora
