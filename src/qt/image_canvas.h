#pragma once
// The canvas of the window, of the PNG pictures and of the pixel tests: draws into a persistent QImage,
// so covering and uncovering the window costs a copy, not a redraw. The logical-to-pixel scale is fixed
// when the canvas is made (from the client area the window has with its menus shown) and kept when the
// image grows. The image is made by the first drawing that changes a pixel: until then the canvas is one
// colour, which the window shows without a screen-sized image (the idle screen at start-up draws nothing
// else).
#include <QImage>

#include "qt/painter_canvas.h"

namespace climora {

class ImageCanvas final : public PainterCanvas {
public:
    // client_px: the client area in device-independent pixels that x 0-639, y 0-349 must span.
    // dpr: device pixels per device-independent pixel (HiDPI). dpi: the screen's logical dots per inch,
    // which turns font points into pixels as the rest of the desktop does.
    explicit ImageCanvas(QSizeF client_px, double dpr = 1.0, double dpi = 96.0);
    ~ImageCanvas() override { finish_painting(); }

    // Grows (never shrinks) the image to cover a client area of this many device-independent pixels,
    // keeping what is drawn and the scale.
    void cover(QSizeF client_px);

    // Finishes the drawing under way, so the image is whole and may be copied; makes the pixels if
    // nothing has been drawn yet.
    const QImage& image() const;
    // True while nothing but one colour has been drawn (and no image exists): the canvas is all blank_colour().
    bool is_blank() const { return image_.isNull(); }
    Rgb blank_colour() const { return blank_colour_; }
    // The colour of the device pixel under logical point (x, y); for tests and checks.
    Rgb pixel_at(double x, double y) const;

    void clear() override;
    void box(double x1, double y1, double x2, double y2, Rgb colour, bool filled) override;

private:
    QPaintDevice& paint_device() override { return pixels(); }
    // The image to draw into, made and filled with the blank colour on first use.
    QImage& pixels() const;

    // Null while the canvas is blank; then size_px_ is the size it will have.
    mutable QImage image_;
    QSize size_px_;
    Rgb blank_colour_ = palette(Colour::white);
};

}  // namespace climora
