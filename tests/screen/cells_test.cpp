/*
 * Checks the cell-grid drawing routines on a canvas that records every call, so positions, colours
 * and box order are read back instead of pixels. The numbers below trace to 8 pixels per column
 * and 14 per row, both counted from 1: column c and row r begin at x = 8(c - 1) and y = 14(r - 1).
 */
#include "screen/cells.h"

#include <gtest/gtest.h>

#include "tests/support/recording_canvas.h"

namespace climora {
namespace {

using test::RecordingCanvas;
using test::to_strings;

// Row 2.5 and column 8.5 give y = 14 × 1.5 = 21 and x = 8 × 7.5 = 60; the right and centred texts
// are checked through their left edge plus the width of their characters.
TEST(Cells, TextsArePlacedByCellWithFractions) {
    RecordingCanvas canvas;
    put_text(canvas, Colour::yellow, 2.5, 8.5, "ab");
    put_text_right(canvas, Colour::white, 4, 14.5, "abc");   // ends at x 108
    put_text_center(canvas, Colour::yellow, 8.75, 41, "abcd");  // centred on x 320
    ASSERT_EQ(canvas.texts().size(), 3u);
    EXPECT_DOUBLE_EQ(canvas.texts()[0].x, 60);
    EXPECT_DOUBLE_EQ(canvas.texts()[0].y, 21);
    EXPECT_EQ(canvas.texts()[0].colour, palette(Colour::yellow));
    EXPECT_DOUBLE_EQ(canvas.texts()[1].x + 3 * RecordingCanvas::char_width, 108);
    EXPECT_DOUBLE_EQ(canvas.texts()[1].y, 42);
    EXPECT_EQ(canvas.texts()[1].colour, palette(Colour::white));
    EXPECT_DOUBLE_EQ(canvas.texts()[2].x + 2 * RecordingCanvas::char_width, 320);
    EXPECT_DOUBLE_EQ(canvas.texts()[2].y, 108.5);
}

// With no characters, the right-aligned and the centred call both leave the text position at the
// column's left edge: column 10 gives x 72 and column 20 gives 152.
TEST(Cells, EmptyTextDrawsNothingAndLeavesThePositionAtTheColumn) {
    RecordingCanvas canvas;
    put_text_right(canvas, Colour::white, 3, 10, "");
    EXPECT_DOUBLE_EQ(canvas.text_x(), 72);
    EXPECT_DOUBLE_EQ(canvas.text_y(), 28);
    put_text_center(canvas, Colour::white, 5, 20, "");
    EXPECT_DOUBLE_EQ(canvas.text_x(), 152);
    EXPECT_TRUE(canvas.texts().empty());
}

TEST(Cells, ASecondPrintFollowsOnTheSameLine) {
    RecordingCanvas canvas;
    put_text(canvas, Colour::yellow, 3, 5, "File: ");
    canvas.set_text_colour(palette(Colour::white));
    canvas.print_text("NAME");
    ASSERT_EQ(canvas.texts().size(), 2u);
    // "File: " starts at column 5, x 32, and its six characters move the position on, so the
    // second print starts where the first ended.
    EXPECT_DOUBLE_EQ(canvas.texts()[1].x, 32 + 6 * RecordingCanvas::char_width);
    EXPECT_DOUBLE_EQ(canvas.texts()[1].y, canvas.texts()[0].y);
}

// The face covers 8.5 rows from row 8 and 28 columns from column 27, so it runs from 208,98 to 208
// + 28 × 8, 98 + 8.5 × 14; the grey shadow is the same box one cell right and down, drawn first so
// the face covers it.
TEST(Cells, PanelIsShadowFaceAndTwoPixelFrame) {
    RecordingCanvas canvas;
    draw_panel(canvas, Colour::light_red, Colour::blue, 8, 27, 8.5, 28);
    // The line width is back to 1 for whoever draws next.
    canvas.box(0, 0, 1, 1, palette(Colour::black), false);
    EXPECT_EQ(to_strings(canvas.ops), (std::vector<std::string>{
                                          "box 216,112 440,231 grey filled w1 solid",
                                          "box 208,98 432,217 blue filled w1 solid",
                                          "box 208,98 432,217 light_red outline w2 solid",
                                          "box 0,0 1,1 black outline w1 solid",
                                      }));
}

// A panel with these arguments would span 496,182 to 624,322, with its shadow to 632,336; the
// single filled box in the background colour reaches beyond both on every side.
TEST(Cells, ClearCellsCoversPanelShadowAndAMargin) {
    RecordingCanvas canvas;
    canvas.set_background(palette(Colour::white));
    clear_cells(canvas, 14, 63, 10, 16);
    ASSERT_EQ(canvas.boxes().size(), 1u);
    const auto b = canvas.boxes()[0];
    EXPECT_EQ((std::array{b.x1, b.y1, b.x2, b.y2}), (std::array{494.0, 180.0, 642.0, 352.0}));
    EXPECT_EQ(b.colour, palette(Colour::white));
    EXPECT_TRUE(b.filled);
}

}  // namespace
}  // namespace climora
