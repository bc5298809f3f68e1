// The plot screens' frame and the statistics values, recorded as operations.
#include "plots/plot_screen.h"

#include <gtest/gtest.h>

#include <cmath>

#include "screen/cells.h"
#include "tests/support/recording_canvas.h"

namespace climora {
namespace {

using test::Op;
using test::RecordingCanvas;

// Passed as the frame's base size; the expected positions below are worked out with text at six
// units a character.
constexpr double base_size = 12;

// Draws the frame onto a fresh recording canvas with SEA12 as the current name and SEA13 as the
// compare name. state is taken by reference because the weather frame writes the x positions of
// the statistics value areas into it.
RecordingCanvas framed(PlotScreenKind screen, bool has_compare, PlotState& state) {
    RecordingCanvas canvas;
    draw_plot_frame(canvas, screen, {"SEA12", "SEA13", has_compare, {}}, base_size, state);
    return canvas;
}

TEST(PlotFrame, PanelTitleAndLegendsOfEitherScreen) {
    struct Case {
        const char* rule;
        PlotScreenKind screen;
        bool has_compare;
        const char* title;
        const char* third_label;
        double label_x;
    };
    // Only the weather screen without a compare year has a single third label. The summary screen
    // uses the shorter "Prec." two columns further left.
    const Case cases[] = {
        {"weather plots", PlotScreenKind::weather, false, "WEATHER PLOTS", "Precip.", cell_x(63.5)},
        {"weather plots with a compare year", PlotScreenKind::weather, true, "WEATHER PLOTS", "Precip.", cell_x(63.5)},
        {"summary plots", PlotScreenKind::summary, true, "SUMMARY PLOTS", "Prec.", cell_x(61.5)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        PlotState state;
        const RecordingCanvas canvas = framed(c.screen, c.has_compare, state);
        ASSERT_FALSE(canvas.ops.empty());
        // The frame begins by clearing, so nothing from a previous screen survives under it.
        EXPECT_EQ(canvas.ops.front().kind, Op::Kind::clear);

        const auto title = canvas.texts_of(c.title);
        ASSERT_EQ(title.size(), 1u);
        EXPECT_EQ(title[0].y, 10.5);
        // Both titles are 13 characters of 6 units, so the left edge plus half the width, 39, must
        // land on the centre column 70.
        EXPECT_EQ(title[0].x + 13 * 6 / 2.0, cell_x(70));
        EXPECT_TRUE(title[0].font.bold);
        EXPECT_FALSE(canvas.texts_of("Temperature Data")[0].font.bold) << "only the title is bold";

        // The name in yellow with its swatch right after it: a white box and a thick line of the year.
        const auto name = canvas.texts_of("SEA12");
        ASSERT_EQ(name.size(), 1u);
        EXPECT_EQ(name[0].x, cell_x(61.5));
        EXPECT_EQ(name[0].y, 59.5);
        // The swatch origin is the name's x plus its width of 30 (five characters) plus a gap of
        // 4, and one below the name's y, rounded to whole units. The line runs from 2 to 38 units
        // right of that origin and 5 down.
        const double a = std::round(name[0].x + 30 + 4), b = std::round(59.5 + 1);
        // Filtered by kind and colour, the swatch's light blue line must be the only light blue
        // line in the frame.
        const auto swatch_line = test::only(canvas.ops, {Op::Kind::line}, palette(Colour::light_blue));
        ASSERT_EQ(swatch_line.size(), 1u);
        EXPECT_EQ(swatch_line[0].at, (std::vector<double>{a + 2, b + 5, a + 38, b + 5}));
        EXPECT_EQ(swatch_line[0].width, 2);

        const auto third = canvas.texts_of(c.third_label);
        // With a compare year the third label appears again in the compare legend, at row 12.5
        // below the first one at 8.25.
        ASSERT_EQ(third.size(), c.has_compare ? 2u : 1u);
        EXPECT_EQ(third[0].x, c.label_x);
        EXPECT_EQ(third[0].y, cell_y(8.25));
        EXPECT_EQ(canvas.texts_of("SEA13").size(), c.has_compare ? 1u : 0u);
        if (c.has_compare) {
            EXPECT_EQ(third[1].y, cell_y(12.5));
        }

        // The band frames close the frame, at width 2.
        const auto frames = test::only(canvas.ops, {Op::Kind::box}, palette(Colour::black));
        ASSERT_GE(frames.size(), 2u);
        EXPECT_EQ(frames.back().at, (std::vector<double>{36, 246, 468, 328}));
        EXPECT_EQ(frames.back().width, 2);
    }
}

// Each value area starts at its label column's x plus the longest label's width plus a gap of 2,
// so moving the labels left moves the recorded value areas with them.
TEST(PlotFrame, StatisticsLabelsMoveLeftForACompareYearAndTheValueAreasFollowThem) {
    struct Case {
        bool has_compare;
        double temp_label_col, prec_label_col;
        double temp_values_x, prec_values_x;
    };
    // "Ave High" is the longest temperature label (48 units), "Total" the longer precipitation one (30).
    const Case cases[] = {
        {false, 63.5, 64.5, cell_x(63.5) + 48 + 2, cell_x(64.5) + 30 + 2},
        {true, 62.5, 62.5, cell_x(62.5) + 48 + 2, cell_x(62.5) + 30 + 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.has_compare);
        PlotState state;
        const RecordingCanvas canvas = framed(PlotScreenKind::weather, c.has_compare, state);
        EXPECT_EQ(canvas.texts_of("Highest")[0].x, cell_x(c.temp_label_col));
        EXPECT_EQ(canvas.texts_of("Lowest")[0].y, cell_y(19));
        EXPECT_EQ(canvas.texts_of("Total")[0].x, cell_x(c.prec_label_col));
        EXPECT_EQ(canvas.texts_of("Total")[0].colour, palette(Colour::light_cyan));
        EXPECT_EQ(state.temp_values_x, c.temp_values_x);
        EXPECT_EQ(state.prec_values_x, c.prec_values_x);
    }
    // A default-constructed state shows whether the summary frame wrote any value area position.
    PlotState untouched;
    framed(PlotScreenKind::summary, false, untouched);
    EXPECT_EQ(untouched.temp_values_x, 0) << "only the weather plots erase their value areas";
}

TEST(StatisticsValues, RightAlignedWithTheCompareValueAfterABar) {
    const ColumnFigures current{24, 6, 16.5, 180, 10, 100, 10, 71.5};
    // The compare set holds -200 as its highest and 200 as its lowest with every other figure 0,
    // the no-data figures. Its temperature rows therefore print "---" and its precipitation rows
    // print zeros.
    const ColumnFigures dry_and_cold{-200, 200, 0, 0, 0, 0, 0, 0};
    RecordingCanvas alone;
    print_statistics_values(alone, current, std::nullopt);
    const auto highest = alone.on_line(cell_y(15));
    ASSERT_EQ(highest.size(), 1u);
    EXPECT_EQ(highest[0].text, "24");
    // Values are right-aligned: "24" is 12 units wide and so ends at cell_x(76.5), while "71.5" is
    // 24 wide and ends at cell_x(75).
    EXPECT_EQ(highest[0].x + 12, cell_x(76.5));
    EXPECT_EQ(highest[0].colour, palette(Colour::white));
    const auto total = alone.on_line(cell_y(22));
    ASSERT_EQ(total.size(), 1u);
    EXPECT_EQ(total[0].text, "71.5");
    EXPECT_EQ(total[0].x + 24, cell_x(75));

    RecordingCanvas both;
    print_statistics_values(both, current, dry_and_cold);
    struct Row {
        double row;
        const char* current;
        const char* compare;
        double ends_at;
    };
    // Beside a compare value each current value ends earlier, at column 74.5 for temperatures and
    // 73 for precipitation, where the light cyan bar starts. On row 21, 16.5 prints as "16.50" and
    // the compare figure as "0.00", while row 22 keeps one decimal.
    const Row rows[] = {
        {15, "24", "---", cell_x(74.5)}, {17, "14", "---", cell_x(74.5)}, {19, "6", "---", cell_x(74.5)},
        {21, "16.50", "0.00", cell_x(73)}, {22, "71.5", "0.0", cell_x(73)},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.row);
        const auto line = both.on_line(cell_y(r.row));
        ASSERT_EQ(line.size(), 3u);
        EXPECT_EQ(line[0].text, r.current);
        // Right alignment is checked as the start plus six units a character meeting the bar's x.
        EXPECT_EQ(line[0].x + 6 * line[0].text.size(), r.ends_at);
        EXPECT_EQ(line[1].text, "|");
        EXPECT_EQ(line[1].colour, palette(Colour::light_cyan));
        EXPECT_EQ(line[1].x, r.ends_at);
        EXPECT_EQ(line[2].text, r.compare);
        EXPECT_EQ(line[2].colour, palette(Colour::white));
    }
}

}  // namespace
}  // namespace climora
