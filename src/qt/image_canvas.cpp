#include "qt/image_canvas.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace climora {
namespace {

QSize image_size(QSizeF client_px, double dpr) {
    // A pixel to spare beyond either far edge, so x 639 and y 349 fall inside the image.
    return {static_cast<int>(std::ceil(client_px.width() * dpr)) + 1,
            static_cast<int>(std::ceil(client_px.height() * dpr)) + 1};
}

}  // namespace

ImageCanvas::ImageCanvas(QSizeF client_px, double dpr, double dpi)
    : PainterCanvas(client_px, dpr, dpi), size_px_(image_size(client_px, dpr)), blank_colour_(background()) {}

QImage& ImageCanvas::pixels() const {
    if (image_.isNull()) {
        image_ = QImage(size_px_, QImage::Format_RGB32);
        image_.fill(to_qcolor(blank_colour_));
    }
    return image_;
}

const QImage& ImageCanvas::image() const {
    finish_painting();
    return pixels();
}

void ImageCanvas::cover(QSizeF client_px) {
    const QSize wanted = image_size(client_px, device_pixel_ratio());
    if (wanted.width() <= size_px_.width() && wanted.height() <= size_px_.height()) return;
    size_px_ = size_px_.expandedTo(wanted);
    if (is_blank()) return;
    finish_painting();
    QImage bigger(size_px_, QImage::Format_RGB32);
    bigger.fill(to_qcolor(background()));
    QPainter p(&bigger);
    p.drawImage(0, 0, image_);
    p.end();
    image_ = std::move(bigger);
}

Rgb ImageCanvas::pixel_at(double x, double y) const {
    if (is_blank()) return blank_colour_;
    finish_painting();
    const QPointF d = to_device(x, y);
    const int px = std::clamp(static_cast<int>(std::floor(d.x())), 0, image_.width() - 1);
    const int py = std::clamp(static_cast<int>(std::floor(d.y())), 0, image_.height() - 1);
    const QRgb c = image_.pixel(px, py);
    return {static_cast<std::uint8_t>(qRed(c)), static_cast<std::uint8_t>(qGreen(c)),
            static_cast<std::uint8_t>(qBlue(c))};
}

void ImageCanvas::clear() {
    finish_painting();
    if (is_blank()) blank_colour_ = background();
    else image_.fill(to_qcolor(background()));
    move_to(0, 0);
}

void ImageCanvas::box(double x1, double y1, double x2, double y2, Rgb colour, bool filled) {
    // Filling a blank canvas with its own colour changes no pixel.
    if (filled && is_blank() && colour == blank_colour_) {
        move_to(x2, y2);
        return;
    }
    PainterCanvas::box(x1, y1, x2, y2, colour, filled);
}

}  // namespace climora
