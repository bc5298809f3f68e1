#pragma once
#include <string_view>

namespace climora {

// Heads every printed page: the product name in capitals and the maker's credit line.
inline constexpr std::string_view print_banner = "CLIMORA, a free weather log from Orvanta Software";

}  // namespace climora
