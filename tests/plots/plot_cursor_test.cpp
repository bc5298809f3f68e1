// The plot cursor, recorded as operations: the date box stands on the side with room, and the readout.
// What a step leaves on the canvas is checked in pixels (plot_cursor_pixels_test.cpp).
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
