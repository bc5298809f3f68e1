#pragma once
#include <string>
#include <string_view>

namespace climora {

// Texts are held as UTF-8. Year files written by older programs use an 8-bit character set: a text
// that is not valid UTF-8 is taken as the Windows Western set (Latin-1 with printable characters at
// 0x80-0x9F) and converted.
std::string to_utf8(std::string_view bytes);
bool is_valid_utf8(std::string_view bytes);

}  // namespace climora
