#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace climora {

// Texts are held as UTF-8. Year files written by older programs use an 8-bit character set: a text
// that is not valid UTF-8 is taken as the Windows Western set (Latin-1 with printable characters at
// 0x80-0x9F) and converted.
std::string to_utf8(std::string_view bytes);
bool is_valid_utf8(std::string_view bytes);

// Cutting a UTF-8 text always stops at a whole character, so a cut text never ends in half of one.

// Removes the last character (all its bytes) of a text; an empty text stays empty.
void drop_last_character(std::string& text);

// The first count characters of a text (the whole text when it has fewer).
std::string first_characters(std::string_view text, std::size_t count);

// The text cut at the last character that leaves it narrower than room, as measured by width (a
// callable taking a std::string_view), so a text fits a cell of a screen in whatever font it is drawn.
template <typename Width>
std::string cut_to_width(std::string text, double room, const Width& width) {
    while (!text.empty() && width(std::string_view(text)) >= room) drop_last_character(text);
    return text;
}

}  // namespace climora
