/*
 * Checks the summary plot drawing. month_glyph draws one month of one data set.
 * draw_summary_branch draws the month names and grid, calls the cursor callback, then draws every
 * month's glyph followed by the average lines. expected_glyph builds the operation list a glyph
 * must produce, so recordings are compared whole and in order. draw_branch splits the recording at
 * the cursor call, and summary_state fixes the scales so temp_y and prec_y give the pixels the
 * drawing uses.
 */
#include "plots/summary_plots.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/calendar.h"
#include "plots/plot_scale.h"
#include "tests/support/recording_canvas.h"

namespace climora {
namespace {

using test::Op;
using test::RecordingCanvas;
using Kind = Op::Kind;

// The current year draws in light blue and the compare year in light red.
const Rgb blue = palette(Colour::light_blue);
const Rgb red = palette(Colour::light_red);
constexpr LineStyle solid = LineStyle::solid;

// Slot 0 is set to 0 and the eight figures follow in parameter order. The first three form the
// high group and the next three the low group, as the cases below use them.
MonthFigures month(double hh, double ah, double lh, double hl, double al, double ll, double wet, double total) {
    MonthFigures f;
    f.value = {0, hh, ah, lh, hl, al, ll, wet, total};
    return f;
}
// Every temperature figure holds its no-data value and both precipitation figures are 0, so its
// glyph is only the precipitation bar and circle.
const MonthFigures no_temperature = month(no_highest, no_average, no_lowest, no_highest, no_average, no_lowest, 0, 0);

// Scales of 20 to 90 and 0 to 3, as the drawing would choose them for these ranges.
PlotState summary_state() {
    // Period 2 to 11 matches what summary_plot_state sets, and the temperature range gives 20 to
    // 90 by 10.
    PlotState state;
    state.period_first = 2;
    state.period_last = 11;
    state.temp_axis = nice_scale(temp_steps, 25, 88);
    state.prec_axis = nice_scale(prec_steps, 0, 2.6);
    return state;
}

// A year whose months all have figures that differ from month to month.
MonthStats full_year() {
    // Set 1 rises and set 2 falls with the month, so an operation drawn for the wrong month or set
    // would not match.
    MonthStats stats;
    for (int m = 1; m <= 12; ++m) {
        stats.sets[1].months[m] = month(60 + m, 55 + m, 50 + m, 45 + m, 40 + m, 35 + m, 0.1 * m, 0.2 * m);
        stats.sets[2].months[m] = month(70 - m, 65 - m, 60 - m, 50 - m, 45 - m, 40 - m, 0.15 * m, 0.25 * m);
    }
    return stats;
}

// Builds the Op a line draw records; glyph strokes use width 2 and average lines width 1.
Op line(double x1, double y1, double x2, double y2, Rgb c, int width, LineStyle style = solid) {
    return {.kind = Kind::line, .at = {x1, y1, x2, y2}, .colour = c, .width = width, .style = style};
}
// A circle records its centre and a radius of 3.
Op circle(double x, double y, Rgb c) { return {.kind = Kind::circle, .at = {x, y, 3}, .colour = c}; }

// The operations of one glyph as the drawing must make them.
std::vector<Op> expected_glyph(const PlotState& s, double x, const MonthFigures& f, Rgb c) {
    std::vector<Op> ops;
    for (const TemperatureGroup& g : {high_figures, low_figures}) {
        const double hi = f[g.highest], av = f[g.average], lo = f[g.lowest];
        if (hi != no_highest) ops.push_back(line(x - 5, temp_y(s, hi), x + 5, temp_y(s, hi), c, 2));
        if (lo != no_lowest) {
            ops.push_back(line(x - 5, temp_y(s, lo), x + 5, temp_y(s, lo), c, 2));
            if (hi != no_highest) ops.push_back(line(x, temp_y(s, hi), x, temp_y(s, lo), c, 2));
        }
        if (av != no_average) ops.push_back(circle(x, temp_y(s, av), c));
    }
    ops.push_back(line(x, prec_y(s, 0), x, prec_y(s, f[Figure::precip_total]), c, 2));
    ops.push_back(circle(x, prec_y(s, f[Figure::wettest_day]), c));
    return ops;
}

struct GlyphCase {
    const char* rule;
    MonthFigures figures;
    DataSet set;
    bool has_compare;
    double x_shift;
    Rgb colour;
    int expected_ops;
};

// Beside a compare year the current glyph sits 5 units left of the month centre and the compare
// glyph 5 right; alone a glyph stays on the centre. A highest without a lowest loses its range
// line, giving 2 + 4 + 2 = 8.
const GlyphCase glyph_cases[] = {
    {"a full month: two ranges with their averages, a bar and the wettest day",
     month(85, 72, 60, 50, 45, 40, 1.2, 2.5), DataSet::current, false, 0, blue, 10},
    {"highs but no lows: the high range only", month(85, 72, 60, no_highest, no_average, no_lowest, 1.2, 2.5),
     DataSet::current, false, 0, blue, 6},
    {"a dry month: a bar of no length and the circle on the zero line", month(85, 72, 60, 50, 45, 40, 0, 0),
     DataSet::current, false, 0, blue, 10},
    {"no temperature: only the precipitation marks", no_temperature, DataSet::current, false, 0, blue, 2},
    {"a highest without a lowest: its tick but no range line", month(85, 72, no_lowest, 50, 45, 40, 1, 1),
     DataSet::current, false, 0, blue, 8},
    {"the current year beside a compare year stands left", month(85, 72, 60, 50, 45, 40, 1, 1), DataSet::current,
     true, -5, blue, 10},
    {"the compare year stands right in its own colour", month(85, 72, 60, 50, 45, 40, 1, 1), DataSet::compare, true,
     5, red, 10},
};

TEST(MonthGlyph, DrawsTheRangesBarAndCirclesOfOneMonth) {
    const PlotState state = summary_state();
    for (const GlyphCase& c : glyph_cases) {
        SCOPED_TRACE(c.rule);
        MonthStats stats;
        stats.with_compare = c.has_compare;
        stats.of(c.set).months[4] = c.figures;
        RecordingCanvas canvas;
        // Starting dotted checks that every stroke of the glyph is recorded solid rather than in
        // the style left on the canvas.
        canvas.set_line_style(LineStyle::dotted);  // left over from a grid: the glyph sets its own
        // Draws April of the chosen set; with colours left empty the strokes still come out blue
        // or red.
        month_glyph(canvas, state, {.stats = stats, .colours = {}}, c.set, 4);
        const auto expected = expected_glyph(state, month_x(4) + c.x_shift, c.figures, c.colour);
        EXPECT_EQ(canvas.ops, expected);
        EXPECT_EQ(canvas.ops.size(), static_cast<std::size_t>(c.expected_ops));
    }
}

// Default MonthStats yield a single line, the bar from y 327 to 327, with the circle centred there
// on the precipitation band's zero line.
TEST(SummaryPlots, DryMonthBarHasNoLengthAndItsCircleSitsOnZero) {
    const PlotState state = summary_state();
    MonthStats stats;
    RecordingCanvas canvas;
    month_glyph(canvas, state, {.stats = stats, .colours = {}}, DataSet::current, 6);
    const auto lines = test::only(canvas.ops, {Kind::line});
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].at[1], 327);
    EXPECT_EQ(lines[0].at[3], 327);
    EXPECT_EQ(test::only(canvas.ops, {Kind::circle}).at(0).at[1], 327);
}

// The branch's operations split at the cursor call: before it, at it and after it.
struct BranchOps {
    std::vector<Op> before, after;
    int cursor_calls = 0;
};

// The callback copies the ops recorded so far into before and clears the canvas, so after holds
// only the later ops. cursor_calls shows whether the callback ran exactly once.
BranchOps draw_branch(const PlotState& state, const SummaryPlotInputs& in) {
    RecordingCanvas canvas;
    BranchOps out;
    draw_summary_branch(canvas, state, in, [&] {
        ++out.cursor_calls;
        out.before = canvas.ops;
        canvas.ops.clear();
    });
    out.after = canvas.ops;
    return out;
}

TEST(SummaryPlots, MonthNamesAndGridComeBeforeTheCursorAndTheGlyphsAfter) {
    const PlotState state = summary_state();
    const MonthStats stats = full_year();
    const BranchOps ops = draw_branch(state, {.stats = stats, .colours = {}});
    ASSERT_EQ(ops.cursor_calls, 1);

    std::vector<std::string> names;
    for (const Op& op : ops.before) {
        if (op.kind == Kind::text) {
            names.push_back(op.text);
            // Names sit at y 332.5, below the precipitation band, centred on their month. The left
            // edge plus half the text width must equal month_x of the name's place in the
            // sequence.
            EXPECT_EQ(op.at[1], 332.5);
            const double half_width = RecordingCanvas::char_width / 2 * static_cast<double>(op.text.size());
            EXPECT_DOUBLE_EQ(op.at[0] + half_width, month_x(static_cast<double>(names.size())));
            EXPECT_EQ(op.colour, palette(Colour::blue));
        } else {
            // Anything else before the cursor must be a dotted grid line.
            EXPECT_EQ(op.kind, Kind::line);
            EXPECT_EQ(op.style, LineStyle::dotted) << "only grid lines before the cursor";
        }
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct",
                                               "Nov", "Dec"}));
    std::vector<Op> glyphs;
    for (int m = 1; m <= 12; ++m) {
        const auto g = expected_glyph(state, month_x(m), stats.sets[1].months[m], blue);
        glyphs.insert(glyphs.end(), g.begin(), g.end());
    }
    ASSERT_GE(ops.after.size(), glyphs.size());
    // The twelve glyphs come first after the cursor, in month order, before any average line.
    EXPECT_EQ(std::vector<Op>(ops.after.begin(), ops.after.begin() + static_cast<long>(glyphs.size())), glyphs);
}

// The average lines of the drawing: its points and the lines after the last glyph.
std::vector<Op> average_ops(const BranchOps& ops, std::size_t glyph_ops) {
    return {ops.after.begin() + static_cast<long>(glyph_ops), ops.after.end()};
}

TEST(SummaryPlots, AverageLinesBridgeMonthsWithoutAnAverage) {
    const PlotState state = summary_state();
    MonthStats stats;
    for (int m = 1; m <= 12; ++m) stats.sets[1].months[m] = no_temperature;
    stats.sets[1].months[2] = month(80, 70, 60, 50, 40, 30, 0, 0);
    stats.sets[1].months[3] = month(80, 71, 60, no_highest, no_average, no_lowest, 0, 0);  // highs, no lows
    stats.sets[1].months[5] = month(80, 72, 60, 50, 42, 30, 0, 0);
    const BranchOps ops = draw_branch(state, {.stats = stats, .colours = {}});
    // Glyph sizes follow the rule above: 2 each for nine months without temperature, 10 each for
    // February and May, and 6 for highs-only March, 44 in all.
    const std::size_t glyph_ops = 9 * 2 + 10 + 6 + 10;  // nine months of precipitation only, then Feb, Mar, May
    const auto at = [&](int m, double v) { return std::pair{month_x(m), temp_y(state, v)}; };
    const auto point = [&](std::pair<double, double> p) { return Op{.kind = Kind::point, .at = {p.first, p.second}, .colour = blue}; };
    const auto join = [&](std::pair<double, double> a, std::pair<double, double> b) {
        return line(a.first, a.second, b.first, b.second, blue, 1);
    };
    // Each average line starts with a point at its first month with an average and joins that to
    // each later one with a 1-wide line. March has a high average but no low one, so the low line
    // joins February straight to May.
    const std::vector<Op> expected{
        point(at(2, 70)), join(at(2, 70), at(3, 71)), join(at(3, 71), at(5, 72)),  // highs
        point(at(2, 40)), join(at(2, 40), at(5, 42)),                              // lows skip March
    };
    EXPECT_EQ(average_ops(ops, glyph_ops), expected);
}

TEST(SummaryPlots, BothSetsShiftedCompareFirstWithTheirOwnColours) {
    const PlotState state = summary_state();
    MonthStats stats = full_year();
    stats.with_compare = true;
    const BranchOps ops = draw_branch(state, {.stats = stats, .colours = {}});
    std::vector<Op> glyphs;
    // The compare set is drawn first, shifted 5 right in red, then the current set 5 left in blue.
    for (const auto& [set, shift, colour] : {std::tuple{2, 5.0, red}, std::tuple{1, -5.0, blue}})
        for (int m = 1; m <= 12; ++m) {
            const auto g = expected_glyph(state, month_x(m) + shift, stats.sets[static_cast<std::size_t>(set)].months[m], colour);
            glyphs.insert(glyphs.end(), g.begin(), g.end());
        }
    ASSERT_GE(ops.after.size(), glyphs.size());
    EXPECT_EQ(std::vector<Op>(ops.after.begin(), ops.after.begin() + static_cast<long>(glyphs.size())), glyphs);

    // Four lines of twelve months each, compare first, 7 units off the month.
    const auto lines = average_ops(ops, glyphs.size());
    ASSERT_EQ(lines.size(), 4u * 12);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // The first 24 operations belong to the compare set's two lines, each a point plus eleven
        // joins.
        const bool compare = i < 24;
        const int m = static_cast<int>(i % 12) + 1;
        SCOPED_TRACE(i);
        EXPECT_EQ(lines[i].colour, compare ? red : blue);
        // at ends in x, y for a point and in x2, y2 for a line, so the second-last entry is where
        // the average sits: 7 units right of the month centre for compare and 7 left for current.
        const double end_x = lines[i].at[lines[i].at.size() - 2];  // a point's place or a line's far end
        EXPECT_DOUBLE_EQ(end_x, month_x(m) + (compare ? 7 : -7));
    }
}

TEST(SummaryPlots, AYearWithoutTemperatureDrawsNothingInTheTemperatureBand) {
    const PlotState state = summary_state();
    MonthStats stats;
    for (int m = 1; m <= 12; ++m) stats.sets[1].months[m] = no_temperature;
    const BranchOps ops = draw_branch(state, {.stats = stats, .colours = {}});
    // Twelve months of a bar and a circle each make 24 operations, with no point or join.
    ASSERT_EQ(ops.after.size(), 24u) << "a bar and a circle a month, no average line";
    // An operation's top, its y less the radius for a circle, must be at or below 247, the top of
    // the precipitation band.
    for (const Op& op : ops.after) EXPECT_GE(op.at[1] - (op.kind == Kind::circle ? op.at[2] : 0), 247) << "in the precipitation band";
}

}  // namespace
}  // namespace climora
