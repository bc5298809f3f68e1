#include <gtest/gtest.h>

#include "qt/image_canvas.h"
#include "summary/summary_table.h"
#include "summary/table_screen.h"
#include "tests/summary/year_fixture.h"

namespace climora {
namespace {

// Cell rows and columns in canvas units.
constexpr double y_of(double row) { return 14 * (row - 1); }
constexpr double x_of(double col) { return 8 * (col - 1); }

TEST(TableScreen, RedrawWithoutCompareCoversTheOldCompareValues) {
    ImageCanvas canvas(QSizeF(640, 350));
    canvas.set_font(Font{"Arial", 8, true});
    canvas.clear();
    const WeatherYear year = test::year_of(2013, {{1, 5, "12", "2", 0.5}});
    draw_summary_table(canvas, summary_table(year, test::compare_of(2012, {{1, 5, "88", "-88", 8}})), 8);
    draw_summary_table(canvas, summary_table(year, {}), 8);
    // Where the compare year's January high stood, only the panel's face is left.
    for (double x = x_of(25); x < x_of(27); x += 1)
        EXPECT_EQ(canvas.pixel_at(x, y_of(7) + 6), palette(Colour::blue)) << x;
    EXPECT_FALSE(canvas.font().bold);
}

}  // namespace
}  // namespace climora
