#pragma once
// The deflate stream of a picture's PNG scanlines, made by an encoder that knows what plots look like:
// every row takes the "up" filter, so an area that repeats the row above becomes zeros, and a row that
// continues its last pixel's difference (a flat area, a horizontal line) is one repeat of the three bytes
// before it. Such runs are found a pixel (or two) at a time and written as matches, the other bytes as
// literals, all in one block with Huffman codes made for it. No filtered row is ever stored, and the
// checksum of a run is reckoned at once rather than byte by byte. zlib's general search for matches cost
// several times as much for a file hardly smaller.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace climora {

// Rows of pixels as 0xAARRGGBB words (the alpha is ignored): the first pixel of the first row, and how
// many words on from one row to the next.
struct PixelRows {
    const std::uint32_t* first = nullptr;
    std::ptrdiff_t stride = 0;
    int width = 0;
    const std::uint32_t* row(int y) const { return first + stride * y; }
};

// A run of rows deflated on its own: raw deflate data (no zlib header or checksum), the Adler-32 checksum
// of the scanlines that went in, and their length in bytes.
struct DeflatedRows {
    std::string bytes;
    std::uint32_t checksum = 1;
    std::size_t length = 0;
};

// Rows first_row to last_row of the pixels as PNG scanlines: a filter byte, then R, G, B per pixel as
// differences from the row above; from zeros for row 0, so a picture's first row is taken as it is.
// A last piece ends the stream; any other ends on a byte boundary with the stream left open (as zlib's
// sync flush does), so the next piece's data may follow it. A piece never refers to bytes before its own.
DeflatedRows deflate_scanlines(const PixelRows& pixels, int first_row, int last_row, bool last);

// The lengths of the Huffman codes of symbols that occur this often (0: not at all), none longer than
// max_length, making a complete code. At least two symbols must occur.
std::vector<std::uint8_t> huffman_code_lengths(const std::vector<std::uint32_t>& counts, int max_length);

}  // namespace climora
