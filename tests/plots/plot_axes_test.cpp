/*
 * Tests the axis labels, grid lines, plot areas and band frames by drawing them on a canvas that
 * records every text, line and box, then comparing what was recorded with expected coordinates,
 * colours and pens. One fixed state supplies both scales to the label and grid tests: a month
 * period, a temperature scale of 20 to 90 and a precipitation scale of 0 to .3. Calls the axes
 * should never make fail the test at once. Each case is checked under a scoped trace, so a failure
 * names the band or rule it came from.
 */
#include "plots/plot_axes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plots/plot_scale.h"

namespace climora {
namespace {

// Records what is drawn: texts with their top-left corner, lines and boxes with the pen they were drawn
// with. Texts are 14 high, like the character cells, and 8 units a character in the usual 10-point font
// (narrower in smaller ones).
class RecordingCanvas : public Canvas {
public:
    // Each print keeps the text position, colour and font size in force when it was printed.
    struct Text {
        std::string text;
        double x, y;
        Rgb colour;
        double font_size;
    };
    struct Line {
        double x1, y1, x2, y2;
        Rgb colour;
        // Copied from the canvas's current pen at drawing time, so a test can see which width the
        // code under test set.
        int width;
        LineStyle style;
    };
    struct Box {
        double x1, y1, x2, y2;
        Rgb colour;
        bool filled;
        int width;
    };
    std::vector<Text> texts;
    std::vector<Line> lines;
    std::vector<Box> boxes;
    // The current pen; every recorded line and box takes these two values.
    int width = 1;
    LineStyle style = LineStyle::solid;

    Rgb background() const override { return background_; }
    void set_background(Rgb colour) override { background_ = colour; }
    // Only the text position resets; what was recorded stays.
    void clear() override { x_ = y_ = 0; }
    void set_text_pos(double x, double y) override { x_ = x, y_ = y; }
    double text_x() const override { return x_; }
    double text_y() const override { return y_; }
    void set_text_colour(Rgb colour) override { text_colour_ = colour; }
    void set_font(const Font& font) override { font_ = font; }
    const Font& font() const override { return font_; }
    // The position advances by the text's width, so two prints on one line sit side by side.
    void print_text(std::string_view text) override {
        texts.push_back({std::string(text), x_, y_, text_colour_, font_.size});
        x_ += text_width(text);
    }
    // Back to x 0, one 14-unit line lower.
    void end_line() override { x_ = 0, y_ += text_height(); }
    // Width is 0.8 times the font size per character: at size 10, " 90" is 3 × 8 = 24 units.
    double text_width(std::string_view text) const override {
        return 0.8 * font_.size * static_cast<double>(text.size());
    }
    double text_height() const override { return 14; }
    void line(double x1, double y1, double x2, double y2, Rgb colour) override {
        lines.push_back({x1, y1, x2, y2, colour, width, style});
    }
    // These four calls fail the test: the axes draw only whole lines and boxes, without clipping.
    void line_to(double, double, Rgb) override { ADD_FAILURE() << "the axes draw whole lines"; }
    void box(double x1, double y1, double x2, double y2, Rgb colour, bool filled) override {
        boxes.push_back({x1, y1, x2, y2, colour, filled, width});
    }
    void point(double, double, Rgb) override { ADD_FAILURE() << "the axes set no points"; }
    void circle(double, double, double, Rgb) override { ADD_FAILURE() << "the axes draw no circles"; }
    void set_line_width(int pixels) override { width = pixels; }
    void set_line_style(LineStyle s) override { style = s; }
    void clip_to(double, double, double, double) override { ADD_FAILURE() << "the axes draw unclipped"; }
    void clip_off() override {}

private:
    // Both colours start white, so a label recorded in black shows that the code under test chose
    // that colour itself.
    Rgb background_ = palette(Colour::white);
    Rgb text_colour_ = palette(Colour::white);
    Font font_;
    double x_ = 0, y_ = 0;
};

const Rgb black = palette(Colour::black);

PlotState scaled_state() {
    PlotState state;
    state.period_first = 141;
    state.period_last = 171;
    // nice_scale picks round steps that cover the asked range.
    state.temp_axis = nice_scale(temp_steps, 25, 88);   // 20 to 90 in 7 steps of 10
    state.prec_axis = nice_scale(prec_steps, 0, 0.25);  // 0 to .3 in 3 steps of .1
    return state;
}

// Labels come top to bottom from the highest value, and each right edge lands on x 34.
TEST(AxisLabelDrawing, EachBandLabelsItsStepsRightAlignedAndCentredOnTheirValues) {
    const PlotState state = scaled_state();
    struct Band {
        void (*draw)(Canvas&, const PlotState&);
        double (*y_of)(const PlotState&, double);
        std::vector<std::string> labels;
        std::vector<double> values;
    };
    const Band bands[] = {
        {temp_axis_labels, temp_y, {" 90", " 80", " 70", " 60", " 50", " 40", " 30", " 20"},
         {90, 80, 70, 60, 50, 40, 30, 20}},
        {prec_axis_labels, prec_y, {" .3", " .2", " .1", " 0"}, {0.3, 0.2, 0.1, 0}},
    };
    for (const Band& band : bands) {
        SCOPED_TRACE(band.labels.front());
        RecordingCanvas canvas;
        band.draw(canvas, state);
        // One label per step, both ends included: 7 steps give 8 temperature labels, and 3 steps
        // give 4 precipitation labels.
        ASSERT_EQ(canvas.texts.size(), band.labels.size());
        for (std::size_t i = 0; i < band.labels.size(); ++i) {
            const auto& t = canvas.texts[i];
            EXPECT_EQ(t.text, band.labels[i]);
            // Right edge at 34: " 90" at size 10 is 24 wide, so it starts at x 10.
            EXPECT_EQ(t.x + canvas.text_width(t.text), 34);
            // A text is 14 high, so its top plus 7 is its middle, which must match the scale's y
            // for that value.
            EXPECT_DOUBLE_EQ(t.y + 7, band.y_of(state, band.values[i]));
            EXPECT_EQ(t.colour, black);
        }
        // Labels alone draw no lines.
        EXPECT_TRUE(canvas.lines.empty());
    }
}

// A label wider than the margin would be cut at the canvas's edge: the band's labels then take a font just
// small enough for the widest, and the font in force comes back afterwards.
TEST(AxisLabelDrawing, LabelsTooWideForTheMarginShrinkToFitIt) {
    struct Case {
        const char* rule;
        double low, high;
        std::string widest;
    };
    const Case cases[] = {
        {"a wettest day of 100,000", 0, 100000, " 100000"},
        {"a wettest day of ten million", 0, 1e7, " 10000000"},
        {"fine decimals", 0, 0.001, " .0005"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        PlotState state = scaled_state();
        // Only the precipitation scale changes, so its labels grow wide while the temperature
        // scale stays as it was.
        state.prec_axis = nice_scale(prec_steps, c.low, c.high);
        RecordingCanvas canvas;
        prec_axis_labels(canvas, state);
        // The shrunken font must not outlast the call.
        EXPECT_EQ(canvas.font(), Font{}) << "the usual font again";
        ASSERT_FALSE(canvas.texts.empty());
        bool widest_seen = false;
        for (const auto& t : canvas.texts) {
            // Each label is measured in the size it was printed at; the recording canvas's width
            // depends only on the size.
            canvas.set_font({"Arial", t.font_size, true});
            EXPECT_NEAR(t.x + canvas.text_width(t.text), 34, 1e-9) << t.text;
            // The room runs from x 1 to x 34, 33 units in all.
            EXPECT_GE(t.x, 1) << t.text;
            EXPECT_LT(t.font_size, 10) << t.text;
            widest_seen = widest_seen || t.text == c.widest;
        }
        EXPECT_TRUE(widest_seen);
        // Just small enough: the widest fills most of the room.
        canvas.set_font({"Arial", canvas.texts.front().font_size, true});
        // Not shrunk too far: " 10000000" has 9 characters, so size 33 / (0.8 × 9) ≈ 4.58 fills
        // the room, and anything above 0.9 of it passes.
        EXPECT_GT(canvas.text_width(c.widest), 0.9 * 33);
    }
}

// Grid lines fall only at inner steps; the ends of each scale lie on the frames.
TEST(GridDrawing, DottedLinesAtEveryInnerStepAcrossTheWholeArea) {
    const PlotState state = scaled_state();
    std::vector<double> temp_lines, prec_lines;
    for (const double v : {80, 70, 60, 50, 40, 30}) temp_lines.push_back(temp_y(state, v));
    for (const double v : {0.2, 0.1}) prec_lines.push_back(prec_y(state, v));
    // The combined grid is expected as all temperature lines first, then the precipitation ones.
    std::vector<double> both = temp_lines;
    both.insert(both.end(), prec_lines.begin(), prec_lines.end());

    struct Case {
        const char* what;
        void (*draw)(Canvas&, const PlotState&);
        std::vector<double> ys;
    };
    for (const Case& c : {Case{"temperature", draw_temp_grid_lines, temp_lines},
                          Case{"precipitation", draw_prec_grid_lines, prec_lines},
                          Case{"both", draw_grid_lines, both}}) {
        SCOPED_TRACE(c.what);
        RecordingCanvas canvas;
        // The width is set to 2 first, so finding width 1 proves the grid code sets its own pen.
        canvas.set_line_width(2);
        c.draw(canvas, state);
        ASSERT_EQ(canvas.lines.size(), c.ys.size());
        // Near rather than equal, since the y values come through scale arithmetic.
        for (std::size_t i = 0; i < c.ys.size(); ++i) EXPECT_NEAR(canvas.lines[i].y1, c.ys[i], 1e-9);
        for (const auto& l : canvas.lines) {
            // Each line spans the plot areas' full width, from 37 to 467.
            EXPECT_EQ(l.x1, 37);
            EXPECT_EQ(l.x2, 467);
            EXPECT_EQ(l.y2, l.y1);
            EXPECT_EQ(l.colour, black);
            EXPECT_EQ(l.width, 1);
            EXPECT_EQ(l.style, LineStyle::dotted);
        }
    }
}

// Areas must be drawn before frames, and the boxes are checked in the order they were drawn.
TEST(BandDrawing, WhiteAreasInsideBlackFramesOfWidthTwo) {
    RecordingCanvas canvas;
    draw_plot_areas(canvas);
    draw_band_frames(canvas);
    const Rgb white = palette(Colour::white);
    struct Expected {
        double x1, y1, x2, y2;
        Rgb colour;
        bool filled;
        int width;
    };
    // Each frame lies one unit outside its area on every side: upper area 7 to 229 and lower 247
    // to 327, in order.
    const Expected expected[] = {
        {37, 7, 467, 229, white, true, 1},   {37, 247, 467, 327, white, true, 1},
        {36, 6, 468, 230, black, false, 2},  {36, 246, 468, 328, black, false, 2},
    };
    ASSERT_EQ(canvas.boxes.size(), std::size(expected));
    for (std::size_t i = 0; i < canvas.boxes.size(); ++i) {
        const auto& b = canvas.boxes[i];
        const auto& e = expected[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(b.x1, e.x1);
        EXPECT_EQ(b.y1, e.y1);
        EXPECT_EQ(b.x2, e.x2);
        EXPECT_EQ(b.y2, e.y2);
        EXPECT_EQ(b.colour, e.colour);
        EXPECT_EQ(b.filled, e.filled);
        EXPECT_EQ(b.width, e.width);
    }
}

}  // namespace
}  // namespace climora
