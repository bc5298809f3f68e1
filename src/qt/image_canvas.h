#pragma once
// The canvas of the window and of the pixel tests: draws into a persistent QImage, so covering and
// uncovering the window costs a copy, not a redraw. The logical-to-pixel scale is fixed when the canvas
// is made (from the client area the window has with its menus shown) and kept when the image grows.
// The image is made by the first drawing that changes a pixel: until then the canvas is one colour, which
// the window shows without a screen-sized image (the idle screen at start-up draws nothing else).
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <memory>

#include "platform/canvas.h"

namespace climora {

class ImageCanvas final : public Canvas {
public:
    // client_px: the client area in device-independent pixels that x 0-639, y 0-349 must span.
    // dpr: device pixels per device-independent pixel (HiDPI). dpi: the screen's logical dots per inch,
    // which turns font points into pixels as the rest of the desktop does.
    explicit ImageCanvas(QSizeF client_px, double dpr = 1.0, double dpi = 96.0);
    // The painter at work holds the address of the image, so a canvas stays where it was made.
    ImageCanvas(const ImageCanvas&) = delete;
    ImageCanvas& operator=(const ImageCanvas&) = delete;

    // Grows (never shrinks) the image to cover a client area of this many device-independent pixels,
    // keeping what is drawn and the scale.
    void cover(QSizeF client_px);

    // Finishes the drawing under way, so the image is whole and may be copied; makes the pixels if
    // nothing has been drawn yet.
    const QImage& image() const;
    // True while nothing but one colour has been drawn (and no image exists): the canvas is all blank_colour().
    bool is_blank() const { return image_.isNull(); }
    Rgb blank_colour() const { return blank_colour_; }
    double pixels_per_unit_x() const { return sx_; }  // device pixels
    double pixels_per_unit_y() const { return sy_; }
    double device_pixel_ratio() const { return dpr_; }
    // The colour of the device pixel under logical point (x, y); for tests and checks.
    Rgb pixel_at(double x, double y) const;

    Rgb background() const override { return background_; }
    void set_background(Rgb colour) override { background_ = colour; }
    void clear() override;

    void set_text_pos(double x, double y) override { move_to(x, y); }
    double text_x() const override;
    double text_y() const override { return cur_y_; }
    void set_text_colour(Rgb colour) override;
    void set_font(const Font& font) override;
    const Font& font() const override { return font_; }
    void print_text(std::string_view text) override;
    void end_line() override;
    double text_width(std::string_view text) const override;
    double text_height() const override;

    void line(double x1, double y1, double x2, double y2, Rgb colour) override;
    void line_to(double x, double y, Rgb colour) override;
    void box(double x1, double y1, double x2, double y2, Rgb colour, bool filled) override;
    void point(double x, double y, Rgb colour) override;
    void circle(double cx, double cy, double radius, Rgb colour) override;
    void set_line_width(int pixels) override { line_width_ = pixels < 1 ? 1 : pixels; }
    void set_line_style(LineStyle style) override { line_style_ = style; }
    void clip_to(double x1, double y1, double x2, double y2) override;
    void clip_off() override;

    // Where the drawing calls land in device pixels, and the font and pen they paint with. The canvas
    // paints through these, and the benchmarks' bare-QPainter replay of a screen takes its geometry from
    // them, so the two cannot drift apart.
    QPointF to_device(double x, double y) const { return {x * sx_, y * sy_}; }
    const QFont& qfont() const { return qfont_; }
    // The start of the baseline of the next print_text: the glyphs' top-left is at the text position.
    QPointF text_baseline() const;
    // The pen of lines, outlines and circles: the current line width and style.
    const QPen& pen(Rgb colour) const;
    QRectF device_box(double x1, double y1, double x2, double y2, bool filled) const;
    QRectF device_point(double x, double y) const;
    QRectF device_circle(double cx, double cy, double radius) const;

private:
    // One painter serves every drawing call until the image is read or replaced: beginning a painter
    // per call cost more than most of the calls themselves.
    QPainter& painter(bool smooth = false);
    // The image to draw into, made and filled with the blank colour on first use.
    QImage& pixels() const;
    void finish_painting() const { painter_.reset(); }
    void make_font();
    // Every change of the current point goes through here, dropping an advance not measured yet.
    void move_to(double x, double y) {
        cur_x_ = x, cur_y_ = y;
        unmeasured_.clear();
    }
    // Adds the advance of the last printed text to the current point, if it is still owed.
    void settle_text_x() const;

    // Null while the canvas is blank; then size_px_ is the size it will have.
    mutable QImage image_;
    mutable std::unique_ptr<QPainter> painter_;  // after image_, so it ends before the image goes
    bool painter_has_font_ = false;
    bool smooth_ = false;
    double sx_, sy_, dpr_, dpi_;
    QSize size_px_;
    Rgb blank_colour_ = palette(colour::white);
    // Text is measured against this device, which has the image's resolution, so measuring needs no image.
    QImage metrics_device_{1, 1, QImage::Format_RGB32};
    Rgb background_ = palette(colour::white);
    Rgb text_colour_ = palette(colour::black);
    QPen text_pen_{QColor(text_colour_.r, text_colour_.g, text_colour_.b)};  // made when the colour changes
    Font font_;
    QFont qfont_;
    QFontMetricsF metrics_{qfont_};  // of qfont_ at the image's resolution, made with it
    // Text and graphics share one current point, as the screens expect: a line leaves the text
    // position at its end, a printed text leaves the next line's start just right of it.
    // The advance of a printed text is measured only when the point is next used: screens mostly place
    // every text anew, and measuring shapes the text a second time.
    mutable double cur_x_ = 0;
    double cur_y_ = 0;
    mutable QString unmeasured_;
    int line_width_ = 1;
    LineStyle line_style_ = LineStyle::solid;
    // The device pixels drawing may change; empty when it may change all. Kept across painters.
    QRect clip_;
    // The last pen made, kept while colour, width and style stay: plots draw hundreds of lines with one.
    struct PenKey {
        Rgb colour;
        int width;
        LineStyle style;
        friend bool operator==(const PenKey&, const PenKey&) = default;
    };
    mutable PenKey pen_key_{{}, 0, LineStyle::solid};  // width 0 matches no line width
    mutable QPen pen_;
};

}  // namespace climora
