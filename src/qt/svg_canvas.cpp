#include "qt/svg_canvas.h"

#include <charconv>
#include <cmath>

namespace climora {
namespace {

bool is_control(char16_t c) { return c < 0x20 || c == 0x7F; }

// XML has no place for control characters, even as references: each becomes U+FFFD. The text comes
// from Qt's own decoding, so what was not UTF-8 is U+FFFD already and the result is valid UTF-8.
std::string xml_text(QString text) {
    for (QChar& c : text)
        if (is_control(c.unicode())) c = QChar(QChar::ReplacementCharacter);
    const QByteArray utf8 = text.toUtf8();
    std::string out;
    out.reserve(static_cast<std::size_t>(utf8.size()));
    for (const char c : utf8) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            default: out += c;
        }
    }
    return out;
}

std::string colour_text(Rgb c) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string out = "#000000";
    const int parts[] = {c.r, c.g, c.b};
    for (int i = 0; i < 3; ++i) {
        out[static_cast<std::size_t>(1 + 2 * i)] = digits[(parts[i] >> 4) & 15];
        out[static_cast<std::size_t>(2 + 2 * i)] = digits[parts[i] & 15];
    }
    return out;
}

// A number of pixels as the document writes it: two decimals at most, none that are zero; a hundredth
// of a pixel is far below what any screen shows.
void append_number(std::string& out, double value) {
    char buffer[32];
    char* end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 2).ptr;
    while (end[-1] == '0') --end;
    if (end[-1] == '.') --end;
    const std::string_view text(buffer, static_cast<std::size_t>(end - buffer));
    out += text == "-0" ? std::string_view("0") : text;
}

}  // namespace

SvgCanvas::SvgCanvas(QSize size_px, double dpi, const std::string& title)
    : PainterCanvas(QSizeF(size_px), 1.0, dpi),
      size_px_(size_px),
      title_(xml_text(QString::fromUtf8(title.data(), static_cast<qsizetype>(title.size())))) {
    body_.reserve(32 * 1024);
}

std::string SvgCanvas::document() {
    end_runs();
    if (clip_open_) body_ += "</g>\n", clip_open_ = false;
    const std::string width = std::to_string(size_px_.width()), height = std::to_string(size_px_.height());
    // At the usual desktop resolution a pixel of the picture is a CSS pixel. Lines are square-capped and
    // bevel-joined, and spaces in texts are kept, as the painter draws them.
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" +
                      width + "\" height=\"" + height + "\" viewBox=\"0 0 " + width + " " + height +
                      "\" fill=\"none\" stroke-linecap=\"square\" stroke-linejoin=\"bevel\" xml:space=\"preserve\">\n<title>" +
                      title_ + "</title>\n<desc>Drawn by Climora</desc>\n";
    out.reserve(out.size() + body_.size() + 8);
    out += body_;
    out += "</svg>\n";
    return out;
}

void SvgCanvas::number(double value) { append_number(body_, value); }

void SvgCanvas::point_pair(QPointF p) {
    append_number(path_, p.x());
    path_ += ' ';
    append_number(path_, p.y());
}

void SvgCanvas::end_text_group() {
    if (text_group_.empty()) return;
    body_ += "</g>\n";
    text_group_.clear();
}

void SvgCanvas::flush_lines() {
    if (path_.empty()) return;
    body_ += "<path d=\"";
    body_ += path_;
    body_ += '"';
    body_ += path_stroke_;
    body_ += "/>\n";
    path_.clear();
}

std::string SvgCanvas::stroke_attributes(Rgb colour) const {
    const QPen& p = pen(colour);
    std::string out = " stroke=\"" + colour_text(colour) + "\"";
    const double width = p.widthF();
    if (width != 1) out += " stroke-width=\"", append_number(out, width), out += '"';
    // The painter's dash patterns, in lengths of the line's width.
    const double unit = std::max(width, 1.0);
    const int dash = p.style() == Qt::DashLine ? 4 : p.style() == Qt::DotLine ? 1 : 0;
    if (dash > 0) {
        out += " stroke-dasharray=\"", append_number(out, dash * unit), out += ',';
        append_number(out, 2 * unit), out += '"';
    }
    return out;
}

void SvgCanvas::filled_rect(const QRectF& r, Rgb colour) {
    body_ += "<rect x=\"", number(r.x()), body_ += "\" y=\"", number(r.y()), body_ += "\" width=\"", number(r.width());
    body_ += "\" height=\"", number(r.height()), body_ += "\" fill=\"" + colour_text(colour) + "\"/>\n";
}

void SvgCanvas::clear() {
    end_runs();
    if (!clip_open_) body_.clear();
    filled_rect(QRectF(0, 0, size_px_.width(), size_px_.height()), background());
    set_text_pos(0, 0);
}

void SvgCanvas::paint_text(const QString& text) {
    flush_lines();
    const QFont& font = qfont();
    std::string group = " font-family=\"" + xml_text(font.family()) + "\" font-size=\"" +
                        std::to_string(font.pixelSize()) + "\" font-weight=\"" + (font.bold() ? "700" : "400") +
                        "\" fill=\"" + colour_text(text_colour()) + "\"";
    if (group != text_group_) {
        end_text_group();
        body_ += "<g" + group + ">\n";
        text_group_ = std::move(group);
    }
    const QPointF at = text_baseline();
    body_ += "<text x=\"", number(at.x()), body_ += "\" y=\"", number(at.y());
    body_ += "\">" + xml_text(text) + "</text>\n";
}

void SvgCanvas::line(double x1, double y1, double x2, double y2, Rgb colour) {
    set_text_pos(x2, y2);
    if (!may_change(x1, y1, x2, y2)) return;
    const QPointF from = to_device(x1, y1), to = to_device(x2, y2);
    std::string stroke = stroke_attributes(colour);
    if (!path_.empty() && stroke != path_stroke_) flush_lines();
    if (path_.empty()) end_text_group(), path_stroke_ = std::move(stroke);
    if (path_.empty() || from != path_end_) path_ += path_.empty() ? "M" : " M", point_pair(from);
    // After a move, further pairs of a path's data are lines.
    path_ += ' ';
    point_pair(to);
    path_end_ = to;
}

void SvgCanvas::line_to(double x, double y, Rgb colour) { line(text_x(), text_y(), x, y, colour); }

void SvgCanvas::box(double x1, double y1, double x2, double y2, Rgb colour, bool filled) {
    set_text_pos(x2, y2);
    if (!may_change(x1, y1, x2, y2)) return;
    end_runs();
    const QRectF r = device_box(x1, y1, x2, y2, filled);
    if (filled) return filled_rect(r, colour);
    body_ += "<rect x=\"", number(r.x()), body_ += "\" y=\"", number(r.y()), body_ += "\" width=\"", number(r.width());
    body_ += "\" height=\"", number(r.height()), body_ += '"';
    body_ += stroke_attributes(colour) + "/>\n";
}

void SvgCanvas::point(double x, double y, Rgb colour) {
    set_text_pos(x, y);
    if (!may_change(x, y, x, y)) return;
    end_runs();
    filled_rect(device_point(x, y), colour);
}

void SvgCanvas::circle(double cx, double cy, double radius, Rgb colour) {
    set_text_pos(cx, cy);
    if (!may_change(cx - radius, cy - radius, cx + radius, cy + radius)) return;
    end_runs();
    const QRectF r = device_circle(cx, cy, radius);
    body_ += "<circle cx=\"", number(r.center().x()), body_ += "\" cy=\"", number(r.center().y());
    body_ += "\" r=\"", number(r.width() / 2), body_ += '"';
    body_ += stroke_attributes(colour) + "/>\n";
}

void SvgCanvas::clip_to(double x1, double y1, double x2, double y2) {
    clip_off();
    PainterCanvas::clip_to(x1, y1, x2, y2);
    // The device pixels the image canvas clips to: the box widened to whole pixels.
    const QRectF r = QRectF(to_device(x1, y1), to_device(x2, y2)).normalized();
    const double left = std::floor(r.left()), top = std::floor(r.top());
    const std::string id = "clip" + std::to_string(++clip_count_);
    body_ += "<clipPath id=\"" + id + "\"><rect x=\"", number(left), body_ += "\" y=\"", number(top);
    body_ += "\" width=\"", number(std::ceil(r.right()) - left + 1), body_ += "\" height=\"";
    number(std::ceil(r.bottom()) - top + 1);
    body_ += "\"/></clipPath>\n<g clip-path=\"url(#" + id + ")\">\n";
    clip_open_ = true;
}

void SvgCanvas::clip_off() {
    end_runs();
    PainterCanvas::clip_off();
    if (clip_open_) body_ += "</g>\n", clip_open_ = false;
}

}  // namespace climora
