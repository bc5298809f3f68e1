/*
 * Sends text lines to a printer, each a printed and ended line unless it is page_break, and wraps
 * a list of lines as a printout routine.
 */
#include "platform/printer.h"

#include <utility>

namespace climora {

void print_lines(Printer& printer, const std::vector<std::string>& lines) {
    for (const std::string& line : lines) {
        if (line == page_break) {
            printer.new_page();
        } else {
            printer.print(line);
            printer.end_line();
        }
    }
}

PrintRoutine lines_printout(std::vector<std::string> lines) {
    return [lines = std::move(lines)](Printer& printer) { print_lines(printer, lines); };
}

}  // namespace climora
