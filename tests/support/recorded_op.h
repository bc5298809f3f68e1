#pragma once
// One recorded call of a drawing surface or a printer, with the pen it was made with, so a test compares
// a drawing as a list of operations. to_string gives a line a failing test prints readably, e.g.
// `line 36,6 468,6 black w2 solid` or `text "Jan" 40,331 black Arial 8`.
#include <cstdio>
#include <initializer_list>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/canvas.h"

namespace climora::test {

struct Op {
    enum class Kind {
        background, clear, text, end_line, set_pos, pen, line, line_to, box, point, circle, new_page, end_doc, clip, clip_off
    };
    Kind kind = Kind::clear;
    // The call's coordinates in order: a line's two ends; line_to's start (the last point) and end; a
    // box's two corners; a point; a circle's centre and radius; a text's or set_pos's position.
    std::vector<double> at{};
    std::optional<Rgb> colour{};  // canvas calls only; printers draw in black
    int width = 1;
    LineStyle style = LineStyle::solid;
    bool filled = false;  // boxes
    std::string text{};   // texts
    std::optional<Font> font{};  // canvas texts
    friend bool operator==(const Op&, const Op&) = default;
};

inline const char* kind_name(Op::Kind kind) {
    static constexpr const char* names[] = {"background", "clear", "text", "end_line", "set_pos", "pen", "line",
                                            "line_to", "box", "point", "circle", "new_page", "end_doc", "clip",
                                            "clip_off"};
    return names[static_cast<int>(kind)];
}

// A palette colour by its name, the plot screens' background as plot_background, anything else as #rrggbb.
inline std::string colour_name(Rgb c) {
    static constexpr const char* names[] = {"black", "blue", "green", "cyan", "red", "magenta", "brown", "light_grey",
                                            "grey", "light_blue", "light_green", "light_cyan", "light_red",
                                            "light_magenta", "yellow", "white"};
    for (int i = 0; i < 16; ++i)
        if (palette(i) == c) return names[i];
    if (c == plot_background) return "plot_background";
    char hex[8];
    std::snprintf(hex, sizeof hex, "#%02x%02x%02x", c.r, c.g, c.b);
    return hex;
}

inline std::string number(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", v);
    return text;
}

inline std::string to_string(const Op& op) {
    std::string s = kind_name(op.kind);
    if (op.kind == Op::Kind::text) s += " \"" + op.text + "\"";
    for (std::size_t i = 0; i < op.at.size(); i += 2) {
        s += ' ' + number(op.at[i]);
        if (i + 1 < op.at.size()) s += ',' + number(op.at[i + 1]);
    }
    if (op.colour) s += ' ' + colour_name(*op.colour);
    if (op.font) s += ' ' + op.font->name + ' ' + number(op.font->size) + (op.font->bold ? " bold" : "");
    switch (op.kind) {
        case Op::Kind::box: s += op.filled ? " filled" : " outline"; [[fallthrough]];
        case Op::Kind::pen:
        case Op::Kind::line:
        case Op::Kind::line_to:
        case Op::Kind::circle:
        case Op::Kind::point: {
            static constexpr const char* styles[] = {"solid", "dashed", "dotted"};
            s += " w" + std::to_string(op.width) + ' ' + styles[static_cast<int>(op.style)];
            break;
        }
        default: break;
    }
    return s;
}

inline std::vector<std::string> to_strings(const std::vector<Op>& ops) {
    std::vector<std::string> lines;
    for (const Op& op : ops) lines.push_back(to_string(op));
    return lines;
}

// The operations of some kinds, in order.
inline std::vector<Op> only(const std::vector<Op>& ops, std::initializer_list<Op::Kind> kinds) {
    std::vector<Op> found;
    for (const Op& op : ops)
        for (Op::Kind k : kinds)
            if (op.kind == k) found.push_back(op);
    return found;
}

// The operations of some kinds drawn in one colour, in order.
inline std::vector<Op> only(const std::vector<Op>& ops, std::initializer_list<Op::Kind> kinds, Rgb colour) {
    std::vector<Op> found;
    for (const Op& op : only(ops, kinds))
        if (op.colour == colour) found.push_back(op);
    return found;
}

// gtest prints a failing Op with this.
inline void PrintTo(const Op& op, std::ostream* out) { *out << to_string(op); }

}  // namespace climora::test
