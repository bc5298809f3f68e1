// The axis labels in real fonts: however many digits a scale needs, every label's ink lies within the
// left margin, clear of the canvas's edge, on a window's canvas of a wide and of a squarer screen.
#include <QImage>
#include <algorithm>
#include <gtest/gtest.h>

#include "plots/plot_axes.h"
#include "plots/plot_scale.h"
#include "qt/image_canvas.h"

namespace climora {
namespace {

struct Surface {
    const char* name;
    QSizeF client;
    double font_points;
};

TEST(AxisLabelPixels, HugeAmountsAndFineDecimalsStayInsideTheMargin) {
    const Surface surfaces[] = {{"a wide screen", {1728, 945}, 24.3}, {"a 5:4 screen", {1152, 880}, 21.6}};
    for (const Surface& surface : surfaces) {
        for (const double wettest : {100000.0, 12345678.0, 0.001}) {
            SCOPED_TRACE(testing::Message() << surface.name << ", wettest day " << wettest);
            ImageCanvas canvas(surface.client);
            canvas.set_background(palette(Colour::white));
            canvas.clear();
            canvas.set_font({"Arial", surface.font_points, true});
            PlotState state;
            state.prec_axis = nice_scale(prec_steps, 0, wettest);
            prec_axis_labels(canvas, state);
            const QImage& image = canvas.image();
            const int edge = static_cast<int>(canvas.pixels_per_unit_x() * 0.5);
            const int margin = static_cast<int>(canvas.pixels_per_unit_x() * 35);
            int leftmost = image.width(), rightmost = -1;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < margin + 20; ++x)
                    if (image.pixel(x, y) != qRgb(255, 255, 255)) leftmost = std::min(leftmost, x), rightmost = std::max(rightmost, x);
            ASSERT_GE(rightmost, 0) << "labels drawn";
            EXPECT_GT(leftmost, edge) << "cut at the canvas's edge";
            EXPECT_LE(rightmost, margin) << "into the band";
        }
    }
}

}  // namespace
}  // namespace climora
