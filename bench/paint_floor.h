#pragma once
// The floor of a full paint: the same texts, boxes and lines a screen draws, replayed by one bare
// QPainter into an image of the same size, with every pen, font and string built beforehand. A benchmark
// of the floor beside the benchmark of our own paint shows what our layers cost over QPainter's own work.
//
// FloorRecorder is a canvas that paints through a real ImageCanvas and notes each drawing call in device
// pixels, taken from the image canvas's own mapping; take() hands over what it noted as a PaintFloor.
#include <QFont>
#include <QImage>
#include <QLineF>
#include <QPen>
#include <QString>
#include <vector>

#include "qt/image_canvas.h"

namespace climora::bench {

// One QPainter call in device pixels; pen, font and text are indexes into the floor's tables.
struct FloorOp {
    enum class Kind { fill, text, line, outline, ellipse };
    Kind kind;
    QRectF rect{};   // fill, outline, ellipse
    QLineF line{};   // line
    QPointF at{};    // text: the start of its baseline
    QColor colour{};  // fill
    int pen = -1;    // text, line, outline, ellipse
    int font = -1;   // text
    int text = -1;   // text
};

class PaintFloor {
public:
    // An image of the recorded canvas's size and format, filled as a new canvas is, to replay into.
    QImage blank_image() const;
    // Paints every recorded call, in order, with one QPainter.
    void replay(QImage& image) const;
    std::size_t op_count() const { return ops_.size(); }

private:
    friend class FloorRecorder;
    QSize size_;
    QImage::Format format_ = QImage::Format_RGB32;
    std::vector<FloorOp> ops_;
    std::vector<QPen> pens_;
    std::vector<QFont> fonts_;
    std::vector<QString> texts_;
};

class FloorRecorder final : public Canvas {
public:
    explicit FloorRecorder(QSizeF client_px);

    // Drops what was noted so far: a screen's set-up paint before the one the benchmark repeats.
    void forget() {
        floor_.ops_.clear();
        floor_.texts_.clear();
    }
    // What was noted since the last forget(), ready to replay.
    PaintFloor take() const;
    const ImageCanvas& image_canvas() const { return real_; }

    Rgb background() const override { return real_.background(); }
    void set_background(Rgb colour) override { real_.set_background(colour); }
    void clear() override;
    void set_text_pos(double x, double y) override { real_.set_text_pos(x, y); }
    double text_x() const override { return real_.text_x(); }
    double text_y() const override { return real_.text_y(); }
    void set_text_colour(Rgb colour) override;
    void set_font(const Font& font) override { real_.set_font(font); }
    const Font& font() const override { return real_.font(); }
    void print_text(std::string_view text) override;
    void end_line() override { real_.end_line(); }
    double text_width(std::string_view text) const override { return real_.text_width(text); }
    double text_height() const override { return real_.text_height(); }
    void line(double x1, double y1, double x2, double y2, Rgb colour) override;
    void line_to(double x, double y, Rgb colour) override;
    void box(double x1, double y1, double x2, double y2, Rgb colour, bool filled) override;
    void point(double x, double y, Rgb colour) override;
    void circle(double cx, double cy, double radius, Rgb colour) override;
    void set_line_width(int pixels) override { real_.set_line_width(pixels); }
    void set_line_style(LineStyle style) override { real_.set_line_style(style); }
    // The floors are of whole paints, which draw unclipped; a clip is passed on but not replayed.
    void clip_to(double x1, double y1, double x2, double y2) override { real_.clip_to(x1, y1, x2, y2); }
    void clip_off() override { real_.clip_off(); }

private:
    int pen_index(const QPen& pen);
    int font_index(const QFont& font);
    void note(FloorOp op) { floor_.ops_.push_back(std::move(op)); }

    ImageCanvas real_;
    PaintFloor floor_;
    QColor text_colour_;
};

}  // namespace climora::bench
