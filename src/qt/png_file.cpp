#include "qt/png_file.h"

#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <system_error>
#include <thread>
#include <vector>

#include "files/scanline_deflater.h"

namespace climora {
namespace {

constexpr std::string_view signature = "\x89PNG\r\n\x1a\n";

void put_u32(std::string& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((value >> shift) & 0xFF);
}

// A chunk is its length, its type and data, and the CRC of type and data. Its data is written in place,
// after begin_chunk, and end_chunk fills in the length and adds the CRC.
std::size_t begin_chunk(std::string& out, std::string_view type) {
    const std::size_t start = out.size();
    put_u32(out, 0);
    out += type;
    return start;
}

void end_chunk(std::string& out, std::size_t start) {
    const std::size_t length = out.size() - start - 8;
    for (int i = 0; i < 4; ++i) out[start + static_cast<std::size_t>(i)] = static_cast<char>((length >> (24 - 8 * i)) & 0xFF);
    const auto* typed_data = reinterpret_cast<const Bytef*>(out.data() + start + 4);
    put_u32(out, static_cast<std::uint32_t>(crc32(0, typed_data, static_cast<uInt>(length + 4))));
}

// Rows first_row to last_row of the area (counted from its top) as deflated PNG scanlines.
DeflatedRows deflated_rows(const QImage& image, QRect area, int first_row, int last_row, bool last) {
    const PixelRows pixels{reinterpret_cast<const std::uint32_t*>(image.constScanLine(area.top())) + area.left(),
                           image.bytesPerLine() / static_cast<qsizetype>(sizeof(std::uint32_t)), area.width()};
    return deflate_scanlines(pixels, first_row, last_row, last);
}

// How many pieces the rows are deflated in, side by side when the picture is large enough: one a
// processor, at most four, and each of at least a quarter of a million pixels (about half a millisecond
// of work), below which starting a thread costs more than it saves.
int automatic_piece_count(QSize size) {
    constexpr qint64 least_pixels_a_piece = 1 << 18;
    constexpr int most_pieces = 4;
    const int processors = static_cast<int>(std::max(1U, std::thread::hardware_concurrency()));
    const qint64 pieces = qint64{size.width()} * size.height() / least_pixels_a_piece;
    return static_cast<int>(std::clamp<qint64>(std::min<qint64>(processors, pieces), 1, most_pieces));
}

// The area's scanlines deflated in pieces, a thread a piece.
std::vector<DeflatedRows> deflated_pieces(const QImage& image, QRect area, int asked_pieces) {
    const int rows = area.height();
    const int pieces = std::min(asked_pieces > 0 ? asked_pieces : automatic_piece_count(area.size()), rows);
    std::vector<DeflatedRows> deflated(static_cast<std::size_t>(pieces));
    const auto deflate_piece = [&](int i) {
        const int first = rows * i / pieces, last = rows * (i + 1) / pieces - 1;
        deflated[static_cast<std::size_t>(i)] = deflated_rows(image, area, first, last, i == pieces - 1);
    };
    std::vector<std::thread> helpers;
    for (int i = 1; i < pieces; ++i) {
        try {
            helpers.emplace_back(deflate_piece, i);
        } catch (const std::system_error&) {
            deflate_piece(i);  // no thread to be had: the piece is deflated here, in turn
        }
    }
    deflate_piece(0);
    for (std::thread& helper : helpers) helper.join();
    return deflated;
}

// The IDAT chunk: one zlib stream of the pieces joined, after its header, and the checksum of all the
// scanlines, combined from the pieces' own.
void put_image_data(std::string& out, const std::vector<DeflatedRows>& pieces) {
    const std::size_t chunk = begin_chunk(out, "IDAT");
    out += "\x78\x01";  // deflate, 32 KiB window (the pieces look three bytes back at most), fastest level
    uLong checksum = adler32(0, nullptr, 0);
    for (const DeflatedRows& piece : pieces) {
        out += piece.bytes;
        checksum = adler32_combine(checksum, piece.checksum, static_cast<z_off_t>(piece.length));
    }
    put_u32(out, static_cast<std::uint32_t>(checksum));
    end_chunk(out, chunk);
}

}  // namespace

Result<std::string> png_file(const QImage& image, QRect area, int pieces) {
    if (image.format() != QImage::Format_RGB32) return Failure{"the picture to encode is not an RGB32 image"};
    if (area.isEmpty() || !image.rect().contains(area))
        return Failure{"the area to encode is empty or not inside the picture"};
    const std::vector<DeflatedRows> deflated = deflated_pieces(image, area, pieces);
    std::size_t deflated_bytes = 0;
    for (const DeflatedRows& piece : deflated) deflated_bytes += piece.bytes.size();

    std::string out;
    out.reserve(signature.size() + 25 + 18 + deflated_bytes + 12);  // IHDR, IDAT's framing, IEND
    out += signature;
    const std::size_t header = begin_chunk(out, "IHDR");
    put_u32(out, static_cast<std::uint32_t>(area.width()));
    put_u32(out, static_cast<std::uint32_t>(area.height()));
    out += std::string{8, 2, 0, 0, 0};  // 8 bits a channel, RGB, deflate, adaptive filtering, no interlace
    end_chunk(out, header);
    put_image_data(out, deflated);
    end_chunk(out, begin_chunk(out, "IEND"));
    return out;
}

}  // namespace climora
