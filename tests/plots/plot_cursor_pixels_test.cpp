// The plot cursor in real pixels: whatever a step leaves out of its redrawing, the picture after it is the
// very picture a whole drawing with the cursor on the new place gives, on both plot screens, with and
// without a compare year, on a large and on the smallest window's canvas.
#include <QImage>
#include <functional>
#include <gtest/gtest.h>

#include "files/year_file.h"
#include "plots/period_stats.h"
#include "plots/plot_cursor.h"
#include "plots/plot_screen.h"
#include "plots/summary_plots.h"
#include "plots/weather_plots.h"
#include "qt/image_canvas.h"
#include "tests/plots/weather_scene.h"
#include "tests/support/fixture_year.h"

namespace climora {
namespace {

struct Surface {
    const char* name;
    QSizeF client;
    double font_points;
};
const Surface surfaces[] = {{"1920 x 1080 screen", {1728, 945}, 24.3}, {"640 x 350 window", {640, 350}, 9}};

// One plot screen, drawn whole by draw(canvas, state) with the cursor where the state has it, and
// stepped by its cursor screen.
struct PlotScreenCase {
    const char* name;
    PlotScreenKind kind;
    PlotState state;
    std::function<Readout(Canvas&, PlotState&)> draw;
    std::function<CursorScreen()> cursor;
    PlotLegends legends;
};

QImage drawn_whole(const Surface& surface, const PlotScreenCase& screen, PlotState state, Readout* readout = nullptr) {
    ImageCanvas canvas(surface.client);
    canvas.set_background(plot_background);
    draw_plot_frame(canvas, screen.kind, screen.legends, surface.font_points, state);
    const Readout drawn = screen.draw(canvas, state);
    if (readout) *readout = drawn;
    return canvas.image().copy();
}

void expect_steps_leave_fresh_pictures(const PlotScreenCase& screen, std::initializer_list<std::pair<int, int>> steps) {
    for (const Surface& surface : surfaces) {
        for (const auto& [from, to] : steps) {
            SCOPED_TRACE(testing::Message() << screen.name << ", " << surface.name << ": " << from << " to " << to);
            PlotState state = screen.state;
            state.cursor_pos = from;
            ImageCanvas canvas(surface.client);
            canvas.set_background(plot_background);
            draw_plot_frame(canvas, screen.kind, screen.legends, surface.font_points, state);
            (void)screen.draw(canvas, state);

            const Readout readout = draw_plot_cursor(canvas, state, to, screen.cursor());
            PlotState fresh_state = screen.state;
            fresh_state.cursor_pos = to;
            Readout fresh_readout;
            const QImage fresh = drawn_whole(surface, screen, fresh_state, &fresh_readout);
            EXPECT_EQ(readout, fresh_readout);
            EXPECT_EQ(state.drawn_cursor_pos, to);
            ASSERT_EQ(canvas.image().size(), fresh.size());
            int differing = 0;
            for (int y = 0; y < fresh.height(); ++y)
                for (int x = 0; x < fresh.width(); ++x) differing += canvas.image().pixel(x, y) != fresh.pixel(x, y);
            EXPECT_EQ(differing, 0) << "pixels differ from a whole drawing";
        }
    }
}

TEST(PlotCursorPixels, AStepOfTheWeatherCursorLeavesWhatAWholeDrawingGives) {
    // A week with gaps in every curve and rain in both years, where the lines of the cursor stand far
    // apart; and a real month with a compare year, whose curves and bars crowd the columns.
    const test::WeekScene week({{1, 1, "50", "40", 0.3}, {1, 2, "", "42"}, {1, 3, "", "", 0.5}, {1, 4, "", "41", 0.9},
                                {1, 5, "58", "", 0.2}, {1, 7, "55", "39"}},
                               {{1, 2, "48", "", 0.8}, {1, 3, "49", "35", 0.5}, {1, 6, "", "36", 0.1}, {1, 7, "47", ""}},
                               true, 3);
    const WeatherPlotData week_data = week.data();
    expect_steps_leave_fresh_pictures(
        {"a week", PlotScreenKind::weather, week.state,
         [&](Canvas& c, PlotState& s) { return draw_weather_plots(c, s, week_data).readout; },
         [&] { return weather_cursor(week_data); }, {"TEST", "CMP", true, {}}},
        {{3, 4}, {4, 3}, {1, 7}, {7, 1}, {5, 5}});

    const WeatherYear year = test::fixture_year("seattle-2013");
    const CompareYear compare = compare_from_year(test::fixture_year("seattle-2012"), "seattle-2012");
    PlotState month;
    month.cursor_pos = 170;
    const PeriodStats stats =
        period_stats(year, compare, DisplayPeriod::month, {6, 15, 2013}, Placement::end_at_cursor, month);
    const WeatherPlotData month_data{year, compare, stats, {}};
    expect_steps_leave_fresh_pictures(
        {"a month of 2013 with 2012", PlotScreenKind::weather, month,
         [&](Canvas& c, PlotState& s) { return draw_weather_plots(c, s, month_data).readout; },
         [&] { return weather_cursor(month_data); }, {"seattle-2013", "seattle-2012", true, {}}},
        {{170, 169}, {169, 170}, {month.period_first, month.period_last}, {month.period_last, month.period_first}});
}

TEST(PlotCursorPixels, AStepOfTheSummaryCursorLeavesWhatAWholeDrawingGives) {
    const WeatherYear year = test::fixture_year("seattle-2013");
    for (const bool with_compare : {false, true}) {
        const CompareYear compare =
            with_compare ? compare_from_year(test::fixture_year("seattle-2012"), "seattle-2012") : CompareYear{};
        const MonthStats stats = month_stats(year, compare);
        const SummaryPlotInputs in{stats, {}};
        expect_steps_leave_fresh_pictures(
            {with_compare ? "summary plots with 2012" : "summary plots", PlotScreenKind::summary,
             summary_plot_state(stats, year.file_year, {6, 15, 2013}),
             [&](Canvas& c, PlotState& s) { return draw_summary_plots(c, s, in).readout; },
             [&] { return summary_cursor(in); }, {"seattle-2013", "seattle-2012", with_compare, {}}},
            {{6, 7}, {7, 6}, {1, 12}, {12, 1}});
    }
}

}  // namespace
}  // namespace climora
