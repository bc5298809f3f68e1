#include "qt/png_file.h"

#include <zlib.h>

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace climora {
namespace {

constexpr std::string_view signature = "\x89PNG\r\n\x1a\n";
constexpr unsigned char filter_up = 2;

void put_u32(std::string& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((value >> shift) & 0xFF);
}

// A chunk: its length, its type and data, and the CRC of type and data.
void put_chunk(std::string& out, std::string_view type, std::string_view data) {
    put_u32(out, static_cast<std::uint32_t>(data.size()));
    const std::size_t start = out.size();
    out += type;
    out += data;
    const auto* bytes = reinterpret_cast<const Bytef*>(out.data() + start);
    put_u32(out, static_cast<std::uint32_t>(crc32(0, bytes, static_cast<uInt>(out.size() - start))));
}

// Deflates what it is given, a row at a time, into the compressed stream; no copy of the whole picture is
// ever made, in either form.
class RowDeflater {
public:
    RowDeflater() { ok_ = deflateInit(&stream_, Z_BEST_SPEED) == Z_OK; }
    ~RowDeflater() { deflateEnd(&stream_); }
    RowDeflater(const RowDeflater&) = delete;
    RowDeflater& operator=(const RowDeflater&) = delete;

    void add(const std::vector<unsigned char>& row) { run(row.data(), row.size(), Z_NO_FLUSH); }
    // The whole stream; empty when zlib failed.
    std::string finish() {
        run(nullptr, 0, Z_FINISH);
        return ok_ ? std::move(out_) : std::string();
    }

private:
    void run(const unsigned char* data, std::size_t size, int flush) {
        stream_.next_in = const_cast<Bytef*>(data);
        stream_.avail_in = static_cast<uInt>(size);
        std::array<char, 1 << 16> buffer;
        int status = Z_OK;
        while (ok_ && (stream_.avail_in > 0 || (flush == Z_FINISH && status != Z_STREAM_END))) {
            stream_.next_out = reinterpret_cast<Bytef*>(buffer.data());
            stream_.avail_out = static_cast<uInt>(buffer.size());
            status = deflate(&stream_, flush);
            ok_ = status == Z_OK || status == Z_STREAM_END || status == Z_BUF_ERROR;
            out_.append(buffer.data(), buffer.size() - stream_.avail_out);
        }
    }

    z_stream stream_{};
    bool ok_ = false;
    std::string out_;
};

// The area as deflated PNG scanlines: each row a filter byte, then R, G, B per pixel as differences from
// the row above.
std::string deflated_rows(const QImage& image, QRect area) {
    const auto width = static_cast<std::size_t>(area.width());
    std::vector<unsigned char> above(3 * width, 0), here(3 * width), row(1 + 3 * width);
    row[0] = filter_up;
    RowDeflater deflater;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const auto* pixels = reinterpret_cast<const QRgb*>(image.constScanLine(y)) + area.left();
        for (std::size_t x = 0; x < width; ++x) {
            here[3 * x] = static_cast<unsigned char>(qRed(pixels[x]));
            here[3 * x + 1] = static_cast<unsigned char>(qGreen(pixels[x]));
            here[3 * x + 2] = static_cast<unsigned char>(qBlue(pixels[x]));
        }
        for (std::size_t i = 0; i < here.size(); ++i) row[1 + i] = static_cast<unsigned char>(here[i] - above[i]);
        deflater.add(row);
        above.swap(here);
    }
    return deflater.finish();
}

}  // namespace

std::string png_file(const QImage& image, QRect area) {
    if (image.format() != QImage::Format_RGB32 || area.isEmpty() || !image.rect().contains(area)) return {};
    const std::string pixels = deflated_rows(image, area);
    if (pixels.empty()) return {};
    std::string header;
    put_u32(header, static_cast<std::uint32_t>(area.width()));
    put_u32(header, static_cast<std::uint32_t>(area.height()));
    header += std::string{8, 2, 0, 0, 0};  // 8 bits a channel, RGB, deflate, adaptive filtering, no interlace
    std::string out(signature);
    put_chunk(out, "IHDR", header);
    put_chunk(out, "IDAT", pixels);
    put_chunk(out, "IEND", {});
    return out;
}

}  // namespace climora
