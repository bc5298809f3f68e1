#include "qt/png_file.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>
#include <system_error>
#include <thread>
#include <vector>

namespace climora {
namespace {

constexpr std::string_view signature = "\x89PNG\r\n\x1a\n";
constexpr unsigned char filter_up = 2;

// A run of rows deflated on its own: its bytes, and the checksum and length of what went in.
struct DeflatedPiece {
    std::string bytes;
    uLong checksum = 0;
    std::size_t length = 0;
    bool ok = false;
};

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

// Deflates what it is given, a row at a time, into a raw deflate stream (no zlib header or checksum: the
// pieces of a picture are deflated apart and joined). No copy of the whole picture is ever made.
class RowDeflater {
public:
    // expected_input: about how many bytes will be added, so the output is allocated once; plots shrink
    // about thirty times, and what is reserved beyond what is written is never touched.
    explicit RowDeflater(std::size_t expected_input) {
        ok_ = deflateInit2(&stream_, Z_BEST_SPEED, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) == Z_OK;
        out_.reserve(expected_input / 8 + 1024);
    }
    ~RowDeflater() { deflateEnd(&stream_); }
    RowDeflater(const RowDeflater&) = delete;
    RowDeflater& operator=(const RowDeflater&) = delete;

    void add(const std::vector<unsigned char>& row) {
        checksum_ = adler32(checksum_, row.data(), static_cast<uInt>(row.size()));
        length_ += row.size();
        run(row.data(), row.size(), Z_NO_FLUSH);
    }
    // The deflated piece. A last piece ends the stream; any other ends on a byte boundary with the stream
    // left open (a sync flush), so the next piece's blocks may follow it.
    DeflatedPiece finish(bool last) {
        run(nullptr, 0, last ? Z_FINISH : Z_SYNC_FLUSH);
        if (!ok_) return {};
        return {std::move(out_), checksum_, length_, true};
    }

private:
    void run(const unsigned char* data, std::size_t size, int flush) {
        stream_.next_in = const_cast<Bytef*>(data);
        stream_.avail_in = static_cast<uInt>(size);
        std::array<char, 1 << 14> buffer;
        bool flushing = flush != Z_NO_FLUSH;
        while (ok_ && (stream_.avail_in > 0 || flushing)) {
            stream_.next_out = reinterpret_cast<Bytef*>(buffer.data());
            stream_.avail_out = static_cast<uInt>(buffer.size());
            const int status = deflate(&stream_, flush);
            ok_ = status == Z_OK || status == Z_STREAM_END || status == Z_BUF_ERROR;
            out_.append(buffer.data(), buffer.size() - stream_.avail_out);
            // A flush is complete when it left room in the buffer (or, finishing, ended the stream).
            if (flush == Z_FINISH) flushing = status != Z_STREAM_END;
            else if (flushing) flushing = stream_.avail_out == 0;
        }
    }

    z_stream stream_{};
    bool ok_ = false;
    std::string out_;
    uLong checksum_ = adler32(0, nullptr, 0);
    std::size_t length_ = 0;
};

// Rows first_row to last_row of the area as deflated PNG scanlines: each row a filter byte, then R, G, B
// per pixel as differences from the row above (the area's first row from zeros).
DeflatedPiece deflated_rows(const QImage& image, QRect area, int first_row, int last_row, bool last) {
    const auto width = static_cast<std::size_t>(area.width());
    std::vector<unsigned char> above(3 * width, 0), here(3 * width), row(1 + 3 * width);
    const auto rgb = [&](int y, std::vector<unsigned char>& bytes) {
        const auto* pixels = reinterpret_cast<const QRgb*>(image.constScanLine(y)) + area.left();
        for (std::size_t x = 0; x < width; ++x) {
            bytes[3 * x] = static_cast<unsigned char>(qRed(pixels[x]));
            bytes[3 * x + 1] = static_cast<unsigned char>(qGreen(pixels[x]));
            bytes[3 * x + 2] = static_cast<unsigned char>(qBlue(pixels[x]));
        }
    };
    if (first_row > area.top()) rgb(first_row - 1, above);
    row[0] = filter_up;
    RowDeflater deflater(static_cast<std::size_t>(last_row - first_row + 1) * row.size());
    for (int y = first_row; y <= last_row; ++y) {
        rgb(y, here);
        for (std::size_t i = 0; i < here.size(); ++i) row[1 + i] = static_cast<unsigned char>(here[i] - above[i]);
        deflater.add(row);
        above.swap(here);
    }
    return deflater.finish(last);
}

// How many pieces the rows are deflated in, side by side when the picture is large enough: one a
// processor, at most four, and each of at least 64 rows, below which a thread costs more than it saves.
int automatic_piece_count(int rows) {
    constexpr int least_rows_a_piece = 64;
    constexpr int most_pieces = 4;
    const int processors = static_cast<int>(std::max(1U, std::thread::hardware_concurrency()));
    return std::clamp(std::min(processors, rows / least_rows_a_piece), 1, most_pieces);
}

// The area's scanlines deflated in pieces, a thread a piece; empty when zlib failed on any.
std::vector<DeflatedPiece> deflated_pieces(const QImage& image, QRect area, int asked_pieces) {
    const int rows = area.height();
    const int pieces = asked_pieces > 0 ? std::min(asked_pieces, rows) : automatic_piece_count(rows);
    std::vector<DeflatedPiece> deflated(static_cast<std::size_t>(pieces));
    const auto deflate_piece = [&](int i) {
        const int first = area.top() + rows * i / pieces, last = area.top() + rows * (i + 1) / pieces - 1;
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
    if (!std::all_of(deflated.begin(), deflated.end(), [](const DeflatedPiece& p) { return p.ok; })) return {};
    return deflated;
}

// The IDAT chunk: one zlib stream of the pieces joined, after its header, and the checksum of all the
// scanlines, combined from the pieces' own.
void put_image_data(std::string& out, const std::vector<DeflatedPiece>& pieces) {
    const std::size_t chunk = begin_chunk(out, "IDAT");
    out += "\x78\x01";  // deflate, 32 KiB window, fastest level
    uLong checksum = adler32(0, nullptr, 0);
    for (const DeflatedPiece& piece : pieces) {
        out += piece.bytes;
        checksum = adler32_combine(checksum, piece.checksum, static_cast<z_off_t>(piece.length));
    }
    put_u32(out, static_cast<std::uint32_t>(checksum));
    end_chunk(out, chunk);
}

}  // namespace

std::string png_file(const QImage& image, QRect area, int pieces) {
    if (image.format() != QImage::Format_RGB32 || area.isEmpty() || !image.rect().contains(area)) return {};
    const std::vector<DeflatedPiece> deflated = deflated_pieces(image, area, pieces);
    if (deflated.empty()) return {};
    std::size_t deflated_bytes = 0;
    for (const DeflatedPiece& piece : deflated) deflated_bytes += piece.bytes.size();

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
