#pragma once
// What the Help menu says: where the help page should be when it cannot be read, and the maker's web site
// with the words shown when the browser could not be reached.
#include <string>

namespace climora {

inline constexpr const char* maker_web_address = "https://www.orvanta.example/";

// The message shown when the help page cannot be read, naming where it should be.
std::string missing_help_text(const std::string& page);
// The message shown when the browser could not be reached, ending with the address to try by hand.
std::string online_error_text(const std::string& address);

}  // namespace climora
