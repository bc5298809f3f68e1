#pragma once
// A printer that prints nothing and records every call as an operation (see recorded_op.h): texts with
// the position they were printed at, line ends, positions set, pens, lines, boxes, circles, points, new pages
// and the end of the document. It measures like the text printer (Courier New 12 points on an 80 by 66
// character page), so a printout tested here lands where the text printer puts it.
#include <string>
#include <string_view>
#include <vector>

#include "platform/printer.h"
#include "platform/text_printer.h"
#include "tests/support/recorded_op.h"

namespace climora::test {

class RecordingPrinter final : public Printer {
public:
    std::vector<Op> ops;
    // The page: 80 by 66 characters unless a test sets another size.
    double page_w = 80 * TextPrinter::char_width;
    double page_h = 66 * TextPrinter::line_height;

    void print(std::string_view text) override {
        record({.kind = Op::Kind::text, .at = {x_, y_}, .text = std::string(text)});
        x_ += text_width(text);
    }
    void end_line() override {
        record({.kind = Op::Kind::end_line});
        x_ = 0;
        y_ += TextPrinter::line_height;
    }
    double x() const override { return x_; }
    double y() const override { return y_; }
    void set_pos(double x, double y) override {
        record({.kind = Op::Kind::set_pos, .at = {x, y}});
        x_ = x, y_ = y;
    }
    double page_width() const override { return page_w; }
    double page_height() const override { return page_h; }
    double text_width(std::string_view text) const override {
        return TextPrinter::char_width * static_cast<double>(text.size());
    }

    void set_pen(int width, LineStyle style) override {
        width_ = width, style_ = style;
        record(pen_op(Op::Kind::pen, {}));
    }
    void line(double x1, double y1, double x2, double y2) override { record(pen_op(Op::Kind::line, {x1, y1, x2, y2})); }
    void box(double x1, double y1, double x2, double y2, bool filled) override {
        Op op = pen_op(Op::Kind::box, {x1, y1, x2, y2});
        op.filled = filled;
        record(op);
    }
    void circle(double cx, double cy, double radius) override { record(pen_op(Op::Kind::circle, {cx, cy, radius})); }
    void point(double x, double y) override { record(pen_op(Op::Kind::point, {x, y})); }

    void new_page() override {
        record({.kind = Op::Kind::new_page});
        x_ = y_ = 0;
    }
    void end_doc() override { record({.kind = Op::Kind::end_doc}); }
    bool ok() const override { return true; }

private:
    Op pen_op(Op::Kind kind, std::vector<double> at) const {
        return {.kind = kind, .at = std::move(at), .width = width_, .style = style_};
    }
    void record(Op op) { ops.push_back(std::move(op)); }

    double x_ = 0, y_ = 0;
    int width_ = 1;
    LineStyle style_ = LineStyle::solid;
};

}  // namespace climora::test
