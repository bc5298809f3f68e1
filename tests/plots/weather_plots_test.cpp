// The drawing of the plot bands, recorded as operations: the steps both screens share, the curves with
// their gaps, the bars of two years, and the date labels.
#include "plots/weather_plots.h"

#include <gtest/gtest.h>

#include "plots/plot_scale.h"
#include "tests/plots/weather_scene.h"

namespace climora {
namespace {

using test::Op;
using test::RecordingCanvas;
using test::WeekScene;

Op at_pen(Op::Kind kind, std::vector<double> at, Rgb colour) {
    return {.kind = kind, .at = std::move(at), .colour = colour, .width = 1, .style = LineStyle::solid};
}

TEST(CommonPlotSteps, ScalesAndTheCursorRangeForEitherScreen) {
    struct Case {
        const char* screen_name;
        PlotScreenKind screen;
        int first, last, cursor;
        bool erases;
    };
    const Case cases[] = {
        {"weather plots", PlotScreenKind::weather, 141, 171, 160, true},
        // The summary plots run the months through the same mapping as days 2 to 11.
        {"summary plots", PlotScreenKind::summary, 2, 11, 5, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen_name);
        PlotState state;
        state.period_first = c.first;
        state.period_last = c.last;
        state.cursor_pos = c.cursor;
        state.drawn_cursor_pos = c.first;
        state.plot_temp_min = 25;
        state.plot_temp_max = 88;
        state.plot_prec_max = 12.3;
        state.temp_values_x = 550;
        state.prec_values_x = 540;
        RecordingCanvas canvas;
        canvas.set_background(plot_background);
        canvas.forget();

        EXPECT_EQ(draw_plots_common(canvas, state, c.screen), (CursorRange{c.first - 1, c.last + 1, c.cursor}));
        EXPECT_EQ(state.drawn_cursor_pos, c.cursor);
        EXPECT_EQ(state.temp_axis, (AxisScale{20, 90, 10, 7}));
        EXPECT_EQ(state.prec_axis, (AxisScale{0, 15, 5, 3}));
        EXPECT_EQ(canvas.texts_of(" 90").size(), 1u);
        EXPECT_EQ(canvas.texts_of(" 15").size(), 1u);

        // The weather plots first wipe what a previous drawing printed around the bands and in the value
        // areas; the summary plots are always drawn on a fresh frame.
        const std::vector<test::DrawnBox> boxes = canvas.boxes();
        const std::size_t erased = c.erases ? 5 : 0;
        ASSERT_EQ(boxes.size(), erased + 2);
        if (c.erases) {
            EXPECT_EQ(boxes[0].colour, plot_background);
            EXPECT_EQ(boxes[3].x1, 550);
            EXPECT_EQ(boxes[3].colour, palette(Colour::black));
            EXPECT_EQ(boxes[4].x1, 540);
        }
        EXPECT_EQ(boxes[erased].colour, palette(Colour::white));
    }
}

TEST(WeatherCurves, DaysWithoutAValueAreBridgedByOneStraightSegment) {
    // Highs on days 2, 5 and 6 (none on 3 and 4); one low only, on day 2.
    const WeekScene scene({{1, 2, "50", "40"}, {1, 5, "60", ""}, {1, 6, "55", ""}});
    RecordingCanvas canvas;
    PlotState state = scene.state;
    draw_weather_plots(canvas, state, scene.data());

    auto point = [&](int day, double value) {
        return std::vector<double>{day_x(state, day), temp_y(state, value)};
    };
    auto segment = [&](int from_day, double from, int to_day, double to) {
        std::vector<double> at = point(from_day, from);
        const std::vector<double> end = point(to_day, to);
        at.insert(at.end(), end.begin(), end.end());
        return at_pen(Op::Kind::line_to, at, test::light_blue);
    };
    const std::vector<Op> expected{
        {.kind = Op::Kind::point, .at = point(2, 50), .colour = test::light_blue},
        segment(2, 50, 2, 50),
        segment(2, 50, 5, 60),
        segment(5, 60, 6, 55),
        // A curve of one day is a single point.
        {.kind = Op::Kind::point, .at = point(2, 40), .colour = test::light_blue},
        segment(2, 40, 2, 40),
    };
    EXPECT_EQ(test::only(canvas.ops, {Op::Kind::point, Op::Kind::line_to}, test::light_blue), expected);
}

TEST(WeatherCurves, CompareCurvesLieUnderTheCurrentOnesAndEmptyCurvesAreNotDrawn) {
    const WeekScene scene({{1, 1, "50", ""}, {1, 7, "52", ""}}, {{1, 1, "", "30"}, {1, 7, "", "31"}}, true, 4);
    RecordingCanvas canvas;
    PlotState state = scene.state;
    draw_weather_plots(canvas, state, scene.data());
    std::vector<Rgb> point_colours;
    for (const Op& op : test::only(canvas.ops, {Op::Kind::point})) point_colours.push_back(*op.colour);
    // Compare lows, then current highs: the compare highs and the current lows have no day with data.
    EXPECT_EQ(point_colours, (std::vector<Rgb>{test::light_red, test::light_blue}));
}

// The bars drawn at a day, bottom to top of the drawing order, as (colour, amount reached).
struct Bar {
    Rgb colour;
    double top;
    friend bool operator==(const Bar&, const Bar&) = default;
};

std::vector<Bar> bars_at(const std::vector<Op>& ops, const PlotState& state, int day) {
    std::vector<Bar> bars;
    for (const Op& op : test::only(ops, {Op::Kind::line})) {
        const bool bar_colour = op.colour == test::light_blue || op.colour == test::light_red;
        if (bar_colour && op.at[0] == day_x(state, day) && op.at[1] == prec_y(state, 0) && op.at[2] == op.at[0])
            bars.push_back({*op.colour, op.at[3]});
    }
    return bars;
}

TEST(PrecipitationBars, TheSmallerBarStandsInFront) {
    struct Case {
        const char* rule;
        double current, compare;
        std::vector<std::pair<Rgb, double>> drawn;  // colour and amount, in drawing order
    };
    const Rgb blue = test::light_blue, red = test::light_red;
    const Case cases[] = {
        {"less than the compare year: drawn again in front", 0.5, 0.8, {{blue, 0.5}, {red, 0.8}, {blue, 0.5}}},
        {"more than the compare year: the compare bar in front", 0.8, 0.5, {{blue, 0.8}, {red, 0.5}}},
        {"equal: the compare bar in front", 0.5, 0.5, {{blue, 0.5}, {red, 0.5}}},
        {"a dry current day: only the compare bar", 0, 0.5, {{red, 0.5}}},
        {"a dry compare day: only the current bar", 0.5, 0, {{blue, 0.5}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        const WeekScene scene({{1, 4, "50", "40", c.current}}, {{1, 4, "50", "40", c.compare}}, true, 7);
        RecordingCanvas canvas;
        PlotState state = scene.state;
        draw_weather_plots(canvas, state, scene.data());
        std::vector<Bar> expected;
        for (const auto& [colour, amount] : c.drawn) expected.push_back({colour, prec_y(state, amount)});
        EXPECT_EQ(bars_at(canvas.ops, state, 4), expected);
    }
}

TEST(DateLabels, FirstAndLastDayUnderTheBandsWithTheirLeaders) {
    const WeekScene scene({});
    RecordingCanvas canvas;
    PlotState state = scene.state;
    draw_weather_plots(canvas, state, scene.data());
    const Rgb blue = palette(Colour::blue);
    const auto first = canvas.texts_of("Jan 1, 2013");
    const auto last = canvas.texts_of("Jan 7, 2013");
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].x, 64);
    EXPECT_EQ(first[0].y, 332.5);
    EXPECT_EQ(first[0].colour, blue);
    // The last date ends at about x 443: 11 characters of 6 units from 443 - 66 - 3 = 374, plus 3.
    ASSERT_FALSE(last.empty());
    EXPECT_EQ(last[0].x, 377);
    EXPECT_EQ(last[0].y, 332.5);
    const std::vector<Op> leaders = test::only(canvas.ops, {Op::Kind::line}, blue);
    ASSERT_EQ(leaders.size(), 2u);
    EXPECT_EQ(leaders[0].at, (std::vector<double>{54, 328, 61, 339}));
    EXPECT_EQ(leaders[1].at, (std::vector<double>{450, 328, 443, 339}));
}

}  // namespace
}  // namespace climora
