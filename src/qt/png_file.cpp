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

// The rows as PNG scanlines: each a filter byte, then R, G, B per pixel as differences from the row above.
std::vector<unsigned char> up_filtered_rows(const QImage& image, QRect area) {
    const auto width = static_cast<std::size_t>(area.width());
    std::vector<unsigned char> rows(static_cast<std::size_t>(area.height()) * (1 + 3 * width));
    std::vector<unsigned char> above(3 * width, 0), here(3 * width);
    unsigned char* out = rows.data();
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const auto* pixels = reinterpret_cast<const QRgb*>(image.constScanLine(y)) + area.left();
        for (std::size_t x = 0; x < width; ++x) {
            here[3 * x] = static_cast<unsigned char>(qRed(pixels[x]));
            here[3 * x + 1] = static_cast<unsigned char>(qGreen(pixels[x]));
            here[3 * x + 2] = static_cast<unsigned char>(qBlue(pixels[x]));
        }
        *out++ = filter_up;
        for (std::size_t i = 0; i < here.size(); ++i) *out++ = static_cast<unsigned char>(here[i] - above[i]);
        above.swap(here);
    }
    return rows;
}

std::string deflated(const std::vector<unsigned char>& data) {
    z_stream stream{};
    if (deflateInit(&stream, Z_BEST_SPEED) != Z_OK) return {};
    std::string out(deflateBound(&stream, static_cast<uLong>(data.size())), '\0');
    stream.next_in = const_cast<Bytef*>(data.data());
    stream.avail_in = static_cast<uInt>(data.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    const bool done = deflate(&stream, Z_FINISH) == Z_STREAM_END;
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return done ? out : std::string();
}

}  // namespace

std::string png_file(const QImage& image, QRect area) {
    if (image.format() != QImage::Format_RGB32 || area.isEmpty() || !image.rect().contains(area)) return {};
    const std::string pixels = deflated(up_filtered_rows(image, area));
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
