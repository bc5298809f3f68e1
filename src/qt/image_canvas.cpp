#include "qt/image_canvas.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace climora {
namespace {

// The logical scale runs from 0 to 639 and 0 to 349 across the client area, as the screens are laid out.
constexpr double units_across = 639.0;
constexpr double units_down = 349.0;

QColor to_qcolor(Rgb c) { return QColor(c.r, c.g, c.b); }
QString to_qstring(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

}  // namespace

ImageCanvas::ImageCanvas(QSizeF client_px, double dpr, double dpi)
    : sx_(client_px.width() * dpr / units_across),
      sy_(client_px.height() * dpr / units_down),
      dpr_(dpr),
      dpi_(dpi) {
    image_ = QImage(static_cast<int>(std::ceil(client_px.width() * dpr)) + 1,
                    static_cast<int>(std::ceil(client_px.height() * dpr)) + 1, QImage::Format_RGB32);
    image_.fill(to_qcolor(background_));
    set_font(font_);
}

void ImageCanvas::cover(QSizeF client_px) {
    const int w = static_cast<int>(std::ceil(client_px.width() * dpr_)) + 1;
    const int h = static_cast<int>(std::ceil(client_px.height() * dpr_)) + 1;
    if (w <= image_.width() && h <= image_.height()) return;
    QImage bigger(std::max(w, image_.width()), std::max(h, image_.height()), QImage::Format_RGB32);
    bigger.fill(to_qcolor(background_));
    QPainter p(&bigger);
    p.drawImage(0, 0, image_);
    p.end();
    image_ = std::move(bigger);
}

Rgb ImageCanvas::pixel_at(double x, double y) const {
    const QPointF d = to_device(x, y);
    const int px = std::clamp(static_cast<int>(std::floor(d.x())), 0, image_.width() - 1);
    const int py = std::clamp(static_cast<int>(std::floor(d.y())), 0, image_.height() - 1);
    const QRgb c = image_.pixel(px, py);
    return {static_cast<std::uint8_t>(qRed(c)), static_cast<std::uint8_t>(qGreen(c)),
            static_cast<std::uint8_t>(qBlue(c))};
}

void ImageCanvas::clear() {
    image_.fill(to_qcolor(background_));
    cur_x_ = cur_y_ = 0;
}

void ImageCanvas::set_font(const Font& font) {
    font_ = font;
    qfont_ = QFont(QString::fromStdString(font.name));
    // Points are screen points: the same text size on any logical scale, scaled for HiDPI.
    qfont_.setPixelSize(std::max(1, static_cast<int>(std::lround(font.size * dpi_ / 72.0 * dpr_))));
    qfont_.setBold(font.bold);
}

void ImageCanvas::print_text(std::string_view text) {
    if (text.empty()) return;
    const QString s = to_qstring(text);
    QPainter p(&image_);
    p.setFont(qfont_);
    p.setPen(to_qcolor(text_colour_));
    p.drawText(text_baseline(), s);
    cur_x_ += QFontMetricsF(qfont_, &image_).horizontalAdvance(s) / sx_;
}

QPointF ImageCanvas::text_baseline() const {
    const QPointF at = to_device(cur_x_, cur_y_);
    return {at.x(), at.y() + QFontMetricsF(qfont_, &image_).ascent()};
}

void ImageCanvas::end_line() {
    cur_x_ = 0;
    cur_y_ += text_height();
}

double ImageCanvas::text_width(std::string_view text) const {
    if (text.empty()) return 0;
    return QFontMetricsF(qfont_, &image_).horizontalAdvance(to_qstring(text)) / sx_;
}

double ImageCanvas::text_height() const { return QFontMetricsF(qfont_, &image_).height() / sy_; }

QPen ImageCanvas::pen(Rgb colour) const {
    QPen p(to_qcolor(colour));
    p.setWidthF(line_width_ * dpr_);
    p.setCapStyle(Qt::SquareCap);
    switch (line_style_) {
        case LineStyle::solid: p.setStyle(Qt::SolidLine); break;
        case LineStyle::dashed: p.setStyle(Qt::DashLine); break;
        case LineStyle::dotted: p.setStyle(Qt::DotLine); break;
    }
    return p;
}

void ImageCanvas::line(double x1, double y1, double x2, double y2, Rgb colour) {
    QPainter p(&image_);
    p.setPen(pen(colour));
    p.drawLine(to_device(x1, y1), to_device(x2, y2));
    cur_x_ = x2, cur_y_ = y2;
}

void ImageCanvas::line_to(double x, double y, Rgb colour) { line(cur_x_, cur_y_, x, y, colour); }

QRectF ImageCanvas::device_box(double x1, double y1, double x2, double y2, bool filled) const {
    const QRectF r = QRectF(to_device(x1, y1), to_device(x2, y2)).normalized();
    // Both corners are inside the box, so a filled box covers the pixel of its far corner too.
    return filled ? QRectF(r.topLeft(), r.size() + QSizeF(1, 1)) : r;
}

void ImageCanvas::box(double x1, double y1, double x2, double y2, Rgb colour, bool filled) {
    QPainter p(&image_);
    if (filled) {
        p.fillRect(device_box(x1, y1, x2, y2, true), to_qcolor(colour));
    } else {
        p.setPen(pen(colour));
        p.drawRect(device_box(x1, y1, x2, y2, false));
    }
    cur_x_ = x2, cur_y_ = y2;
}

QRectF ImageCanvas::device_point(double x, double y) const {
    const QPointF d = to_device(x, y);
    const double w = line_width_ * dpr_;
    return {d.x() - (w - 1) / 2, d.y() - (w - 1) / 2, w, w};
}

void ImageCanvas::point(double x, double y, Rgb colour) {
    QPainter p(&image_);
    p.fillRect(device_point(x, y), to_qcolor(colour));
    cur_x_ = x, cur_y_ = y;
}

QRectF ImageCanvas::device_circle(double cx, double cy, double radius) const {
    // The radius is measured in horizontal units, so a circle stays round on any aspect ratio.
    const double r = radius * sx_;
    const QPointF c = to_device(cx, cy);
    return {c.x() - r, c.y() - r, 2 * r, 2 * r};
}

void ImageCanvas::circle(double cx, double cy, double radius, Rgb colour) {
    QPainter p(&image_);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(pen(colour));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(device_circle(cx, cy, radius));
    cur_x_ = cx, cur_y_ = cy;
}

}  // namespace climora
