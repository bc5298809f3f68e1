#pragma once
// Station files as the archive publishes them, compressed with gzip (.dly.gz, .csv.gz), unpacked on the
// way in: the reader sees the text, a piece at a time, and nothing is unpacked to disk or held whole.
#include <string>
#include <string_view>

#include "exchange/text_pieces.h"

namespace climora {

// Whether a text starts as gzip data does (its two magic bytes).
bool is_gzip(std::string_view start);

// What the unpacking of a file is told: its path for the reasons, and the most of its unpacked text that
// is read, in MiB, with what to make of more (as a file over its size limit is told).
struct UnpackLimit {
    std::string path;
    int limit_mib = 0;
    std::string if_too_large;
};

// The text of `packed`, unpacked on the way when it is gzip data, and handed over as it is otherwise.
// Streams one after another (as gzip writes files given to it together) are one text. The unpacked text
// is held to the limit as a file's size is, so a small file that unpacks to gigabytes costs no more than
// a file at the limit: past it the reading fails with "PATH: the file unpacks to more than N MiB, ...".
// Damaged data, and data that ends before its stream does (a download cut short), fail with the reason.
TextPieces unpacked_pieces(TextPieces packed, UnpackLimit limit);

}  // namespace climora
