#pragma once
// A canvas that draws nothing and records every call as an operation (see recorded_op.h), with the
// colour, line width and style it was made with, for tests of what a screen draws where. Every
// character is 6 units wide and 10 high, so text positions are exact numbers.
#include <string>
#include <string_view>
#include <vector>

#include "platform/canvas.h"
#include "tests/support/recorded_op.h"

namespace climora::test {

struct DrawnText {
    std::string text;
    double x, y;
    Rgb colour;
    Font font;
};

struct DrawnBox {
    double x1, y1, x2, y2;
    Rgb colour;
    bool filled;
    int line_width;
};

class RecordingCanvas final : public Canvas {
public:
    static constexpr double char_width = 6;
    static constexpr double char_height = 10;

    std::vector<Op> ops;
    int font_changes = 0;

    void forget() {
        ops.clear();
        font_changes = 0;
    }

    // The texts and boxes among the operations, in drawing order.
    std::vector<DrawnText> texts() const {
        std::vector<DrawnText> found;
        for (const Op& op : only(ops, {Op::Kind::text}))
            found.push_back({op.text, op.at[0], op.at[1], *op.colour, *op.font});
        return found;
    }
    std::vector<DrawnBox> boxes() const {
        std::vector<DrawnBox> found;
        for (const Op& op : only(ops, {Op::Kind::box}))
            found.push_back({op.at[0], op.at[1], op.at[2], op.at[3], *op.colour, op.filled, op.width});
        return found;
    }
    // The recorded texts equal to `text`, in drawing order.
    std::vector<DrawnText> texts_of(std::string_view text) const {
        std::vector<DrawnText> found;
        for (const DrawnText& t : texts())
            if (t.text == text) found.push_back(t);
        return found;
    }
    // The texts drawn on one line (the same top), in drawing order.
    std::vector<DrawnText> on_line(double y) const {
        std::vector<DrawnText> found;
        for (const DrawnText& t : texts())
            if (t.y == y) found.push_back(t);
        return found;
    }

    Rgb background() const override { return background_; }
    void set_background(Rgb colour) override {
        background_ = colour;
        record({.kind = Op::Kind::background, .colour = colour});
    }
    void clear() override {
        x_ = y_ = 0;
        record({.kind = Op::Kind::clear, .colour = background_});
    }
    void set_text_pos(double x, double y) override { x_ = x, y_ = y; }
    double text_x() const override { return x_; }
    double text_y() const override { return y_; }
    void set_text_colour(Rgb colour) override { text_colour_ = colour; }
    void set_font(const Font& font) override {
        font_ = font;
        ++font_changes;
    }
    const Font& font() const override { return font_; }
    // An empty text draws nothing and is not recorded.
    void print_text(std::string_view text) override {
        if (!text.empty())
            record({.kind = Op::Kind::text, .at = {x_, y_}, .colour = text_colour_, .text = std::string(text), .font = font_});
        x_ += text_width(text);
    }
    void end_line() override {
        x_ = 0;
        y_ += char_height;
    }
    double text_width(std::string_view text) const override { return char_width * static_cast<double>(text.size()); }
    double text_height() const override { return char_height; }
    void line(double x1, double y1, double x2, double y2, Rgb colour) override {
        record(pen_op(Op::Kind::line, {x1, y1, x2, y2}, colour));
        x_ = x2, y_ = y2;
    }
    void line_to(double x, double y, Rgb colour) override {
        record(pen_op(Op::Kind::line_to, {x_, y_, x, y}, colour));
        x_ = x, y_ = y;
    }
    void box(double x1, double y1, double x2, double y2, Rgb colour, bool filled) override {
        Op op = pen_op(Op::Kind::box, {x1, y1, x2, y2}, colour);
        op.filled = filled;
        record(op);
    }
    // A point is the last drawn point, as on the real canvas: a line_to after it starts there.
    void point(double x, double y, Rgb colour) override {
        record({.kind = Op::Kind::point, .at = {x, y}, .colour = colour});
        x_ = x, y_ = y;
    }
    void circle(double cx, double cy, double radius, Rgb colour) override {
        record(pen_op(Op::Kind::circle, {cx, cy, radius}, colour));
    }
    void set_line_width(int pixels) override { width_ = pixels; }
    void set_line_style(LineStyle style) override { style_ = style; }
    // Recorded as a clip operation with the box's corners, and a clip_off.
    void clip_to(double x1, double y1, double x2, double y2) override {
        record({.kind = Op::Kind::clip, .at = {x1, y1, x2, y2}});
    }
    void clip_off() override { record({.kind = Op::Kind::clip_off}); }

private:
    Op pen_op(Op::Kind kind, std::vector<double> at, Rgb colour) const {
        return {.kind = kind, .at = std::move(at), .colour = colour, .width = width_, .style = style_};
    }
    void record(Op op) { ops.push_back(std::move(op)); }

    Rgb background_ = palette(Colour::white);
    Rgb text_colour_{};
    Font font_;
    double x_ = 0, y_ = 0;
    int width_ = 1;
    LineStyle style_ = LineStyle::solid;
};

}  // namespace climora::test
