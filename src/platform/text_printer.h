#pragma once
// A printer that writes plain text: one line per printed line and a line holding only a form feed
// between pages. It serves the command line's text output and the tests, which read printouts to the
// character. Drawing calls draw nothing: text output has no graphics.
#include <string>

#include "platform/printer.h"

namespace climora {

class TextPrinter final : public Printer {
public:
    void print(std::string_view text) override;
    void end_line() override;
    double x() const override { return column_ * char_width; }
    double y() const override { return line_ * line_height; }
    void set_pos(double x, double y) override;
    double page_width() const override { return 80 * char_width; }
    double page_height() const override { return 66 * line_height; }
    double text_width(std::string_view text) const override;

    void set_pen(int, LineStyle) override {}
    void line(double, double, double, double) override {}
    void box(double, double, double, double, bool) override {}
    void circle(double, double, double) override {}
    void point(double, double) override {}

    void new_page() override;
    void end_doc() override;
    bool ok() const override { return true; }

    // Everything printed so far; the document's text once end_doc has run.
    const std::string& text() const { return text_; }

    // Courier New 12 points: 7.2 points (144 twips) a character, lines of 13.6 points (272 twips).
    static constexpr double char_width = 144;
    static constexpr double line_height = 272;

private:
    std::string text_;
    std::string current_;
    int column_ = 0;
    int line_ = 0;
    bool page_has_text_ = false;
};

}  // namespace climora
