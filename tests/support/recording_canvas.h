#pragma once
// A canvas that draws nothing and records what it was asked to draw, for tests of what a screen draws
// where. Every character is 6 units wide and 10 high, so text positions are exact numbers.
#include <string>
#include <string_view>
#include <vector>

#include "platform/canvas.h"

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

    std::vector<DrawnText> texts;
    std::vector<DrawnBox> boxes;
    int font_changes = 0;

    void forget() {
        texts.clear();
        boxes.clear();
        font_changes = 0;
    }

    Rgb background() const override { return background_; }
    void set_background(Rgb colour) override { background_ = colour; }
    void clear() override { x_ = y_ = 0; }
    void set_text_pos(double x, double y) override { x_ = x, y_ = y; }
    double text_x() const override { return x_; }
    double text_y() const override { return y_; }
    void set_text_colour(Rgb colour) override { colour_ = colour; }
    void set_font(const Font& font) override {
        font_ = font;
        ++font_changes;
    }
    const Font& font() const override { return font_; }
    void print_text(std::string_view text) override {
        if (!text.empty()) texts.push_back({std::string(text), x_, y_, colour_, font_});
        x_ += text_width(text);
    }
    void end_line() override {
        x_ = 0;
        y_ += char_height;
    }
    double text_width(std::string_view text) const override { return char_width * static_cast<double>(text.size()); }
    double text_height() const override { return char_height; }
    void line(double, double, double x2, double y2, Rgb) override { x_ = x2, y_ = y2; }
    void line_to(double x, double y, Rgb) override { x_ = x, y_ = y; }
    void box(double x1, double y1, double x2, double y2, Rgb colour, bool filled) override {
        boxes.push_back({x1, y1, x2, y2, colour, filled, width_});
    }
    void point(double, double, Rgb) override {}
    void circle(double, double, double, Rgb) override {}
    void set_line_width(int pixels) override { width_ = pixels; }
    void set_line_style(LineStyle) override {}

    // The recorded texts equal to `text`, in drawing order.
    std::vector<DrawnText> texts_of(std::string_view text) const {
        std::vector<DrawnText> found;
        for (const DrawnText& t : texts)
            if (t.text == text) found.push_back(t);
        return found;
    }
    // The texts drawn on one line (the same top), in drawing order.
    std::vector<DrawnText> on_line(double y) const {
        std::vector<DrawnText> found;
        for (const DrawnText& t : texts)
            if (t.y == y) found.push_back(t);
        return found;
    }

private:
    Rgb background_ = palette(colour::white);
    Rgb colour_{};
    Font font_;
    double x_ = 0, y_ = 0;
    int width_ = 1;
};

}  // namespace climora::test
