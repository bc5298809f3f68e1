#pragma once
// Text from a year file (notes, values, file names) made safe to stand in an HTML page: it shows as
// typed and can never open a tag, an entity or an attribute of its own.
#include <string>
#include <string_view>

namespace climora {

// The text as HTML character data, fit for element content and for a double-quoted attribute value:
// & < > " ' become references; a text that is not UTF-8 is taken as the Windows Western set, as the year
// file's reader takes it; control characters that HTML forbids (all below 0x20 except tab, line feed and
// carriage return, and DEL) become U+FFFD, so they cannot hide in the page.
std::string html_escaped(std::string_view text);

}  // namespace climora
