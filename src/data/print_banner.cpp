/*
 * Builds the lines heading printed pages: the banner after an indent, and on numbered pages the
 * banner followed by its page number.
 */
#include "data/print_banner.h"

#include "data/number_text.h"

namespace climora {

std::string banner_line(int indent) { return std::string(static_cast<std::size_t>(indent), ' ') + std::string(print_banner); }

std::string page_banner_line(int indent, int page) {
    std::string line = banner_line(indent) + "    Page";
    if (page < 10) line += ' ';
    return line + number_text(page);
}

}  // namespace climora
