#include "platform/printer.h"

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

}  // namespace climora
