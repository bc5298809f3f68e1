#pragma once
// The drawing surface of every screen, in logical units: x 0-639 and y 0-349 cover the client area the
// window had at start-up; a unit keeps its size when the menus hide, so the surface then reaches below 349.
// Screens draw only through this interface, which keeps them free of any toolkit header and lets tests
// draw into an image of a fixed size or record the calls.
#include <string>
#include <string_view>

#include "platform/palette.h"

namespace climora {

struct Font {
    std::string name = "Arial";
    double size = 10;  // points, as on the screen: a point is 1/72 inch whatever the logical scale
    bool bold = true;
    friend bool operator==(const Font&, const Font&) = default;
};

enum class LineStyle { solid = 0, dashed = 1, dotted = 2 };

// A box of the surface, in logical units: (x1, y1) top left, (x2, y2) bottom right.
struct CanvasRect {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    friend bool operator==(const CanvasRect&, const CanvasRect&) = default;
};

class Canvas {
public:
    virtual ~Canvas() = default;

    virtual Rgb background() const = 0;
    virtual void set_background(Rgb colour) = 0;
    // Fills the whole surface with the background and puts the text position at (0, 0).
    virtual void clear() = 0;

    virtual void set_text_pos(double x, double y) = 0;
    virtual double text_x() const = 0;
    virtual double text_y() const = 0;
    virtual void set_text_colour(Rgb colour) = 0;
    virtual void set_font(const Font& font) = 0;
    virtual const Font& font() const = 0;
    // Draws only the glyphs, top-left at the text position, and leaves the position just right of them.
    virtual void print_text(std::string_view text) = 0;
    // Moves the text position to x 0, one text line lower.
    virtual void end_line() = 0;
    virtual double text_width(std::string_view text) const = 0;
    virtual double text_height() const = 0;

    virtual void line(double x1, double y1, double x2, double y2, Rgb colour) = 0;
    // A line from the last drawn point.
    virtual void line_to(double x, double y, Rgb colour) = 0;
    virtual void box(double x1, double y1, double x2, double y2, Rgb colour, bool filled) = 0;
    virtual void point(double x, double y, Rgb colour) = 0;
    virtual void circle(double cx, double cy, double radius, Rgb colour) = 0;
    virtual void set_line_width(int pixels) = 0;
    virtual void set_line_style(LineStyle style) = 0;

    // Until clip_off, drawing changes only the box (x1, y1)-(x2, y2), widened to whole pixels: a part of a
    // screen is drawn again by running the screen's whole drawing within it, which leaves that part
    // exactly as a whole drawing does, smoothed circles and all.
    virtual void clip_to(double x1, double y1, double x2, double y2) = 0;
    virtual void clip_off() = 0;
    // Whether drawing within the box (x1, y1)-(x2, y2) can change the surface: false only while a clip
    // excludes all of it. A part of a screen whose texts cost more to make than to draw asks first, so
    // drawing a screen again within a few narrow columns costs only what crosses them.
    virtual bool may_change(double x1, double y1, double x2, double y2) const {
        (void)x1, (void)y1, (void)x2, (void)y2;
        return true;
    }
};

}  // namespace climora
