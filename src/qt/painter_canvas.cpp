/*
 * Carries out the canvas's drawing calls through one QPainter on the device a subclass gives,
 * begun lazily, and converts logical coordinates to device pixels by the scales fixed in the
 * constructor. Each drawing call first tests its device box against the clip; a call that lies
 * wholly outside only moves the current point. Text and graphics share that point. print_text
 * leaves the printed string owed in unmeasured_, and settle_text_x adds its advance only when the
 * point is next read, so a text followed by set_text_pos need not be measured. Advances are cached
 * for each font, and the last pen is reused while its key stays the same.
 */
#include "qt/painter_canvas.h"

#include <algorithm>
#include <cmath>

namespace climora {
namespace {

QString to_qstring(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

}  // namespace

// Example: a client 1278 pixels wide at dpr 1 gives sx_ = 1278 / 639 = 2 device pixels a unit. The
// font is made last because make_font reads dpi_ and dpr_.
PainterCanvas::PainterCanvas(QSizeF client_px, double dpr, double dpi)
    : sx_(client_px.width() * dpr / canvas_units_across),
      sy_(client_px.height() * dpr / canvas_units_down),
      dpr_(dpr),
      dpi_(dpi) {
    make_font();
}

QPainter& PainterCanvas::painter(bool smooth) {
    // The painter begins on first use, after construction or after finish_painting. A new QPainter
    // starts with its default font and no antialiasing, so both flags are reset to match, and the
    // clip kept across painters is applied again.
    if (!painter_) {
        painter_ = std::make_unique<QPainter>(&paint_device());
        painter_has_font_ = false;
        smooth_ = false;
        if (!clip_.isEmpty()) painter_->setClipRect(clip_);
    }
    // Only circles are smoothed; everything else keeps the crisp pixels of the screens' grid.
    if (smooth != smooth_) painter_->setRenderHint(QPainter::Antialiasing, smooth_ = smooth);
    return *painter_;
}

void PainterCanvas::clip_to(double x1, double y1, double x2, double y2) {
    // The rectangle is widened outward to whole pixels, taking the floor of the top-left and the
    // ceiling of the bottom-right. Example: device corners (10.5, 3.2) and (20.1, 8.0) give the
    // points (10, 3) and (21, 8).
    const QRectF r = QRectF(to_device(x1, y1), to_device(x2, y2)).normalized();
    const int left = static_cast<int>(std::floor(r.left())), top = static_cast<int>(std::floor(r.top()));
    clip_ = QRect(QPoint(left, top), QPoint(static_cast<int>(std::ceil(r.right())), static_cast<int>(std::ceil(r.bottom()))));
    if (painter_) painter_->setClipRect(clip_);
}

bool PainterCanvas::outside_clip(QRectF device) const {
    // An empty clip means no clip, so nothing is skipped. The reach widens the box by the pen's
    // device width plus two pixels. Example: line width 3 at dpr 2 gives a reach of 8 pixels.
    if (clip_.isEmpty()) return false;
    const double reach = line_width_ * dpr_ + 2;
    return !device.normalized().adjusted(-reach, -reach, reach, reach).intersects(QRectF(clip_));
}

bool PainterCanvas::may_change(double x1, double y1, double x2, double y2) const {
    // This runs the same test the drawing calls use. It is false only when the box lies wholly
    // outside the clip, and always true without a clip.
    return !outside_clip(QRectF(to_device(x1, y1), to_device(x2, y2)));
}

void PainterCanvas::clip_off() {
    clip_ = QRect();
    // The painter at work stops clipping now; a painter begun later sees the empty clip_ and sets
    // no clip.
    if (painter_) painter_->setClipping(false);
}

void PainterCanvas::set_font(const Font& font) {
    // An unchanged font keeps its cached advances and the font already set on the painter.
    if (font == font_) return;
    settle_text_x();  // in the font the text was printed in
    font_ = font;
    make_font();
}

void PainterCanvas::make_font() {
    // Example of the pixel size below: 12 points at 96 dpi and dpr 2 give 12 * 96 / 72 * 2 = 32
    // pixels, and the size is never below 1.
    qfont_ = QFont(QString::fromStdString(font_.name));
    // Points are screen points: the same text size on any logical scale, scaled for HiDPI.
    qfont_.setPixelSize(std::max(1, static_cast<int>(std::lround(font_.size * dpi_ / 72.0 * dpr_))));
    qfont_.setBold(font_.bold);
    // The advance cache and the painter's font belonged to the old font, so both are dropped.
    metrics_ = QFontMetricsF(qfont_, &metrics_device_);
    advances_.clear();
    painter_has_font_ = false;
}

double PainterCanvas::advance(const QString& text) const {
    if (const auto known = advances_.constFind(text); known != advances_.constEnd()) return *known;
    // A note typed on the edit screen is rarely measured twice: the table must not grow without end.
    constexpr qsizetype most_kept = 4096;
    // At the limit the whole table is cleared rather than single entries dropped, so it never
    // holds more than 4096 advances.
    if (advances_.size() >= most_kept) advances_.clear();
    const double width = metrics_.horizontalAdvance(text);
    advances_.insert(text, width);
    return width;
}

void PainterCanvas::set_text_colour(Rgb colour) {
    if (colour == text_colour_) return;
    text_colour_ = colour;
    text_pen_ = QPen(to_qcolor(colour));
}

void PainterCanvas::print_text(std::string_view text) {
    if (text.empty()) return;
    const QString s = to_qstring(text);
    // Without a clip the text is always painted. The first test covers only a one-pixel column at
    // the clip's left edge, so it checks the vertical extent alone and can reject a line before
    // the text is shaped. Only text that passes it is measured for the horizontal test.
    if (!clip_.isEmpty()) {
        // The height of a line of text is known without shaping it; its width only after.
        const QPointF top = to_device(text_x(), cur_y_);
        if (outside_clip(QRectF(clip_.left(), top.y(), 1, metrics_.height())) ||
            outside_clip(QRectF(top.x(), top.y(), advance(s), metrics_.height()))) {
            // A skipped text still owes its advance, so the current point moves as if the text had
            // been printed.
            unmeasured_ = s;
            return;
        }
    }
    // paint_text reads text_baseline, which settles any earlier owed advance before unmeasured_ is
    // set to this text.
    paint_text(s);
    unmeasured_ = s;
}

void PainterCanvas::paint_text(const QString& text) {
    QPainter& p = painter();
    // The font is set once for each painter and after each font change.
    if (!painter_has_font_) p.setFont(qfont_), painter_has_font_ = true;
    p.setPen(text_pen_);
    p.drawText(text_baseline(), text);
}

void PainterCanvas::settle_text_x() const {
    if (unmeasured_.isEmpty()) return;
    // The advance is in device pixels; dividing by sx_ turns it into logical units.
    cur_x_ += advance(unmeasured_) / sx_;
    unmeasured_.clear();
}

double PainterCanvas::text_x() const {
    settle_text_x();
    return cur_x_;
}

QPointF PainterCanvas::text_baseline() const {
    settle_text_x();
    const QPointF at = to_device(cur_x_, cur_y_);
    // drawText takes the baseline, so adding the ascent puts the glyphs' top at the current point.
    return {at.x(), at.y() + metrics_.ascent()};
}

void PainterCanvas::end_line() {
    move_to(0, cur_y_ + text_height());
}

double PainterCanvas::text_width(std::string_view text) const {
    if (text.empty()) return 0;
    return advance(to_qstring(text)) / sx_;
}

double PainterCanvas::text_height() const { return metrics_.height() / sy_; }

const QPen& PainterCanvas::pen(Rgb colour) const {
    const PenKey key{colour, line_width_, line_style_};
    // The pen is rebuilt only when the colour, line width or style differs from the last pen made.
    if (key == pen_key_) return pen_;
    pen_key_ = key;
    pen_ = QPen(to_qcolor(colour));
    pen_.setWidthF(line_width_ * dpr_);
    // Square caps extend each end of a line by half the pen width.
    pen_.setCapStyle(Qt::SquareCap);
    switch (line_style_) {
        case LineStyle::solid: pen_.setStyle(Qt::SolidLine); break;
        case LineStyle::dashed: pen_.setStyle(Qt::DashLine); break;
        case LineStyle::dotted: pen_.setStyle(Qt::DotLine); break;
    }
    return pen_;
}

void PainterCanvas::line(double x1, double y1, double x2, double y2, Rgb colour) {
    // A skipped line still moves the current point to its end, as a drawn one does.
    if (outside_clip(QRectF(to_device(x1, y1), to_device(x2, y2)))) {
        move_to(x2, y2);
        return;
    }
    QPainter& p = painter();
    p.setPen(pen(colour));
    p.drawLine(to_device(x1, y1), to_device(x2, y2));
    move_to(x2, y2);
}

// text_x settles any owed text advance, so the line starts just right of the printed text.
void PainterCanvas::line_to(double x, double y, Rgb colour) { line(text_x(), cur_y_, x, y, colour); }

QRectF PainterCanvas::device_box(double x1, double y1, double x2, double y2, bool filled) const {
    const QRectF r = QRectF(to_device(x1, y1), to_device(x2, y2)).normalized();
    // Both corners are inside the box, so a filled box covers the pixel of its far corner too.
    return filled ? QRectF(r.topLeft(), r.size() + QSizeF(1, 1)) : r;
}

void PainterCanvas::box(double x1, double y1, double x2, double y2, Rgb colour, bool filled) {
    // The clip test uses the same box that is drawn, including the extra pixel of a filled box.
    if (outside_clip(device_box(x1, y1, x2, y2, filled))) {
        move_to(x2, y2);
        return;
    }
    QPainter& p = painter();
    if (filled) {
        // A filled box is painted without the pen, so line width and style do not apply to it.
        p.fillRect(device_box(x1, y1, x2, y2, true), to_qcolor(colour));
    } else {
        p.setPen(pen(colour));
        p.drawRect(device_box(x1, y1, x2, y2, false));
    }
    move_to(x2, y2);
}

QRectF PainterCanvas::device_point(double x, double y) const {
    const QPointF d = to_device(x, y);
    const double w = line_width_ * dpr_;
    // Example: width 3 at dpr 1 gives a 3 by 3 square starting one pixel up and left of the point,
    // centred on it.
    return {d.x() - (w - 1) / 2, d.y() - (w - 1) / 2, w, w};
}

void PainterCanvas::point(double x, double y, Rgb colour) {
    if (outside_clip(device_point(x, y))) {
        move_to(x, y);
        return;
    }
    painter().fillRect(device_point(x, y), to_qcolor(colour));
    move_to(x, y);
}

QRectF PainterCanvas::device_circle(double cx, double cy, double radius) const {
    // The radius is measured in horizontal units, so a circle stays round on any aspect ratio.
    const double r = radius * sx_;
    const QPointF c = to_device(cx, cy);
    return {c.x() - r, c.y() - r, 2 * r, 2 * r};
}

void PainterCanvas::circle(double cx, double cy, double radius, Rgb colour) {
    if (outside_clip(device_circle(cx, cy, radius))) {
        move_to(cx, cy);
        return;
    }
    // No brush is ever set, so the circle stays hollow.
    QPainter& p = painter(true);
    // painter(true) has just turned antialiasing on; the next call that asks for no smoothing
    // turns it off again.
    p.setPen(pen(colour));
    p.drawEllipse(device_circle(cx, cy, radius));
    move_to(cx, cy);
}

}  // namespace climora
