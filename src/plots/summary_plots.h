#pragma once
// The monthly summary plots: the month names, the glyphs of each month (high and low ranges with their
// averages, the precipitation bar and the wettest day), the lines through the average highs and lows,
// and the summary half of the cursor (what its lines crossed, drawn again, and the readout texts).
//
// draw_summary_plots is the whole drawing after the frame: the steps both plot screens share (white
// areas, scroll range, scales, axis labels), then the summary branch, which calls back for the cursor at
// the point where the screen's order puts it, between the grid and the glyphs, then the statistics values.
#include <functional>
#include <vector>

#include "platform/canvas.h"
#include "plots/plot_cursor.h"
#include "plots/plot_screen.h"
#include "plots/plot_state.h"
#include "plots/weather_plots.h"
#include "summary/month_stats.h"

namespace climora {

// What the summary plots draw from: the compare set only while the figures hold a compare year.
struct SummaryPlotInputs {
    const MonthStats& stats;
    PlotColours colours;

    bool has_compare() const { return stats.with_compare; }
    Rgb colour_of(DataSet set) const { return palette(set == DataSet::compare ? colours.compare : colours.data); }
};

// With a compare year the two sets stand side by side: the glyphs 5 units left (current) and right
// (compare) of the month, the average lines 7 units, so a line passes beside its glyphs' centres.
double glyph_shift(DataSet set, bool has_compare);
double average_line_shift(DataSet set, bool has_compare);

// Month m (1-12) of one set: the high and low ranges with their average circles, the precipitation
// bar from zero to the total and a circle at the wettest day. Leaves the solid style and width 1 set.
void month_glyph(Canvas& canvas, const PlotState& state, const SummaryPlotInputs& in, DataSet set, int month);

// The summary plots after the shared steps: month names, grid, the cursor (draw_cursor is called once,
// where the screen draws it, so the glyphs and lines lie over it), the glyphs of both sets, compare year
// first so the current year lies on top, and the two average lines of each set.
void draw_summary_branch(Canvas& canvas, const PlotState& state, const SummaryPlotInputs& in,
                         const std::function<void()>& draw_cursor);

// The whole drawing of the summary plots after the frame: the shared steps, the summary branch with the
// cursor on state.cursor_pos, and the statistics values of both sets' year figures.
PlotsDrawn draw_summary_plots(Canvas& canvas, PlotState& state, const SummaryPlotInputs& in);
// The same drawing without working out the readout, as the cursor draws parts of it again.
CursorRange draw_summary_bands(Canvas& canvas, PlotState& state, const SummaryPlotInputs& in);

// Where the summary plots stand: the value ranges of both sets' figures (with defaults where they hold
// no temperature or no precipitation), the months as the period 2-11 (so the cursor's range of one
// before to one after covers the twelve), and the cursor on today's month in a year that is this year,
// else on December. The scales keep their start values: the drawing chooses them.
PlotState summary_plot_state(const MonthStats& stats, int file_year, Date today);

// The readout of a month, slabel(0) to slabel(6): the month name; then per set the highs and the lows
// as highest|average|lowest and the precipitation as wettest|total; the compare rows only with a
// compare year.
Readout summary_readout(const MonthStats& stats, int month);

// The summary plots' cursor: x of a month; its mark is the line alone, and it reads out the month.
// It keeps a reference to the figures, which must outlive it.
CursorScreen summary_cursor(const SummaryPlotInputs& in);

}  // namespace climora
