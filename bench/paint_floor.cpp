/*
 * Each drawing call is noted as a FloorOp in device pixels and then passed on to the real
 * ImageCanvas, so the recorder draws what an ImageCanvas would. Pens and fonts are shared through
 * tables, while every text gets its own entry. take() copies the notes along with the real image's
 * size and format. replay() then draws the ops in order with one QPainter, changing pen, font or
 * antialiasing only when an op needs a different one.
 */
#include "bench/paint_floor.h"

#include <QPainter>
#include <algorithm>

namespace climora::bench {
namespace {

// Linear search: an equal item already in the table gives back its index, otherwise the item is
// appended. Because equal pens and fonts share one index, replay can spot a change by comparing
// indexes alone.
template <typename T>
int index_in(std::vector<T>& table, const T& item) {
    const auto found = std::find(table.begin(), table.end(), item);
    if (found != table.end()) return static_cast<int>(found - table.begin());
    table.push_back(item);
    return static_cast<int>(table.size() - 1);
}

}  // namespace

QImage PaintFloor::blank_image() const {
    QImage image(size_, format_);
    // A throwaway 1 x 1 canvas supplies the colour a new canvas starts with, whatever the recorded
    // canvas's background was set to later.
    image.fill(to_qcolor(ImageCanvas(QSizeF(1, 1)).background()));
    return image;
}

void PaintFloor::replay(QImage& image) const {
    QPainter p(&image);
    // State is set only when it changes, as a hand-written drawing would do it.
    int pen = -1, font = -1;
    bool smooth = false;
    const auto use_pen = [&](int i) {
        if (i != pen) p.setPen(pens_[static_cast<std::size_t>(i)]), pen = i;
    };
    for (const FloorOp& op : ops_) {
        // The canvas smooths circles only.
        const bool ellipse = op.kind == FloorOp::Kind::ellipse;
        // The assignment inside the call updates smooth and passes its new value, so the hint is
        // touched only at a change between ellipses and other ops.
        if (ellipse != smooth) p.setRenderHint(QPainter::Antialiasing, smooth = ellipse);
        switch (op.kind) {
            case FloorOp::Kind::fill: p.fillRect(op.rect, op.colour); break;
            case FloorOp::Kind::text:
                use_pen(op.pen);
                // font is updated inside the index expression before the lookup.
                if (op.font != font) p.setFont(fonts_[static_cast<std::size_t>(font = op.font)]);
                p.drawText(op.at, texts_[static_cast<std::size_t>(op.text)]);
                break;
            case FloorOp::Kind::line: use_pen(op.pen), p.drawLine(op.line); break;
            case FloorOp::Kind::outline: use_pen(op.pen), p.drawRect(op.rect); break;
            case FloorOp::Kind::ellipse: use_pen(op.pen), p.drawEllipse(op.rect); break;
        }
    }
}

FloorRecorder::FloorRecorder(QSizeF client_px) : real_(client_px), text_colour_(to_qcolor(palette(Colour::black))) {}

// A copy, so the recorder keeps its notes until forget().
PaintFloor FloorRecorder::take() const {
    PaintFloor floor = floor_;
    floor.size_ = real_.image().size();
    floor.format_ = real_.image().format();
    return floor;
}

int FloorRecorder::pen_index(const QPen& pen) { return index_in(floor_.pens_, pen); }
int FloorRecorder::font_index(const QFont& font) { return index_in(floor_.fonts_, font); }

void FloorRecorder::clear() {
    // The fill is noted with the background colour at that moment and covers the whole image.
    note({.kind = FloorOp::Kind::fill, .rect = QRectF(real_.image().rect()), .colour = to_qcolor(real_.background())});
    real_.clear();
}

void FloorRecorder::set_text_colour(Rgb colour) {
    text_colour_ = to_qcolor(colour);
    real_.set_text_colour(colour);
}

void FloorRecorder::print_text(std::string_view text) {
    // Empty text is not noted, but it still reaches the real canvas below.
    if (!text.empty()) {
        floor_.texts_.push_back(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
        note({.kind = FloorOp::Kind::text,
              .at = real_.text_baseline(),
              .pen = pen_index(QPen(text_colour_)),
              .font = font_index(real_.qfont()),
              .text = static_cast<int>(floor_.texts_.size() - 1)});
    }
    real_.print_text(text);
}

void FloorRecorder::line(double x1, double y1, double x2, double y2, Rgb colour) {
    note({.kind = FloorOp::Kind::line,
          .line = QLineF(real_.to_device(x1, y1), real_.to_device(x2, y2)),
          .pen = pen_index(real_.pen(colour))});
    real_.line(x1, y1, x2, y2, colour);
}

void FloorRecorder::line_to(double x, double y, Rgb colour) {
    // The start point is the text position read before the real call.
    note({.kind = FloorOp::Kind::line,
          .line = QLineF(real_.to_device(real_.text_x(), real_.text_y()), real_.to_device(x, y)),
          .pen = pen_index(real_.pen(colour))});
    real_.line_to(x, y, colour);
}

void FloorRecorder::box(double x1, double y1, double x2, double y2, Rgb colour, bool filled) {
    // Filled boxes replay as fills with no pen, outlines with a pen; device_box is told which,
    // since the two rectangles may differ.
    if (filled)
        note({.kind = FloorOp::Kind::fill, .rect = real_.device_box(x1, y1, x2, y2, true), .colour = to_qcolor(colour)});
    else
        note({.kind = FloorOp::Kind::outline,
              .rect = real_.device_box(x1, y1, x2, y2, false),
              .pen = pen_index(real_.pen(colour))});
    real_.box(x1, y1, x2, y2, colour, filled);
}

void FloorRecorder::point(double x, double y, Rgb colour) {
    note({.kind = FloorOp::Kind::fill, .rect = real_.device_point(x, y), .colour = to_qcolor(colour)});
    real_.point(x, y, colour);
}

void FloorRecorder::circle(double cx, double cy, double radius, Rgb colour) {
    note({.kind = FloorOp::Kind::ellipse,
          .rect = real_.device_circle(cx, cy, radius),
          .pen = pen_index(real_.pen(colour))});
    real_.circle(cx, cy, radius, colour);
}

}  // namespace climora::bench
