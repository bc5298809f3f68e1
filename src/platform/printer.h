#pragma once
// What the printouts need of a printer. Positions are in twips (1/1440 inch) from the top-left of the
// printable area. All text is Courier New 12 points, so printed columns are fixed-width; the printouts
// that are text (the log, the table) are built as lines by plain functions and sent with print_lines.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/canvas.h"

namespace climora {

class Printer {
public:
    virtual ~Printer() = default;

    // Prints a text at the print position without ending the line.
    virtual void print(std::string_view text) = 0;
    // Ends the line: the position moves to the left margin, one text line lower.
    virtual void end_line() = 0;
    virtual double x() const = 0;
    virtual double y() const = 0;
    virtual void set_pos(double x, double y) = 0;
    virtual double page_width() const = 0;
    virtual double page_height() const = 0;
    virtual double text_width(std::string_view text) const = 0;

    virtual void set_pen(int width, LineStyle style) = 0;
    virtual void line(double x1, double y1, double x2, double y2) = 0;
    virtual void box(double x1, double y1, double x2, double y2, bool filled) = 0;
    virtual void circle(double cx, double cy, double radius) = 0;
    // Sets a single point in the pen's width.
    virtual void point(double x, double y) = 0;

    virtual void new_page() = 0;
    // Sends the document. Ending right after a new page adds no blank page.
    virtual void end_doc() = 0;
    // False once output could not be written (an unwritable PDF or text file, a failed printer).
    virtual bool ok() const = 0;
};

// The line that stands for a page break in a list of printed lines.
inline constexpr std::string_view page_break = "\f";

// Sends printed lines: each line is printed and ended; a page_break line starts a new page.
void print_lines(Printer& printer, const std::vector<std::string>& lines);

// A whole printout over the printer seam, drawn or printed onto any printer; whoever runs it ends the
// document. Text printouts are one such routine (print_lines over their lines), drawn ones another.
using PrintRoutine = std::function<void(Printer&)>;

// The routine that sends these lines with print_lines.
PrintRoutine lines_printout(std::vector<std::string> lines);

}  // namespace climora
