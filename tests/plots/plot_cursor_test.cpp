// The plot cursor, recorded as operations: a move draws the plots again within what it changes, the date
// box stands on the side with room, and the readout.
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

// A move draws the plots again, as a whole drawing with the cursor on the new day leaves them, within the
// column of the old line, the strip of the date box and the column of the new line; nothing outside.
TEST(PlotCursorMove, DrawsThePlotsAgainWithinWhatTheMoveChanges) {
    struct Move {
        const char* rule;
        int from, to;
    };
    const Move moves[] = {{"a step on", 3, 4}, {"a step back", 4, 3}, {"far across the week", 1, 7}, {"in place", 5, 5}};
    for (const Move& m : moves) {
        SCOPED_TRACE(m.rule);
        const WeekScene scene = gappy_week(m.from);
        PlotState state = scene.state;
        RecordingCanvas canvas;
        draw_weather_plots(canvas, state, scene.data());
        PlotState fresh_state = state;
        fresh_state.cursor_pos = m.to;
        RecordingCanvas fresh;
        const Readout fresh_readout = draw_weather_plots(fresh, fresh_state, scene.data()).readout;

        canvas.forget();
        EXPECT_EQ(draw_plot_cursor(canvas, state, m.to, weather_cursor(scene.data())), fresh_readout);
        EXPECT_EQ(state.cursor_pos, m.to);
        EXPECT_EQ(state.drawn_cursor_pos, m.to);

        const double old_x = day_x(state, m.from), new_x = day_x(state, m.to);
        std::vector<std::vector<double>> parts{{old_x - 2, 5, old_x + 2, 329}, {36, 231, 468, 244}};
        if (m.from != m.to) parts.push_back({new_x - 2, 5, new_x + 2, 329});
        std::vector<Op> expected;
        for (const std::vector<double>& part : parts) {
            expected.push_back({.kind = Op::Kind::clip, .at = part});
            // The frame's share of the part: the background (reaching past the clip), then the bands' frames.
            expected.push_back({.kind = Op::Kind::box, .at = {part[0] - 1, part[1] - 1, part[2] + 1, part[3] + 1},
                                .colour = canvas.background(), .filled = true});
            expected.push_back({.kind = Op::Kind::box, .at = {36, 6, 468, 230}, .colour = palette(Colour::black), .width = 2});
            expected.push_back({.kind = Op::Kind::box, .at = {36, 246, 468, 328}, .colour = palette(Colour::black), .width = 2});
            expected.insert(expected.end(), fresh.ops.begin(), fresh.ops.end());
            expected.push_back({.kind = Op::Kind::clip_off});
        }
        ASSERT_EQ(canvas.ops.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) ASSERT_EQ(canvas.ops[i], expected[i]) << i << ": " << test::to_string(canvas.ops[i]);
    }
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
        state.cursor_pos = c.day;
        RecordingCanvas canvas;
        const Readout readout = draw_weather_plots(canvas, state, scene.data()).readout;

        const auto boxes = canvas.boxes();
        const auto box = std::find_if(boxes.begin(), boxes.end(), [](const test::DrawnBox& b) {
            return b.colour == palette(Colour::blue) && b.filled;
        });
        ASSERT_NE(box, boxes.end());
        EXPECT_EQ(box->x1, c.box_left);
        EXPECT_EQ(box->x2, c.box_right);
        EXPECT_EQ(box->y1, 231);
        EXPECT_EQ(box->y2, 244);
        // In the strip between the bands, not among the period's dates under them.
        auto text = canvas.texts_of(readout.texts[0]);
        std::erase_if(text, [](const test::DrawnText& t) { return t.y != 231; });
        ASSERT_EQ(text.size(), 1u);
        EXPECT_EQ(text[0].x, c.box_left + 3);
        EXPECT_EQ(text[0].y, 231);
        EXPECT_EQ(text[0].colour, palette(Colour::white));
        auto pointer = test::only(canvas.ops, {Op::Kind::line}, palette(Colour::black));
        std::erase_if(pointer, [](const Op& op) { return op.at[1] != 237 || op.style != LineStyle::solid; });
        ASSERT_EQ(pointer.size(), 1u);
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
        state.cursor_pos = c.day;
        EXPECT_EQ(draw_weather_plots(canvas, state, scene.data()).readout, c.readout) << "a whole drawing reads the same";
    }
}

}  // namespace
}  // namespace climora
