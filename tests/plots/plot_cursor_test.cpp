// The plot cursor, recorded as operations: what a move erases it draws back (curves unbroken, bars
// whole and in their order), the date box on the side with room, and the readout.
#include "plots/plot_cursor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "plots/plot_scale.h"
#include "tests/plots/weather_scene.h"

namespace climora {
namespace {

using test::Op;
using test::RecordingCanvas;
using test::WeekScene;

// A week with gaps in every curve and rain in both years.
WeekScene gappy_week(int cursor) {
    return WeekScene({{1, 1, "50", "40", 0.3}, {1, 2, "", "42"}, {1, 3, "", "", 0.5}, {1, 4, "", "41", 0.9},
                      {1, 5, "58", "", 0.2}, {1, 7, "55", "39"}},
                     {{1, 2, "48", "", 0.8}, {1, 3, "49", "35", 0.5}, {1, 6, "", "36", 0.1}, {1, 7, "47", ""}}, true,
                     cursor);
}

struct Segment {
    double x1, y1, x2, y2;
    Rgb colour;
};

// The straight pieces of the curves and bars a drawing leaves on the canvas, in the years' colours.
std::vector<Segment> coloured_segments(const std::vector<Op>& ops) {
    std::vector<Segment> segments;
    for (const Op& op : test::only(ops, {Op::Kind::line, Op::Kind::line_to}))
        if (op.colour == test::light_blue || op.colour == test::light_red)
            segments.push_back({op.at[0], op.at[1], op.at[2], op.at[3], *op.colour});
    return segments;
}

bool same_segment(const Segment& a, const Segment& b) {
    auto near = [](double u, double v) { return std::abs(u - v) < 1e-9; };
    const bool forward = near(a.x1, b.x1) && near(a.y1, b.y1) && near(a.x2, b.x2) && near(a.y2, b.y2);
    const bool backward = near(a.x1, b.x2) && near(a.y1, b.y2) && near(a.x2, b.x1) && near(a.y2, b.y1);
    return a.colour == b.colour && (forward || backward);
}

TEST(PlotCursorMove, WhatTheErasedLineCrossedIsDrawnBackAfterIt) {
    struct Move {
        const char* rule;
        int from, to;
    };
    const Move moves[] = {
        {"across days without a high", 3, 4},
        {"off a day whose bar is smaller than the compare bar", 4, 5},
        {"off a day with bars of both years", 3, 2},
        {"off the first day of the curves", 1, 2},
        {"off the last day of the curves", 7, 6},
        {"off a day where only the compare year has values", 6, 5},
    };
    for (const Move& m : moves) {
        SCOPED_TRACE(m.rule);
        const WeekScene scene = gappy_week(m.from);
        PlotState state = scene.state;
        RecordingCanvas canvas;
        draw_weather_plots(canvas, state, scene.data());
        const double x = day_x(state, m.from);
        // Every curve and bar piece of the full drawing that the line at x crossed.
        std::vector<Segment> crossed;
        for (const Segment& s : coloured_segments(canvas.ops))
            if (std::min(s.x1, s.x2) <= x && x <= std::max(s.x1, s.x2) && (s.x1 != s.x2 || s.y1 != s.y2))
                crossed.push_back(s);
        ASSERT_FALSE(crossed.empty());

        canvas.forget();
        draw_plot_cursor(canvas, state, m.to, weather_cursor(scene.data()));
        ASSERT_FALSE(canvas.ops.empty());
        const Op& erase = canvas.ops.front();
        EXPECT_EQ(erase.kind, Op::Kind::line);
        EXPECT_EQ(erase.colour, palette(colour::white));
        EXPECT_EQ(erase.at, (std::vector<double>{x, 327, x, 7}));

        const std::vector<Segment> redrawn = coloured_segments(canvas.ops);
        for (const Segment& s : crossed) {
            const bool back = std::any_of(redrawn.begin(), redrawn.end(), [&](const Segment& r) { return same_segment(r, s); });
            EXPECT_TRUE(back) << "not redrawn: " << s.x1 << ',' << s.y1 << ' ' << s.x2 << ',' << s.y2;
        }
        EXPECT_EQ(state.drawn_cursor_pos, m.to);
    }
}

TEST(PlotCursorMove, BarsAreDrawnOverBothLinesInTheirOrder) {
    const WeekScene scene = gappy_week(4);
    PlotState state = scene.state;
    RecordingCanvas canvas;
    draw_weather_plots(canvas, state, scene.data());
    canvas.forget();
    draw_plot_cursor(canvas, state, 3, weather_cursor(scene.data()));

    const auto new_line = std::find_if(canvas.ops.begin(), canvas.ops.end(), [](const Op& op) {
        return op.colour == palette(colour::light_magenta);
    });
    ASSERT_NE(new_line, canvas.ops.end());
    EXPECT_EQ(new_line->style, LineStyle::dotted);
    EXPECT_EQ(new_line->at, (std::vector<double>{day_x(state, 3), 327, day_x(state, 3), 7}));
    // After the new line: at day 4 the current 0.9 over the compare year's dry day; at day 3 both years'
    // 0.5, the compare bar in front.
    const std::vector<Op> after(new_line + 1, canvas.ops.end());
    std::vector<std::string> bars;
    for (const Segment& s : coloured_segments(after))
        if (s.x1 == s.x2 && s.y1 == prec_y(state, 0))
            bars.push_back((s.colour == test::light_blue ? "current " : "compare ") + std::to_string(s.x1 == day_x(state, 4) ? 4 : 3));
    EXPECT_EQ(bars, (std::vector<std::string>{"current 4", "current 3", "compare 3"}));
    // The grid the old line crossed comes last, and the pen is solid again.
    EXPECT_EQ(canvas.ops.back().style, LineStyle::dotted);
    EXPECT_EQ(canvas.ops.back().colour, palette(colour::black));
}

TEST(PlotCursorDateBox, StandsRightOfTheCursorUnlessTooNearTheRightEdge) {
    struct Case {
        int day;
        double box_left, box_right, pointer_to;
    };
    // "Jan d, 2013" is 11 characters, 66 units on the recording canvas.
    const Case cases[] = {
        {1, 69, 138, 69},    // x 54, column 10: the box begins right of the cursor
        {4, 269, 338, 269},  // x 252, column 34.5 rounds to 35
        {7, 333, 402, 402},  // x 450, column 59 becomes 43: the box ends left of the cursor
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.day);
        const WeekScene scene = gappy_week(1);
        PlotState state = scene.state;
        RecordingCanvas canvas;
        draw_weather_plots(canvas, state, scene.data());
        canvas.forget();
        const Readout readout = draw_plot_cursor(canvas, state, c.day, weather_cursor(scene.data()));

        const auto boxes = canvas.boxes();
        const auto box = std::find_if(boxes.begin(), boxes.end(), [](const test::DrawnBox& b) {
            return b.colour == palette(colour::blue) && b.filled;
        });
        ASSERT_NE(box, boxes.end());
        EXPECT_EQ(box->x1, c.box_left);
        EXPECT_EQ(box->x2, c.box_right);
        EXPECT_EQ(box->y1, 231);
        EXPECT_EQ(box->y2, 244);
        const auto text = canvas.texts_of(readout.texts[0]);
        ASSERT_EQ(text.size(), 1u);
        EXPECT_EQ(text[0].x, c.box_left + 3);
        EXPECT_EQ(text[0].y, 231);
        EXPECT_EQ(text[0].colour, palette(colour::white));
        const auto pointer = test::only(canvas.ops, {Op::Kind::line}, palette(colour::black));
        ASSERT_FALSE(pointer.empty());
        EXPECT_EQ(pointer.front().at, (std::vector<double>{std::round(day_x(state, c.day)), 237, c.pointer_to, 237}));
    }
}

TEST(PlotCursorReadout, TheDaysTextsAsStoredAndItsPrecipitation) {
    struct Case {
        const char* rule;
        bool with_compare;
        int day;
        Readout readout;
    };
    const Case cases[] = {
        {"a full day", false, 1, {{"Jan 1, 2013", "50", "40", "0.30"}, 4}},
        {"a day without a high", false, 4, {{"Jan 4, 2013", "---", "41", "0.90"}, 4}},
        {"an empty day", false, 6, {{"Jan 6, 2013", "---", "---", "0.00"}, 4}},
        {"with the compare year's day beside it", true, 3,
         {{"Jan 3, 2013", "---", "---", "0.50", "49", "35", "0.50"}, 7}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        WeekScene scene = gappy_week(7);
        if (!c.with_compare) scene.compare.has_compare = false;
        PlotState state = scene.state;
        RecordingCanvas canvas;
        draw_weather_plots(canvas, state, scene.data());
        EXPECT_EQ(draw_plot_cursor(canvas, state, c.day, weather_cursor(scene.data())), c.readout);
    }
}

}  // namespace
}  // namespace climora
