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
    size_px_ = QSize(static_cast<int>(std::ceil(client_px.width() * dpr)) + 1,
                     static_cast<int>(std::ceil(client_px.height() * dpr)) + 1);
    blank_colour_ = background_;
    make_font();
}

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

QPainter& ImageCanvas::painter(bool smooth) {
    if (!painter_) {
        painter_ = std::make_unique<QPainter>(&pixels());
        painter_has_font_ = false;
        smooth_ = false;
        if (!clip_.isEmpty()) painter_->setClipRect(clip_);
    }
    // Only circles are smoothed; everything else keeps the crisp pixels of the screens' grid.
    if (smooth != smooth_) painter_->setRenderHint(QPainter::Antialiasing, smooth_ = smooth);
    return *painter_;
}

void ImageCanvas::cover(QSizeF client_px) {
    const QSize wanted(static_cast<int>(std::ceil(client_px.width() * dpr_)) + 1,
                       static_cast<int>(std::ceil(client_px.height() * dpr_)) + 1);
    if (wanted.width() <= size_px_.width() && wanted.height() <= size_px_.height()) return;
    size_px_ = size_px_.expandedTo(wanted);
    if (is_blank()) return;
    finish_painting();
    QImage bigger(size_px_, QImage::Format_RGB32);
    bigger.fill(to_qcolor(background_));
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

void ImageCanvas::clip_to(double x1, double y1, double x2, double y2) {
    const QRectF r = QRectF(to_device(x1, y1), to_device(x2, y2)).normalized();
    const int left = static_cast<int>(std::floor(r.left())), top = static_cast<int>(std::floor(r.top()));
    clip_ = QRect(QPoint(left, top), QPoint(static_cast<int>(std::ceil(r.right())), static_cast<int>(std::ceil(r.bottom()))));
    if (painter_) painter_->setClipRect(clip_);
}

void ImageCanvas::clip_off() {
    clip_ = QRect();
    if (painter_) painter_->setClipping(false);
}

void ImageCanvas::clear() {
    finish_painting();
    if (is_blank()) blank_colour_ = background_;
    else image_.fill(to_qcolor(background_));
    move_to(0, 0);
}

void ImageCanvas::set_font(const Font& font) {
    if (font == font_) return;
    settle_text_x();  // in the font the text was printed in
    font_ = font;
    make_font();
}

void ImageCanvas::make_font() {
    qfont_ = QFont(QString::fromStdString(font_.name));
    // Points are screen points: the same text size on any logical scale, scaled for HiDPI.
    qfont_.setPixelSize(std::max(1, static_cast<int>(std::lround(font_.size * dpi_ / 72.0 * dpr_))));
    qfont_.setBold(font_.bold);
    metrics_ = QFontMetricsF(qfont_, &metrics_device_);
    painter_has_font_ = false;
}

void ImageCanvas::set_text_colour(Rgb colour) {
    if (colour == text_colour_) return;
    text_colour_ = colour;
    text_pen_ = QPen(to_qcolor(colour));
}

void ImageCanvas::print_text(std::string_view text) {
    if (text.empty()) return;
    const QString s = to_qstring(text);
    QPainter& p = painter();
    if (!painter_has_font_) p.setFont(qfont_), painter_has_font_ = true;
    p.setPen(text_pen_);
    p.drawText(text_baseline(), s);
    unmeasured_ = s;
}

void ImageCanvas::settle_text_x() const {
    if (unmeasured_.isEmpty()) return;
    cur_x_ += metrics_.horizontalAdvance(unmeasured_) / sx_;
    unmeasured_.clear();
}

double ImageCanvas::text_x() const {
    settle_text_x();
    return cur_x_;
}

QPointF ImageCanvas::text_baseline() const {
    settle_text_x();
    const QPointF at = to_device(cur_x_, cur_y_);
    return {at.x(), at.y() + metrics_.ascent()};
}

void ImageCanvas::end_line() {
    move_to(0, cur_y_ + text_height());
}

double ImageCanvas::text_width(std::string_view text) const {
    if (text.empty()) return 0;
    return metrics_.horizontalAdvance(to_qstring(text)) / sx_;
}

double ImageCanvas::text_height() const { return metrics_.height() / sy_; }

const QPen& ImageCanvas::pen(Rgb colour) const {
    const PenKey key{colour, line_width_, line_style_};
    if (key == pen_key_) return pen_;
    pen_key_ = key;
    pen_ = QPen(to_qcolor(colour));
    pen_.setWidthF(line_width_ * dpr_);
    pen_.setCapStyle(Qt::SquareCap);
    switch (line_style_) {
        case LineStyle::solid: pen_.setStyle(Qt::SolidLine); break;
        case LineStyle::dashed: pen_.setStyle(Qt::DashLine); break;
        case LineStyle::dotted: pen_.setStyle(Qt::DotLine); break;
    }
    return pen_;
}

void ImageCanvas::line(double x1, double y1, double x2, double y2, Rgb colour) {
    QPainter& p = painter();
    p.setPen(pen(colour));
    p.drawLine(to_device(x1, y1), to_device(x2, y2));
    move_to(x2, y2);
}

void ImageCanvas::line_to(double x, double y, Rgb colour) { line(text_x(), cur_y_, x, y, colour); }

QRectF ImageCanvas::device_box(double x1, double y1, double x2, double y2, bool filled) const {
    const QRectF r = QRectF(to_device(x1, y1), to_device(x2, y2)).normalized();
    // Both corners are inside the box, so a filled box covers the pixel of its far corner too.
    return filled ? QRectF(r.topLeft(), r.size() + QSizeF(1, 1)) : r;
}

void ImageCanvas::box(double x1, double y1, double x2, double y2, Rgb colour, bool filled) {
    // Filling a blank canvas with its own colour changes no pixel.
    if (filled && is_blank() && colour == blank_colour_) {
        move_to(x2, y2);
        return;
    }
    QPainter& p = painter();
    if (filled) {
        p.fillRect(device_box(x1, y1, x2, y2, true), to_qcolor(colour));
    } else {
        p.setPen(pen(colour));
        p.drawRect(device_box(x1, y1, x2, y2, false));
    }
    move_to(x2, y2);
}

QRectF ImageCanvas::device_point(double x, double y) const {
    const QPointF d = to_device(x, y);
    const double w = line_width_ * dpr_;
    return {d.x() - (w - 1) / 2, d.y() - (w - 1) / 2, w, w};
}

void ImageCanvas::point(double x, double y, Rgb colour) {
    painter().fillRect(device_point(x, y), to_qcolor(colour));
    move_to(x, y);
}

QRectF ImageCanvas::device_circle(double cx, double cy, double radius) const {
    // The radius is measured in horizontal units, so a circle stays round on any aspect ratio.
    const double r = radius * sx_;
    const QPointF c = to_device(cx, cy);
    return {c.x() - r, c.y() - r, 2 * r, 2 * r};
}

void ImageCanvas::circle(double cx, double cy, double radius, Rgb colour) {
    // No brush is ever set, so the circle stays hollow.
    QPainter& p = painter(true);
    p.setPen(pen(colour));
    p.drawEllipse(device_circle(cx, cy, radius));
    move_to(cx, cy);
}

}  // namespace climora
