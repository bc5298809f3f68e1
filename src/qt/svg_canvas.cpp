#include "qt/svg_canvas.h"

#include <algorithm>

namespace climora {
namespace {

// Stands in for the title while Qt writes the document, and is replaced by the escaped title after:
// Qt's generator writes the title as it is given, so a title holding "<" or "&" would break the document.
constexpr std::string_view title_mark = "<title>climora-svg-title</title>";

std::string replaced_title(std::string document, const QString& title) {
    const auto at = document.find(title_mark);
    if (at != std::string::npos)
        document.replace(at, title_mark.size(), "<title>" + title.toHtmlEscaped().toStdString() + "</title>");
    return document;
}

bool is_control(char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; }

// XML has no place for control characters, even as references: each becomes U+FFFD.
std::string without_controls(std::string_view text) {
    std::string clean;
    for (const char c : text) clean += is_control(c) ? std::string("\xEF\xBF\xBD") : std::string(1, c);
    return clean;
}

}  // namespace

SvgCanvas::SvgCanvas(QSize size_px, double dpi, const std::string& title)
    : PainterCanvas(QSizeF(size_px), 1.0, dpi), size_px_(size_px), title_(QString::fromStdString(without_controls(title))) {
    buffer_.open(QIODevice::WriteOnly);
    generator_.setOutputDevice(&buffer_);
    generator_.setSize(size_px);
    generator_.setViewBox(QRect(QPoint(0, 0), size_px));
    // At the picture's own resolution the document's stated size is its size in CSS pixels.
    generator_.setResolution(static_cast<int>(dpi));
    generator_.setTitle(QStringLiteral("climora-svg-title"));
    generator_.setDescription(QStringLiteral("Drawn by Climora"));
}

std::string SvgCanvas::document() {
    flush_lines();
    if (bytes_.isEmpty()) painter();  // an empty picture is still a whole document
    finish_painting();
    return replaced_title(bytes_.toStdString(), title_);
}

void SvgCanvas::print_text(std::string_view text) {
    flush_lines();
    if (std::none_of(text.begin(), text.end(), is_control)) return PainterCanvas::print_text(text);
    PainterCanvas::print_text(without_controls(text));
}

void SvgCanvas::clear() {
    flush_lines();
    painter().fillRect(QRect(QPoint(0, 0), size_px_), to_qcolor(background()));
    move_to(0, 0);
}

void SvgCanvas::flush_lines() {
    if (lines_.isEmpty()) return;
    QPainter& p = painter();
    p.strokePath(lines_, lines_pen_);
    lines_.clear();
}

void SvgCanvas::line(double x1, double y1, double x2, double y2, Rgb colour) {
    const QPen& wanted = pen(colour);
    const QPointF from = to_device(x1, y1), to = to_device(x2, y2);
    if (!lines_.isEmpty() && wanted != lines_pen_) flush_lines();
    if (lines_.isEmpty()) lines_pen_ = wanted;
    if (lines_.isEmpty() || from != lines_end_) lines_.moveTo(from);
    lines_.lineTo(to);
    lines_end_ = to;
    set_text_pos(x2, y2);
}

void SvgCanvas::line_to(double x, double y, Rgb colour) { line(text_x(), text_y(), x, y, colour); }

void SvgCanvas::box(double x1, double y1, double x2, double y2, Rgb colour, bool filled) {
    flush_lines();
    PainterCanvas::box(x1, y1, x2, y2, colour, filled);
}

void SvgCanvas::point(double x, double y, Rgb colour) {
    flush_lines();
    PainterCanvas::point(x, y, colour);
}

void SvgCanvas::circle(double cx, double cy, double radius, Rgb colour) {
    flush_lines();
    PainterCanvas::circle(cx, cy, radius, colour);
}

void SvgCanvas::clip_to(double x1, double y1, double x2, double y2) {
    flush_lines();
    PainterCanvas::clip_to(x1, y1, x2, y2);
}

void SvgCanvas::clip_off() {
    flush_lines();
    PainterCanvas::clip_off();
}

}  // namespace climora
