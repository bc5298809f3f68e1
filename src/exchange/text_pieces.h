#pragma once
// A text handed over a piece at a time, as a station's file is read: its whole record may run to hundreds
// of megabytes, and passes through a small buffer instead of being held whole.
#include <functional>
#include <string_view>

#include "data/result.h"

namespace climora {

// Calling it hands the text from its start to `take` a piece at a time, in order (a line may run on from
// one piece into the next), until its end or until take returns false; it may be called again, and then
// starts again from the start (FileInPieces::read does this). Its own failure is the reading's (the file
// could not be read), never a fault of the text, which is the reader's to say.
using TextPieces = std::function<Status(const std::function<bool(std::string_view)>& take)>;

// A text held whole, handed over as one piece.
inline TextPieces one_piece(std::string_view text) {
    return [text](const std::function<bool(std::string_view)>& take) {
        take(text);
        return Status(Done{});
    };
}

}  // namespace climora
