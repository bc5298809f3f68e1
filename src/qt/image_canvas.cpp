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
    set_font(font_);
}

QImage& ImageCanvas::pixels() const {
    if (image_.isNull()) {
        image_ = QImage(size_px_, QImage::Format_RGB32);
        image_.fill(to_qcolor(blank_colour_));
    }
    return image_;
}

const QImage& ImageCanvas::image() const { return pixels(); }

void ImageCanvas::cover(QSizeF client_px) {
    const QSize wanted(static_cast<int>(std::ceil(client_px.width() * dpr_)) + 1,
                       static_cast<int>(std::ceil(client_px.height() * dpr_)) + 1);
    if (wanted.width() <= size_px_.width() && wanted.height() <= size_px_.height()) return;
    size_px_ = size_px_.expandedTo(wanted);
    if (image_.isNull()) return;
    QImage bigger(size_px_, QImage::Format_RGB32);
    bigger.fill(to_qcolor(background_));
    QPainter p(&bigger);
    p.drawImage(0, 0, image_);
    p.end();
    image_ = std::move(bigger);
}

Rgb ImageCanvas::pixel_at(double x, double y) const {
    if (is_blank()) return blank_colour_;
    const QPointF d = to_device(x, y);
    const int px = std::clamp(static_cast<int>(std::floor(d.x())), 0, image_.width() - 1);
    const int py = std::clamp(static_cast<int>(std::floor(d.y())), 0, image_.height() - 1);
    const QRgb c = image_.pixel(px, py);
    return {static_cast<std::uint8_t>(qRed(c)), static_cast<std::uint8_t>(qGreen(c)),
            static_cast<std::uint8_t>(qBlue(c))};
}

void ImageCanvas::clear() {
    if (is_blank()) blank_colour_ = background_;
    else image_.fill(to_qcolor(background_));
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
    QPainter p(&pixels());
    p.setFont(qfont_);
    p.setPen(to_qcolor(text_colour_));
    const QFontMetricsF fm(qfont_, &metrics_device_);
    const QPointF at = to_device(cur_x_, cur_y_);
    p.drawText(QPointF(at.x(), at.y() + fm.ascent()), s);
    cur_x_ += fm.horizontalAdvance(s) / sx_;
}

void ImageCanvas::end_line() {
    cur_x_ = 0;
    cur_y_ += text_height();
}

double ImageCanvas::text_width(std::string_view text) const {
    if (text.empty()) return 0;
    return QFontMetricsF(qfont_, &metrics_device_).horizontalAdvance(to_qstring(text)) / sx_;
}

double ImageCanvas::text_height() const { return QFontMetricsF(qfont_, &metrics_device_).height() / sy_; }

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
    QPainter p(&pixels());
    p.setPen(pen(colour));
    p.drawLine(to_device(x1, y1), to_device(x2, y2));
    cur_x_ = x2, cur_y_ = y2;
}

void ImageCanvas::line_to(double x, double y, Rgb colour) { line(cur_x_, cur_y_, x, y, colour); }

void ImageCanvas::box(double x1, double y1, double x2, double y2, Rgb colour, bool filled) {
    cur_x_ = x2, cur_y_ = y2;
    // Filling a blank canvas with its own colour changes no pixel.
    if (filled && is_blank() && colour == blank_colour_) return;
    QPainter p(&pixels());
    const QRectF r = QRectF(to_device(x1, y1), to_device(x2, y2)).normalized();
    if (filled) {
        // Both corners are inside the box, so a filled box covers the pixel of its far corner too.
        p.fillRect(QRectF(r.topLeft(), r.size() + QSizeF(1, 1)), to_qcolor(colour));
    } else {
        p.setPen(pen(colour));
        p.drawRect(r);
    }
}

void ImageCanvas::point(double x, double y, Rgb colour) {
    QPainter p(&pixels());
    const QPointF d = to_device(x, y);
    const double w = line_width_ * dpr_;
    p.fillRect(QRectF(d.x() - (w - 1) / 2, d.y() - (w - 1) / 2, w, w), to_qcolor(colour));
    cur_x_ = x, cur_y_ = y;
}

void ImageCanvas::circle(double cx, double cy, double radius, Rgb colour) {
    QPainter p(&pixels());
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(pen(colour));
    p.setBrush(Qt::NoBrush);
    // The radius is measured in horizontal units, so a circle stays round on any aspect ratio.
    const double r = radius * sx_;
    p.drawEllipse(to_device(cx, cy), r, r);
    cur_x_ = cx, cur_y_ = cy;
}

}  // namespace climora
