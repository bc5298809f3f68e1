#pragma once
// What every Qt device of the canvas shares: the logical-to-device scale, the current point that text and
// lines share, fonts sized by the screen's resolution, pens, and every drawing call made through one
// QPainter on the device a subclass provides (the window's image, an SVG document). So the screens,
// the PNG and the SVG pictures are drawn by the same calls and cannot drift apart.
#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <memory>

#include "platform/canvas.h"

namespace climora {

class PainterCanvas : public Canvas {
public:
    // The painter at work holds the address of its device, so a canvas stays where it was made.
    PainterCanvas(const PainterCanvas&) = delete;
    PainterCanvas& operator=(const PainterCanvas&) = delete;
    // A subclass ends the painter (finish_painting) in its own destructor, while its device still exists.
    ~PainterCanvas() override = default;

    double pixels_per_unit_x() const { return sx_; }  // device pixels
    double pixels_per_unit_y() const { return sy_; }
    double device_pixel_ratio() const { return dpr_; }

    Rgb background() const override { return background_; }
    void set_background(Rgb colour) override { background_ = colour; }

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
    bool may_change(double x1, double y1, double x2, double y2) const override;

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

protected:
    // client_px: the area in device-independent pixels that x 0-639, y 0-349 must span. dpr: device
    // pixels per device-independent pixel (HiDPI). dpi: the screen's logical dots per inch, which turns
    // font points into pixels as the rest of the desktop does.
    PainterCanvas(QSizeF client_px, double dpr, double dpi);

    // The device the painter draws on; called when a painter begins.
    virtual QPaintDevice& paint_device() = 0;
    // One painter serves every drawing call until the device is read or replaced: beginning a painter
    // per call cost more than most of the calls themselves.
    QPainter& painter(bool smooth = false);
    // Ends the painter, so the device holds everything drawn; the next call begins a new one.
    void finish_painting() const { painter_.reset(); }
    // Draws a text at text_baseline() in qfont() and text_colour(), once print_text has found it may change
    // the device; print_text then leaves the current point just right of it.
    virtual void paint_text(const QString& text);
    Rgb text_colour() const { return text_colour_; }
    // Every change of the current point goes through here, dropping an advance not measured yet.
    void move_to(double x, double y) {
        cur_x_ = x, cur_y_ = y;
        unmeasured_.clear();
    }

private:
    void make_font();
    // With a clip set, whether a device box (widened by the pen and the smoothing) lies wholly outside it:
    // such a call changes no pixel and is skipped before it reaches the painter, so drawing a screen
    // again within a few narrow columns costs only what crosses them.
    bool outside_clip(QRectF device) const;
    // Adds the advance of the last printed text to the current point, if it is still owed.
    void settle_text_x() const;
    // The advance of a text in the current font, in device pixels. Screens draw the same labels, dates
    // and figures again on every paint, and shaping a text costs more than drawing it, so the advances
    // of a font are kept until the font changes.
    double advance(const QString& text) const;

    mutable std::unique_ptr<QPainter> painter_;
    bool painter_has_font_ = false;
    bool smooth_ = false;
    double sx_, sy_, dpr_, dpi_;
    // Text is measured against this device, which has the pictures' resolution, so measuring needs no
    // device of the subclass's.
    QImage metrics_device_{1, 1, QImage::Format_RGB32};
    Rgb background_ = palette(Colour::white);
    Rgb text_colour_ = palette(Colour::black);
    QPen text_pen_{QColor(text_colour_.r, text_colour_.g, text_colour_.b)};  // made when the colour changes
    Font font_;
    QFont qfont_;
    QFontMetricsF metrics_{qfont_};  // of qfont_ at the device's resolution, made with it
    mutable QHash<QString, double> advances_;  // of qfont_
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

// The logical scale runs from 0 to 639 and 0 to 349 across the client area, as the screens are laid out.
inline constexpr double canvas_units_across = 639.0;
inline constexpr double canvas_units_down = 349.0;

inline QColor to_qcolor(Rgb c) { return QColor(c.r, c.g, c.b); }

}  // namespace climora
