#include "data/text_encoding.h"

#include <array>
#include <cstdint>

namespace climora {
namespace {

// Old 8-bit texts come from Windows machines, whose character set puts printable characters (euro sign,
// curly quotes, dashes) where Latin-1 has control characters nobody types. The five bytes that set leaves
// undefined keep their Latin-1 code points.
constexpr std::array<std::uint16_t, 32> windows_80_9f{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98-9F
};

void append_code_point(std::string& out, std::uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

}  // namespace

bool is_valid_utf8(std::string_view bytes) {
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto c = static_cast<unsigned char>(bytes[i]);
        int follow = 0;
        // The range the byte after the lead byte must fall in. Narrower than 80-BF after E0, ED, F0 and
        // F4: that keeps out overlong forms (a character written in more bytes than it needs, which
        // readers that check take for an attack), the UTF-16 surrogates D800-DFFF, and code points past
        // U+10FFFF, none of which a strict reader of the file would accept.
        unsigned char low = 0x80, high = 0xBF;
        if (c < 0x80) follow = 0;
        else if (c >= 0xC2 && c <= 0xDF) follow = 1;
        else if (c >= 0xE0 && c <= 0xEF) follow = 2;
        else if (c >= 0xF0 && c <= 0xF4) follow = 3;
        else return false;
        if (c == 0xE0) low = 0xA0;
        else if (c == 0xED) high = 0x9F;
        else if (c == 0xF0) low = 0x90;
        else if (c == 0xF4) high = 0x8F;
        if (i + static_cast<std::size_t>(follow) >= bytes.size()) return false;
        for (int k = 1; k <= follow; ++k) {
            const auto next = static_cast<unsigned char>(bytes[i + static_cast<std::size_t>(k)]);
            if (k == 1 ? (next < low || next > high) : (next & 0xC0) != 0x80) return false;
        }
        i += static_cast<std::size_t>(follow) + 1;
    }
    return true;
}

std::string to_utf8(std::string_view bytes) {
    if (is_valid_utf8(bytes)) return std::string(bytes);
    return from_windows_western(bytes);
}

std::string from_windows_western(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() * 3);
    for (const char ch : bytes) {
        const auto c = static_cast<unsigned char>(ch);
        append_code_point(out, c >= 0x80 && c <= 0x9F ? windows_80_9f[c - 0x80] : c);
    }
    return out;
}

namespace {

bool is_continuation_byte(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

// The byte of a character in the Windows Western set, if it has one.
std::optional<char> windows_western_byte(std::uint32_t cp) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<char>(cp);
    for (std::size_t i = 0; i < windows_80_9f.size(); ++i)
        if (windows_80_9f[i] == cp) return static_cast<char>(0x80 + i);
    return std::nullopt;
}

}  // namespace

std::optional<std::string> to_windows_western(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        if (is_continuation_byte(utf8[i]) || i + length > utf8.size()) return std::nullopt;
        std::uint32_t cp = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t k = 1; k < length; ++k) {
            if (!is_continuation_byte(utf8[i + k])) return std::nullopt;
            cp = (cp << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        }
        const std::optional<char> byte = windows_western_byte(cp);
        if (!byte) return std::nullopt;
        out += *byte;
        i += length;
    }
    return out;
}

void drop_last_character(std::string& text) {
    while (!text.empty()) {
        const char byte = text.back();
        text.pop_back();
        if (!is_continuation_byte(byte)) break;
    }
}

std::string first_characters(std::string_view text, std::size_t count) {
    std::size_t end = 0, seen = 0;
    while (end < text.size() && seen < count) {
        ++end;
        while (end < text.size() && is_continuation_byte(text[end])) ++end;
        ++seen;
    }
    return std::string(text.substr(0, end));
}

}  // namespace climora
