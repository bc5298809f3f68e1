/*
 * Escapes text for HTML in one byte pass over its UTF-8 form; the markup characters become
 * references.
 */
#include "report/html_text.h"

#include "data/text_encoding.h"

namespace climora {

std::string html_escaped(std::string_view text) {
    const std::string utf8 = to_utf8(text);
    std::string out;
    out.reserve(utf8.size() + utf8.size() / 8);
    for (const char c : utf8) {
        const auto byte = static_cast<unsigned char>(c);
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            case '\'': out += "&#39;"; break;
            default:
                // Bytes of multi-byte UTF-8 sequences are 0x80 or above, so only single-byte
                // controls match; each becomes U+FFFD's three bytes.
                if ((byte < 0x20 && c != '\t' && c != '\n' && c != '\r') || byte == 0x7F) out += "\xEF\xBF\xBD";
                else out += c;
        }
    }
    return out;
}

}  // namespace climora
