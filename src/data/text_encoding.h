#pragma once
#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace climora {

// Texts are held as UTF-8. Year files written by older programs use an 8-bit character set: a text
// that is not valid UTF-8 is taken as the Windows Western set (Latin-1 with printable characters at
// 0x80-0x9F) and converted, so what comes back is always valid UTF-8.
std::string to_utf8(std::string_view bytes);
// Valid as strict readers take it: no overlong form, no surrogate (U+D800-DFFF), nothing past U+10FFFF.
bool is_valid_utf8(std::string_view bytes);

// The character sets a year file's texts are written in: UTF-8, or the older programs' 8-bit set.
enum class TextEncoding { utf8, windows_western };
// 8-bit text in the Windows Western set, as UTF-8, whatever its bytes.
std::string from_windows_western(std::string_view bytes);
// A UTF-8 text in the Windows Western set, when every character of it has a place there; nothing
// otherwise.
std::optional<std::string> to_windows_western(std::string_view utf8);

// Cutting a UTF-8 text always stops at a whole character, so a cut text never ends in half of one.

// Removes the last character (all its bytes) of a text; an empty text stays empty.
void drop_last_character(std::string& text);

// The first count characters of a text (the whole text when it has fewer).
std::string first_characters(std::string_view text, std::size_t count);

// The text cut at the last character that leaves it narrower than room, as measured by width (a
// callable taking a std::string_view), so a text fits a cell of a screen in whatever font it is drawn.
// Measuring is the costly part of drawing a cell, and cutting one character at a time took a measurement
// per character. A longer text is never narrower, so the cut is searched between a length that fits and
// one that does not, guessing from the widths measured so far: characters are of much the same width,
// so a cut takes two or three measurements. A guess that leaves most of the span is followed by a
// halving, so odd widths (one very wide character) cost no more than a binary search.
template <typename Width>
std::string cut_to_width(std::string text, double room, const Width& width) {
    const double whole = text.empty() ? 0 : width(std::string_view(text));
    if (text.empty() || whole < room) return text;
    // The lengths the text can be cut to: nothing, or up to the start of any character.
    std::vector<std::size_t> cuts{0};
    for (std::size_t i = 1; i < text.size(); ++i)
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) cuts.push_back(i);
    // Indexes into cuts, with their widths; the whole text is index cuts.size().
    std::size_t fits = 0, too_wide = cuts.size();
    double fits_width = 0, too_wide_width = whole;
    bool halve = false;
    while (too_wide - fits > 1) {
        const std::size_t span = too_wide - fits;
        const double share = (room - fits_width) / std::max(too_wide_width - fits_width, 1e-9);
        const auto guess = fits + static_cast<std::size_t>(std::max(share, 0.0) * static_cast<double>(span));
        const std::size_t mid = std::clamp(halve ? fits + span / 2 : guess, fits + 1, too_wide - 1);
        const double w = width(std::string_view(text).substr(0, cuts[mid]));
        const bool narrower = w < room;
        (narrower ? fits : too_wide) = mid;
        (narrower ? fits_width : too_wide_width) = w;
        halve = !halve && (too_wide - fits) * 2 > span;
    }
    text.resize(cuts[fits]);
    return text;
}

}  // namespace climora
