// The encoder of PNG scanlines: what zlib inflates is the up-filtered rows, byte for byte, with their
// checksum, for pixels made to defeat each of its shortcuts, whole or in pieces; and the Huffman codes it
// builds are complete, within their limit, and shortest for the commonest symbols.
#include "files/scanline_deflater.h"

#include <zlib.h>

#include <functional>
#include <gtest/gtest.h>
#include <random>

namespace climora {
namespace {

struct Picture {
    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels;
    PixelRows rows() const { return {pixels.data(), width, width}; }
};

Picture picture(int width, int height, const std::function<std::uint32_t(int x, int y)>& pixel) {
    Picture p{width, height, {}};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) p.pixels.push_back(pixel(x, y));
    return p;
}

// The scanlines made the plain way: the filter byte, then each channel less the one above.
std::string expected_scanlines(const Picture& p, int first_row, int last_row) {
    std::string out;
    for (int y = first_row; y <= last_row; ++y) {
        out += '\x02';
        for (int x = 0; x < p.width; ++x) {
            const std::uint32_t here = p.pixels[static_cast<std::size_t>(y * p.width + x)];
            const std::uint32_t above = y > 0 ? p.pixels[static_cast<std::size_t>((y - 1) * p.width + x)] : 0;
            for (const int shift : {16, 8, 0}) out += static_cast<char>(((here >> shift) - (above >> shift)) & 0xFF);
        }
    }
    return out;
}

// zlib's reading of a raw deflate stream; "(broken)" when zlib finds it so or it does not end.
std::string inflated(const std::string& raw) {
    z_stream z{};
    if (inflateInit2(&z, -15) != Z_OK) return "(broken)";
    std::string out;
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(raw.data()));
    z.avail_in = static_cast<uInt>(raw.size());
    int status = Z_OK;
    while (status == Z_OK) {
        char buffer[65536];
        z.next_out = reinterpret_cast<Bytef*>(buffer);
        z.avail_out = sizeof buffer;
        status = inflate(&z, Z_NO_FLUSH);
        out.append(buffer, sizeof buffer - z.avail_out);
    }
    inflateEnd(&z);
    return status == Z_STREAM_END && z.avail_in == 0 ? out : "(broken)";
}

TEST(ScanlineDeflater, InflatesToTheFilteredRowsWholeOrInPieces) {
    std::mt19937 random(20121231);
    const std::vector<std::uint32_t> noise = [&] {
        std::vector<std::uint32_t> v(97 * 61);
        for (std::uint32_t& pixel : v) pixel = random();
        return v;
    }();
    struct Case {
        const char* rule;
        Picture picture;
    };
    const Case cases[] = {
        // Every byte a literal, every byte value used.
        {"noise", picture(97, 61, [&](int x, int y) { return noise[static_cast<std::size_t>(y * 97 + x)]; })},
        // Whole rows the same as above, and a first row that is one run with no row above it.
        {"one colour", picture(300, 20, [](int, int) { return 0xFFFFFFE0U; })},
        // Runs of 85 to 88 pixels and beyond, about the longest match (86 pixels).
        {"runs about the longest match", picture(700, 9, [](int x, int y) { return x % (85 + y) == 0 ? 0xFF0000FFU : 0xFFFFFFFFU; })},
        // Each row a new colour: runs of one difference that is not zero.
        {"stripes", picture(130, 40, [](int, int y) { return 0xFF000000U | static_cast<std::uint32_t>(y * 0x050A0F); })},
        // A colour the same as above under another alpha is still no difference.
        {"alpha that varies", picture(64, 30, [&](int x, int) { return static_cast<std::uint32_t>(random()) << 24 | (x < 40 ? 0x123456U : 0x654321U); })},
        {"one pixel", picture(1, 1, [](int, int) { return 0xFF808080U; })},
        {"one column", picture(1, 50, [](int, int y) { return y < 25 ? 0xFF000000U : 0xFFFFFFFFU; })},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        const Picture& p = c.picture;
        const std::string expected = expected_scanlines(p, 0, p.height - 1);
        const DeflatedRows whole = deflate_scanlines(p.rows(), 0, p.height - 1, true);
        EXPECT_EQ(inflated(whole.bytes), expected);
        EXPECT_EQ(whole.checksum, adler32(1, reinterpret_cast<const Bytef*>(expected.data()), static_cast<uInt>(expected.size())));
        EXPECT_EQ(whole.length, expected.size());
        if (p.height < 2) continue;
        // Two pieces joined: the first left open, the second looking at the row above it.
        const int split = p.height / 2;
        const DeflatedRows top = deflate_scanlines(p.rows(), 0, split - 1, false);
        const DeflatedRows bottom = deflate_scanlines(p.rows(), split, p.height - 1, true);
        EXPECT_EQ(inflated(top.bytes + bottom.bytes), expected);
        EXPECT_EQ(adler32_combine(top.checksum, bottom.checksum, static_cast<z_off_t>(bottom.length)), whole.checksum);
    }
}

TEST(ScanlineDeflater, HuffmanCodesAreCompleteWithinTheirLimitAndShortestForTheCommonest) {
    std::vector<std::uint32_t> fibonacci{1, 1};
    while (fibonacci.size() < 30) fibonacci.push_back(fibonacci[fibonacci.size() - 1] + fibonacci[fibonacci.size() - 2]);
    std::vector<std::uint32_t> sparse(286, 0);
    for (std::size_t i = 0; i < fibonacci.size(); ++i) sparse[i * 9] = fibonacci[i];
    struct Case {
        const char* rule;
        std::vector<std::uint32_t> counts;
        int limit;
    };
    const Case cases[] = {
        {"two symbols", {0, 5, 0, 1}, 7},
        {"all alike", std::vector<std::uint32_t>(286, 3), 15},
        // Huffman's own code for these is 29 bits deep: the limit must cut it.
        {"fibonacci, spread out", sparse, 15},
        {"fibonacci under a short limit", std::vector<std::uint32_t>(fibonacci.begin(), fibonacci.begin() + 19), 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        const std::vector<std::uint8_t> lengths = huffman_code_lengths(c.counts, c.limit);
        ASSERT_EQ(lengths.size(), c.counts.size());
        std::uint64_t kraft = 0;
        for (std::size_t s = 0; s < lengths.size(); ++s) {
            EXPECT_EQ(lengths[s] == 0, c.counts[s] == 0) << s;
            EXPECT_LE(lengths[s], c.limit) << s;
            if (lengths[s] > 0) kraft += std::uint64_t{1} << (c.limit - lengths[s]);
            for (std::size_t t = 0; t < lengths.size(); ++t) {
                if (c.counts[s] > c.counts[t] && c.counts[t] > 0) {
                    EXPECT_LE(lengths[s], lengths[t]) << s << " against " << t;
                }
            }
        }
        EXPECT_EQ(kraft, std::uint64_t{1} << c.limit);
    }
}

}  // namespace
}  // namespace climora
