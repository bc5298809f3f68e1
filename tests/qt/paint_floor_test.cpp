// The benchmarks' bare-QPainter floor must paint the very picture the image canvas paints, or the ratio
// of a full paint to its floor means nothing.
#include <gtest/gtest.h>

#include <functional>
#include <variant>

#include "bench/paint_floor.h"
#include "files/year_file.h"
#include "entry/edit_navigation.h"
#include "entry/edit_screen.h"
#include "plots/plot_scale.h"
#include "plots/plot_screen.h"
#include "plots/summary_plots.h"
#include "qt/image_canvas.h"
#include "tests/support/fixture_year.h"

namespace climora {
namespace {

// Texts, filled and outlined boxes, lines of the edit screen.
void paint_edit_screen_of_2012(Canvas& canvas) {
    WeatherYear year = test::fixture_year("seattle-2012");
    EditState state;
    EditDrawn drawn;
    open_edit_window(state, year, julian_day(6, 15, 2012));
    paint_edit_screen(canvas, drawn, state, year, 24.3);
}

// Circles, points, dashed and dotted lines, line_to and thick pens of the summary plots with a compare year.
void paint_summary_plots_with_compare(Canvas& canvas) {
    const WeatherYear year = test::fixture_year("seattle-2012");
    const MonthStats stats = month_stats(year, compare_from_year(test::fixture_year("seattle-2013"), "seattle-2013"));
    PlotState state = summary_plot_state(stats, year.file_year, {6, 15, 2012});
    choose_scales(state);
    canvas.set_font(Font{"Arial", 24.3, true});
    canvas.set_background(plot_background);
    draw_plot_frame(canvas, PlotScreenKind::summary, {year.file_name, "seattle-2013", true, {}}, 24.3, state);
    draw_summary_plots(canvas, state, {stats, {}});
}

TEST(PaintFloor, ReplayPaintsTheSamePixelsAsTheImageCanvas) {
    const QSizeF size(1728, 945);
    const std::pair<const char*, std::function<void(Canvas&)>> screens[] = {
        {"edit screen", paint_edit_screen_of_2012},
        {"summary plots", paint_summary_plots_with_compare},
    };
    for (const auto& [name, paint] : screens) {
        ImageCanvas canvas(size);
        paint(canvas);
        bench::FloorRecorder recorder(size);
        paint(recorder);
        const bench::PaintFloor floor = recorder.take();
        QImage replayed = floor.blank_image();
        floor.replay(replayed);

        const QImage& drawn = canvas.image();
        ASSERT_EQ(replayed.size(), drawn.size()) << name;
        ASSERT_EQ(replayed.format(), drawn.format()) << name;
        int differ = 0;
        QPoint first;
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x)
                if (replayed.pixel(x, y) != drawn.pixel(x, y) && differ++ == 0) first = {x, y};
        EXPECT_EQ(differ, 0) << name << ": first at " << first.x() << "," << first.y();
        EXPECT_GT(floor.op_count(), 100u) << name;
    }
}

}  // namespace
}  // namespace climora
