#pragma once
// A text handed over in pieces of a few bytes, as a file read a piece at a time hands it over: the readers
// must give what they give of the whole text, wherever a piece ends.
#include <string>

#include "exchange/text_pieces.h"

namespace climora::test {

inline TextPieces in_pieces(std::string text, std::size_t size) {
    return [text = std::move(text), size](const std::function<bool(std::string_view)>& take) {
        for (std::size_t at = 0; at < text.size(); at += size)
            if (!take(std::string_view(text).substr(at, size))) break;
        return Status(Done{});
    };
}

}  // namespace climora::test
