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
    if (bytes_.isEmpty()) painter();  // an empty picture is still a whole document
    finish_painting();
    return replaced_title(bytes_.toStdString(), title_);
}

void SvgCanvas::print_text(std::string_view text) {
    if (std::none_of(text.begin(), text.end(), is_control)) return PainterCanvas::print_text(text);
    PainterCanvas::print_text(without_controls(text));
}

void SvgCanvas::clear() {
    painter().fillRect(QRect(QPoint(0, 0), size_px_), to_qcolor(background()));
    move_to(0, 0);
}

}  // namespace climora
