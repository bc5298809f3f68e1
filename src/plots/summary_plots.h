#pragma once
// The monthly summary plots: the month names, the glyphs of each month (high and low ranges with their
// averages, the precipitation bar and the wettest day), the lines through the average highs and lows,
// and the summary half of the cursor (what its lines crossed, drawn again, and the readout texts).
//
// The caller owns the steps both plot screens share (white areas, scroll range, scales, axis labels, the
// cursor's erasing and frames) and hands over here; draw_summary_branch calls back for the cursor at the
// point where the screen's order puts it, between the grid and the glyphs.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "plots/plot_state.h"
#include "summary/month_stats.h"

namespace climora {

// Data sets of the plots: the current year is drawn over the compare year.
namespace data_set {
inline constexpr int current = 1, compare = 2;
}  // namespace data_set

// What the summary plots draw from: the compare set only while the figures hold a compare year.
struct SummaryPlotInputs {
    const MonthStats& stats;
    Rgb data_colour = palette(colour::light_blue);
    Rgb cmp_colour = palette(colour::light_red);

    bool has_compare() const { return stats.with_compare; }
    Rgb colour_of(int set) const { return set == data_set::compare ? cmp_colour : data_colour; }
};

// With a compare year the two sets stand side by side: the glyphs 5 units left (current) and right
// (compare) of the month, the average lines 7 units, so a line passes beside its glyphs' centres.
double glyph_shift(int set, bool has_compare);
double average_line_shift(int set, bool has_compare);

// Month m (1-12) of one set: the high and low ranges with their average circles, the precipitation
// bar from zero to the total and a circle at the wettest day. Leaves the solid style and width 1 set.
void month_glyph(Canvas& canvas, const PlotState& state, const SummaryPlotInputs& in, int set, int month);

// The summary plots after the shared steps: month names, grid, the cursor (draw_cursor is called once,
// where the screen draws it, so the glyphs and lines lie over it), the glyphs of both sets, compare year
// first so the current year lies on top, and the two average lines of each set. The statistics values
// are the caller's, printed from column_figures(stats.sets[s].year).
void draw_summary_branch(Canvas& canvas, const PlotState& state, const SummaryPlotInputs& in,
                         const std::function<void()>& draw_cursor);

// One glyph of the summary plots.
struct GlyphAt {
    int set;
    int month;
    friend bool operator==(const GlyphAt&, const GlyphAt&) = default;
};

// The glyphs a vertical line at canvas x can touch (ticks, circles and the bar with their pen width), in
// the order the plots draw them: compare year first, months in order.
std::vector<GlyphAt> glyphs_touched(double x, bool has_compare);

// The summary half of moving the cursor from month old_month to new_month, after the shared part has
// erased the old line: the new dotted line, then every glyph and average-line piece that the erased or
// the new line crossed, drawn again in the plots' order so nothing is left cut.
void summary_cursor_moved(Canvas& canvas, const PlotState& state, const SummaryPlotInputs& in, int old_month,
                          int new_month);

// The readout of a month, slabel(0) to slabel(6): the month name; then per set the highs and the lows
// as highest|average|lowest and the precipitation as wettest|total. The compare rows (4-6) are empty
// without a compare year.
std::array<std::string, 7> summary_readout(const MonthStats& stats, int month);

}  // namespace climora
