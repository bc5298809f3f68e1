#pragma once
#include <string>
#include <string_view>

namespace climora {

// Heads every printed page: the product name in capitals and the maker's credit line.
inline constexpr std::string_view print_banner = "CLIMORA, a free weather log from Orvanta Software";

// The banner after indent spaces.
std::string banner_line(int indent);

// The banner line of a numbered page: the banner after indent spaces, four spaces, "Page", one more
// space below page 10, then the page as a number text, so the number ends three characters after
// "Page" up to page 99.
std::string page_banner_line(int indent, int page);

}  // namespace climora
