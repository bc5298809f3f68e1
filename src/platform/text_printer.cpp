#include "platform/text_printer.h"

#include <cmath>

namespace climora {

void TextPrinter::print(std::string_view text) {
    current_.append(text);
    column_ += static_cast<int>(text.size());
    page_has_text_ = true;
}

void TextPrinter::end_line() {
    text_ += current_;
    text_ += '\n';
    current_.clear();
    column_ = 0;
    ++line_;
    page_has_text_ = true;
}

void TextPrinter::set_pos(double x, double y) {
    // Text output can only move forward to a column of the current line or to a later line.
    const int target_line = static_cast<int>(std::lround(y / line_height));
    while (line_ < target_line) end_line();
    const int target_column = static_cast<int>(std::lround(x / char_width));
    if (target_column > column_) print(std::string(static_cast<std::size_t>(target_column - column_), ' '));
}

double TextPrinter::text_width(std::string_view text) const {
    return static_cast<double>(text.size()) * char_width;
}

void TextPrinter::new_page() {
    if (!current_.empty()) end_line();
    text_ += "\f\n";
    line_ = 0;
    column_ = 0;
    page_has_text_ = false;
}

void TextPrinter::end_doc() {
    if (!current_.empty()) end_line();
    // No blank page at the end: a page break right before the end is taken back.
    if (!page_has_text_ && text_.size() >= 2 && text_.compare(text_.size() - 2, 2, "\f\n") == 0)
        text_.resize(text_.size() - 2);
}

}  // namespace climora
