/*
 * Checks ImageCanvas, which is addressed in logical units: a canvas built 1278x698 pixels maps
 * each unit to two pixels, so the logical area ends at 639x349. Printed text, box and line calls
 * move one shared current point, which text_x and text_y report and line_to starts from. Font
 * sizes are in points and do not grow with the logical scale. Until a pixel really changes, the
 * canvas keeps only a colour; image() creates the picture when it is first asked for.
 */
#include <gtest/gtest.h>

#include "qt/image_canvas.h"

namespace climora {
namespace {

// A canvas twice the logical size, so a unit is two pixels each way.
ImageCanvas make_canvas() { return ImageCanvas(QSizeF(1278, 698)); }

// A filled box includes its far corner (200, 100). The point (99, 75) lies just outside it, and
// the area's last unit (639, 349) keeps the initial white.
TEST(ImageCanvas, BoxesAndClearUseLogicalUnits) {
    ImageCanvas canvas = make_canvas();
    canvas.box(100, 50, 200, 100, palette(Colour::blue), true);
    EXPECT_EQ(canvas.pixel_at(150, 75), palette(Colour::blue));
    EXPECT_EQ(canvas.pixel_at(200, 100), palette(Colour::blue)) << "the far corner is inside a filled box";
    EXPECT_EQ(canvas.pixel_at(99, 75), palette(Colour::white));
    EXPECT_EQ(canvas.pixel_at(639, 349), palette(Colour::white));

    // clear fills with the background set here and returns the current point to 0, 0.
    canvas.set_background(plot_background);
    canvas.set_text_pos(30, 40);
    canvas.clear();
    EXPECT_EQ(canvas.pixel_at(150, 75), plot_background);
    EXPECT_EQ(canvas.text_x(), 0);
    EXPECT_EQ(canvas.text_y(), 0);
}

TEST(ImageCanvas, TextAdvancesOnItsLineAndEndLineGoesToTheLeftEdge) {
    ImageCanvas canvas = make_canvas();
    canvas.set_font(Font{"Arial", 12, true});
    canvas.set_text_colour(palette(Colour::red));
    canvas.set_text_pos(10, 20);
    // The width is measured in the font that will be used for printing. print_text then moves x by
    // exactly that width and leaves y unchanged.
    const double width = canvas.text_width("Seattle");
    ASSERT_GT(width, 0);
    canvas.print_text("Seattle");
    EXPECT_NEAR(canvas.text_x(), 10 + width, 1e-9);
    EXPECT_EQ(canvas.text_y(), 20);
    // end_line goes back to x 0 and moves down by one text_height.
    canvas.end_line();
    EXPECT_EQ(canvas.text_x(), 0);
    EXPECT_NEAR(canvas.text_y(), 20 + canvas.text_height(), 1e-9);
    EXPECT_EQ(canvas.text_width(""), 0);
}

// Switching fonts after printing must not change where the printed text ended: x stays at 10 plus
// the width measured in the big font.
TEST(ImageCanvas, AdvanceOfATextIsInTheFontItWasPrintedIn) {
    ImageCanvas canvas = make_canvas();
    const Font big{"Arial", 30, true}, small{"Arial", 8, false};
    canvas.set_font(big);
    const double big_width = canvas.text_width("Rain");
    canvas.set_text_pos(10, 20);
    canvas.print_text("Rain");
    canvas.set_font(small);
    EXPECT_NEAR(canvas.text_x(), 10 + big_width, 1e-9);
    // A line from the current point starts where the text ended.
    canvas.set_font(big);
    canvas.set_text_pos(10, 60);
    canvas.print_text("Rain");
    // line_to begins at the end of the text. The pixel 2 units past the end is red, while a point
    // 30 units back along the same y stays white.
    canvas.set_line_width(3);
    canvas.line_to(300, 60, palette(Colour::red));
    EXPECT_EQ(canvas.pixel_at(10 + big_width + 2, 60), palette(Colour::red));
    EXPECT_EQ(canvas.pixel_at(10 + big_width - 30, 60), palette(Colour::white)) << "the line starts after the text";
}

// image() hands back its own copy. That copy still shows blue at pixel (60, 60), which is logical
// (30, 30), after the canvas is painted green.
TEST(ImageCanvas, ACopyOfTheImageKeepsWhatWasDrawnBeforeIt) {
    ImageCanvas canvas = make_canvas();
    canvas.box(10, 10, 50, 50, palette(Colour::blue), true);
    const QImage before = canvas.image();
    canvas.box(10, 10, 50, 50, palette(Colour::green), true);
    const Rgb blue = palette(Colour::blue);
    EXPECT_EQ(before.pixel(60, 60), qRgb(blue.r, blue.g, blue.b)) << "logical 30,30 in the copy";
    EXPECT_EQ(canvas.pixel_at(30, 30), palette(Colour::green));
}

TEST(ImageCanvas, FontPointsDoNotFollowTheLogicalScale) {
    // The same point size is the same number of pixels on a large and a small canvas.
    ImageCanvas big(QSizeF(1278, 698));
    // The small canvas has one pixel per unit and the big one has two. Text of the same point size
    // therefore measures half as many units on the big canvas, within 5%.
    ImageCanvas small(QSizeF(639, 349));
    big.set_font(Font{"Arial", 20, false});
    small.set_font(Font{"Arial", 20, false});
    const double small_width = small.text_width("Weather");
    EXPECT_NEAR(big.text_width("Weather") * 2, small_width, small_width * 0.05);
}

TEST(ImageCanvas, LinesSetTheCurrentPoint) {
    ImageCanvas canvas = make_canvas();
    canvas.set_line_width(2);
    // The line leaves the current point at its end (100, 10), so the next line_to runs straight
    // down to (100, 80).
    canvas.line(10, 10, 100, 10, palette(Colour::black));
    EXPECT_EQ(canvas.pixel_at(50, 10), palette(Colour::black));
    canvas.line_to(100, 80, palette(Colour::green));
    EXPECT_EQ(canvas.pixel_at(100, 50), palette(Colour::green));
    EXPECT_EQ(canvas.text_x(), 100);
    EXPECT_EQ(canvas.text_y(), 80);
}

// Until something is drawn the canvas holds no image, only its colour; what the window shows and what
// image() gives must be the same as if the pixels had been filled from the start.
TEST(ImageCanvas, StaysBlankUntilAPixelChangesAndThenShowsTheSamePicture) {
    ImageCanvas canvas = make_canvas();
    // Clearing to the canvas's own colour and filling a box of that colour change no pixel, so the
    // canvas stays blank. cover widens the area the eventual image must span to 760 pixels high.
    canvas.set_background(plot_background);
    canvas.clear();
    canvas.box(-2, -2, 658, 380, plot_background, true);
    canvas.cover(QSizeF(1278, 760));
    EXPECT_TRUE(canvas.is_blank()) << "clearing and filling with the canvas's own colour change no pixel";
    EXPECT_EQ(canvas.blank_colour(), plot_background);
    // Logical y 370 lies beyond the original 349 units, yet it reads as the background because of
    // cover.
    EXPECT_EQ(canvas.pixel_at(600, 370), plot_background);
    EXPECT_EQ(canvas.text_x(), 658) << "the box still moves the current point";

    // The first box of another colour ends the blank state, and the image must keep the covered
    // size and the background around the box.
    canvas.box(100, 50, 200, 100, palette(Colour::blue), true);
    ASSERT_FALSE(canvas.is_blank());
    const QImage& image = canvas.image();
    EXPECT_EQ(image.size(), QSize(1279, 761)) << "the image covers the size asked for while blank";
    EXPECT_EQ(canvas.pixel_at(150, 75), palette(Colour::blue));
    EXPECT_EQ(canvas.pixel_at(600, 370), plot_background);

    // A canvas that was never drawn on still gives a white picture from image(), and it is no
    // longer blank afterwards.
    ImageCanvas untouched = make_canvas();
    EXPECT_EQ(untouched.image().pixel(5, 5), QColor(255, 255, 255).rgb()) << "image() makes the blank picture";
    EXPECT_FALSE(untouched.is_blank());
}

}  // namespace
}  // namespace climora
