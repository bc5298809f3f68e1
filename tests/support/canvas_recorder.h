#pragma once
// A canvas that records every printed text with where, in which colour and how bold it was drawn, and
// every box. Text widths are a fixed 6 units a character (7 when bold), so placements can be checked
// exactly without fonts.
#include <string>
#include <string_view>
#include <vector>

#include "platform/canvas.h"

namespace climora::test {

struct DrawnText {
    std::string text;
    double x, y;
    Rgb colour;
    bool bold;
};

struct DrawnBox {
    double x1, y1, x2, y2;
    Rgb colour;
    bool filled;
};

class CanvasRecorder final : public Canvas {
public:
    std::vector<DrawnText> texts;
    std::vector<DrawnBox> boxes;

    // The drawn texts equal to text, in drawing order.
    std::vector<DrawnText> find(std::string_view text) const {
        std::vector<DrawnText> found;
        for (const DrawnText& t : texts)
            if (t.text == text) found.push_back(t);
        return found;
    }
    // The texts drawn on one line (the same y), in drawing order.
    std::vector<DrawnText> on_line(double y) const {
        std::vector<DrawnText> found;
        for (const DrawnText& t : texts)
            if (t.y == y) found.push_back(t);
        return found;
    }

    Rgb background() const override { return background_; }
    void set_background(Rgb colour) override { background_ = colour; }
    void clear() override { x_ = y_ = 0; }
    void set_text_pos(double x, double y) override { x_ = x, y_ = y; }
    double text_x() const override { return x_; }
    double text_y() const override { return y_; }
    void set_text_colour(Rgb colour) override { colour_ = colour; }
    void set_font(const Font& font) override { font_ = font; }
    const Font& font() const override { return font_; }
    void print_text(std::string_view text) override {
        texts.push_back({std::string(text), x_, y_, colour_, font_.bold});
        x_ += text_width(text);
    }
    void end_line() override { x_ = 0, y_ += text_height(); }
    double text_width(std::string_view text) const override {
        return static_cast<double>(text.size()) * (font_.bold ? 7 : 6);
    }
    double text_height() const override { return 12; }
    void line(double, double, double, double, Rgb) override {}
    void line_to(double, double, Rgb) override {}
    void box(double x1, double y1, double x2, double y2, Rgb colour, bool filled) override {
        boxes.push_back({x1, y1, x2, y2, colour, filled});
    }
    void point(double, double, Rgb) override {}
    void circle(double, double, double, Rgb) override {}
    void set_line_width(int) override {}
    void set_line_style(LineStyle) override {}

private:
    Rgb background_ = palette(colour::white);
    Rgb colour_ = palette(colour::black);
    Font font_;
    double x_ = 0, y_ = 0;
};

}  // namespace climora::test
