#include <gtest/gtest.h>

#include <utility>

#include "qt/image_canvas.h"
#include "screen/cells.h"

namespace climora {
namespace {

// The same routines on the real image canvas, read back by pixel at 640 x 350.
TEST(Cells, PanelAndWipeOnTheImageCanvas) {
    ImageCanvas canvas(QSizeF(639, 349));
    draw_panel(canvas, Colour::light_red, Colour::blue, 8, 27, 8.5, 28);
    EXPECT_EQ(canvas.pixel_at(320, 160), palette(Colour::blue));
    EXPECT_EQ(canvas.pixel_at(208.5, 160), palette(Colour::light_red));  // the frame on the face's edge
    EXPECT_EQ(canvas.pixel_at(436, 226), palette(Colour::grey));         // shadow, right of and below the face
    EXPECT_EQ(canvas.pixel_at(212, 226), palette(Colour::white));        // the shadow starts a cell right
    EXPECT_EQ(canvas.pixel_at(445, 236), palette(Colour::white));

    // Runs past the canvas edge: clipped, and everything it covers is background again.
    draw_panel(canvas, Colour::light_red, Colour::black, 14, 63, 10, 16);
    clear_cells(canvas, 14, 63, 10, 16);
    for (const auto& [x, y] : {std::pair{500.0, 190.0}, {630.0, 340.0}, {639.0, 349.0}})
        EXPECT_EQ(canvas.pixel_at(x, y), palette(Colour::white)) << x << "," << y;
}

}  // namespace
}  // namespace climora
