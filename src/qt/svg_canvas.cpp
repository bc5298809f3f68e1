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

// A number of pixels as the document writes it, from its hundredths: two decimals at most, none that are
// zero; a hundredth of a pixel is far below what any screen shows.
void append_hundredths(std::string& out, long long hundredths) {
    if (hundredths < 0) out += '-';
    const unsigned long long magnitude = hundredths < 0 ? 0ull - static_cast<unsigned long long>(hundredths)
                                                        : static_cast<unsigned long long>(hundredths);
    char buffer[24];
    out.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, magnitude / 100).ptr);
    if (const unsigned fraction = static_cast<unsigned>(magnitude % 100); fraction != 0) {
        out += '.';
        out += static_cast<char>('0' + fraction / 10);
        if (fraction % 10 != 0) out += static_cast<char>('0' + fraction % 10);
    }
}

long long hundredths_of(double value) { return std::llround(value * 100); }

void append_number(std::string& out, double value) { append_hundredths(out, hundredths_of(value)); }

}  // namespace

SvgCanvas::SvgCanvas(QSize size_px, double dpi, const std::string& title)
    : PainterCanvas(QSizeF(size_px), 1.0, dpi), size_px_(size_px) {
    const std::string width = std::to_string(size_px.width()), height = std::to_string(size_px.height());
    // At the usual desktop resolution a pixel of the picture is a CSS pixel. Lines are square-capped and
    // bevel-joined, and spaces in texts are kept, as the painter draws them. The document is written in
    // place, the head first, and handed over whole at the end.
    body_ = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" +
            width + "\" height=\"" + height + "\" viewBox=\"0 0 " + width + " " + height +
            "\" fill=\"none\" stroke-linecap=\"square\" stroke-linejoin=\"bevel\" xml:space=\"preserve\">\n<title>" +
            xml_text(QString::fromUtf8(title.data(), static_cast<qsizetype>(title.size()))) +
            "</title>\n<desc>Drawn by Climora</desc>\n";
    head_size_ = body_.size();
    body_.reserve(32 * 1024);
}

std::string SvgCanvas::document() {
    end_runs();
    if (clip_open_) body_ += "</g>\n", clip_open_ = false;
    body_ += "</svg>\n";
    return std::move(body_);
}

void SvgCanvas::attribute(const char* name, double value) {
    body_ += ' ';
    body_ += name;
    body_ += "=\"";
    append_number(body_, value);
    body_ += '"';
}

void SvgCanvas::rect_element(const QRectF& r) {
    body_ += "<rect";
    attribute("x", r.x()), attribute("y", r.y()), attribute("width", r.width()), attribute("height", r.height());
}

void SvgCanvas::path_step(char command, PathPoint to) {
    // Each step is relative to the point before it, counted in whole hundredths so that the steps add up
    // to the very points drawn: a curve's steps are a few pixels, and half the size of its positions.
    const long long dx = to.x - path_at_.x, dy = to.y - path_at_.y;
    if (command) path_ += command;
    else if (dx >= 0) path_ += ' ';
    append_hundredths(path_, dx);
    if (dy >= 0) path_ += ' ';
    append_hundredths(path_, dy);
    path_at_ = to;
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
    rect_element(r);
    body_ += " fill=\"" + colour_text(colour) + "\"/>\n";
}

void SvgCanvas::clear() {
    end_runs();
    if (!clip_open_) body_.resize(head_size_);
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
    body_ += "<text";
    attribute("x", at.x()), attribute("y", at.y());
    body_ += ">" + xml_text(text) + "</text>\n";
}

void SvgCanvas::line(double x1, double y1, double x2, double y2, Rgb colour) {
    set_text_pos(x2, y2);
    if (!may_change(x1, y1, x2, y2)) return;
    const QPointF device_from = to_device(x1, y1), device_to = to_device(x2, y2);
    const PathPoint from{hundredths_of(device_from.x()), hundredths_of(device_from.y())};
    const PathPoint to{hundredths_of(device_to.x()), hundredths_of(device_to.y())};
    std::string stroke = stroke_attributes(colour);
    if (!path_.empty() && stroke != path_stroke_) flush_lines();
    if (path_.empty()) {
        end_text_group();
        path_stroke_ = std::move(stroke);
        // A path's first move is from the origin: its steps are relative, and so is its start.
        path_at_ = {0, 0};
        path_step('m', from);
    } else if (from != path_at_) {
        path_step('m', from);
    }
    // After a move, further pairs of a path's data are lines.
    path_step(0, to);
}

void SvgCanvas::line_to(double x, double y, Rgb colour) { line(text_x(), text_y(), x, y, colour); }

void SvgCanvas::box(double x1, double y1, double x2, double y2, Rgb colour, bool filled) {
    set_text_pos(x2, y2);
    if (!may_change(x1, y1, x2, y2)) return;
    end_runs();
    const QRectF r = device_box(x1, y1, x2, y2, filled);
    if (filled) return filled_rect(r, colour);
    rect_element(r);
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
    body_ += "<circle";
    attribute("cx", r.center().x()), attribute("cy", r.center().y()), attribute("r", r.width() / 2);
    body_ += stroke_attributes(colour) + "/>\n";
}

void SvgCanvas::clip_to(double x1, double y1, double x2, double y2) {
    clip_off();
    PainterCanvas::clip_to(x1, y1, x2, y2);
    // The device pixels the image canvas clips to: the box widened to whole pixels.
    const QRectF r = QRectF(to_device(x1, y1), to_device(x2, y2)).normalized();
    const double left = std::floor(r.left()), top = std::floor(r.top());
    const std::string id = "clip" + std::to_string(++clip_count_);
    body_ += "<clipPath id=\"" + id + "\">";
    rect_element(QRectF(left, top, std::ceil(r.right()) - left + 1, std::ceil(r.bottom()) - top + 1));
    body_ += "/></clipPath>\n<g clip-path=\"url(#" + id + ")\">\n";
    clip_open_ = true;
}

void SvgCanvas::clip_off() {
    end_runs();
    PainterCanvas::clip_off();
    if (clip_open_) body_ += "</g>\n", clip_open_ = false;
}

}  // namespace climora
