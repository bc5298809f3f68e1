#include "files/scanline_deflater.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <numeric>
#include <queue>
#include <utility>

namespace climora {
namespace {

constexpr std::uint8_t filter_up = 2;
constexpr std::uint32_t adler_base = 65521;
constexpr int end_of_block = 256;
constexpr int max_match = 258;
// Every match repeats the pixel before: its three bytes.
constexpr int match_distance_code = 2;  // the code of distance 3
constexpr int max_code_length = 15;
constexpr int max_code_length_code_length = 7;

// The match lengths 3 to 258 as deflate's 29 length codes (257 + index): the first length of each, and
// how many extra bits tell the rest.
constexpr std::array<int, 29> length_base{3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                          31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::array<int, 29> length_extra{0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                           2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};

// The index of each match length's code, looked up rather than searched for every match.
const std::array<std::uint8_t, max_match + 1>& length_index() {
    static const std::array<std::uint8_t, max_match + 1> table = [] {
        std::array<std::uint8_t, max_match + 1> t{};
        for (int length = 3, i = 0; length <= max_match; ++length) {
            while (i + 1 < static_cast<int>(length_base.size()) && length_base[static_cast<std::size_t>(i + 1)] <= length) ++i;
            t[static_cast<std::size_t>(length)] = static_cast<std::uint8_t>(i);
        }
        return t;
    }();
    return table;
}

// The order in which the lengths of the code-length code are sent.
constexpr std::array<int, 19> code_length_order{16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15};

// A token of the stream: a literal byte (0-255), or 256 + the length of a match three bytes back.
using Token = std::uint16_t;

// Writes bits from the least significant on, as deflate packs them.
class BitWriter {
public:
    explicit BitWriter(std::string& out) : out_(out) {}
    void put(std::uint32_t bits, int count) {
        pending_ |= static_cast<std::uint64_t>(bits) << filled_;
        filled_ += count;
        if (filled_ >= 32) {
            char bytes[4];
            for (int i = 0; i < 4; ++i) bytes[i] = static_cast<char>((pending_ >> (8 * i)) & 0xFF);
            out_.append(bytes, 4);
            pending_ >>= 32;
            filled_ -= 32;
        }
    }
    // Pads with zero bits to the next byte boundary and writes what is pending.
    void align() {
        for (; filled_ > 0; filled_ -= 8, pending_ >>= 8) out_ += static_cast<char>(pending_ & 0xFF);
        filled_ = 0;
        pending_ = 0;
    }

private:
    std::string& out_;
    std::uint64_t pending_ = 0;
    int filled_ = 0;
};

// The canonical Huffman codes of these lengths, bit-reversed for writing from the least significant bit.
std::vector<std::uint16_t> canonical_codes(const std::vector<std::uint8_t>& lengths) {
    std::array<int, max_code_length + 2> count{};
    for (const std::uint8_t length : lengths) ++count[length];
    count[0] = 0;
    std::array<std::uint32_t, max_code_length + 2> next{};
    for (int length = 1, code = 0; length <= max_code_length; ++length) {
        code = (code + count[static_cast<std::size_t>(length - 1)]) << 1;
        next[static_cast<std::size_t>(length)] = static_cast<std::uint32_t>(code);
    }
    std::vector<std::uint16_t> codes(lengths.size(), 0);
    for (std::size_t symbol = 0; symbol < lengths.size(); ++symbol) {
        const int length = lengths[symbol];
        if (length == 0) continue;
        std::uint32_t code = next[static_cast<std::size_t>(length)]++, reversed = 0;
        for (int i = 0; i < length; ++i, code >>= 1) reversed = (reversed << 1) | (code & 1);
        codes[symbol] = static_cast<std::uint16_t>(reversed);
    }
    return codes;
}

// A Huffman code ready to write: each symbol's code and length.
struct Code {
    std::vector<std::uint8_t> lengths;
    std::vector<std::uint16_t> codes;

    Code(const std::vector<std::uint32_t>& counts, int max_length)
        : lengths(huffman_code_lengths(counts, max_length)), codes(canonical_codes(lengths)) {}
    void put(BitWriter& out, std::size_t symbol) const { out.put(codes[symbol], lengths[symbol]); }
};

// Gives a code of at least two symbols: a code of one is incomplete, which zlib refuses for some codes.
void use_two_symbols(std::vector<std::uint32_t>& counts) {
    std::size_t used = 0;
    for (const std::uint32_t c : counts) used += c > 0;
    for (std::size_t symbol = 0; used < 2 && symbol < counts.size(); ++symbol)
        if (counts[symbol] == 0) counts[symbol] = 1, ++used;
}

// The running Adler-32 of the scanlines, which zlib's stream ends with. The bytes of a run are summed
// at once from the run's length, not one by one.
class Checksum {
public:
    void add(std::uint32_t byte) {
        s1_ += byte;
        s2_ += s1_;
    }
    // Keeps the sums small enough for the next pixel's bytes or run.
    void reduce() {
        s1_ %= adler_base;
        s2_ %= adler_base;
    }
    // The three bytes p0, p1, p2 repeated `times` times.
    void add_repeated(std::uint32_t p0, std::uint32_t p1, std::uint32_t p2, std::uint64_t times) {
        const std::uint64_t k = times % adler_base;
        const std::uint64_t pairs = (times * (times - 1) / 2) % adler_base;  // times is a row's width at most
        const std::uint64_t sum = p0 + p1 + p2, weighted = 3 * p0 + 2 * p1 + p2;
        s2_ = (s2_ + 3 * k % adler_base * s1_ + k * weighted + 3 * sum * pairs) % adler_base;
        s1_ = (s1_ + k * sum) % adler_base;
    }
    std::uint32_t value() const { return static_cast<std::uint32_t>((s2_ % adler_base) << 16 | (s1_ % adler_base)); }

private:
    std::uint64_t s1_ = 1, s2_ = 0;
};

// Turns rows of pixels into tokens, counting each symbol as it goes and summing the scanlines.
class Tokenizer {
public:
    // rows: how many rows will be added, so the tokens are mostly allocated once.
    explicit Tokenizer(int rows) : literal_counts_(286, 0) {
        tokens_.reserve(static_cast<std::size_t>(rows) * 128);
        literal_counts_[end_of_block] = 1;  // every block ends with one
    }

    void add_row(const std::uint32_t* row, const std::uint32_t* above, int width) {
        literal(filter_up);
        std::uint32_t previous = no_difference;
        for (int x = 0; x < width;) {
            const std::uint32_t d = difference(row, above, x);
            if (d != previous) {
                literal(d >> 16 & 0xFF), literal(d >> 8 & 0xFF), literal(d & 0xFF);
                checksum_.reduce();
                previous = d;
                ++x;
                continue;
            }
            const int run = run_length(row, above, width, x, d);
            repeat(d, run);
            x += run;
        }
        length_ += 1 + 3 * static_cast<std::size_t>(width);
    }

    const std::vector<Token>& tokens() const { return tokens_; }
    const std::vector<std::uint32_t>& literal_counts() const { return literal_counts_; }
    std::uint32_t match_count() const { return matches_; }
    std::uint32_t checksum() const { return checksum_.value(); }
    std::size_t length() const { return length_; }

private:
    // Not any pixel's difference, whose top byte is zero.
    static constexpr std::uint32_t no_difference = 0xFFFFFFFF;

    // A pixel's R, G, B less the pixel's above, byte by byte, as 0x00RRGGBB.
    static std::uint32_t difference(const std::uint32_t* row, const std::uint32_t* above, int x) {
        const std::uint32_t p = row[x], a = above ? above[x] : 0;
        return (((p >> 16) - (a >> 16)) << 16 & 0xFF0000) | (((p >> 8) - (a >> 8)) << 8 & 0xFF00) | ((p - a) & 0xFF);
    }

    // How many pixels from x on have the difference d. A run of pixels the same as above (most of a
    // plot) is compared two pixels at a time.
    static int run_length(const std::uint32_t* row, const std::uint32_t* above, int width, int x, std::uint32_t d) {
        int end = x;
        if (d == 0 && above) {
            constexpr std::uint64_t colour_bits = 0x00FFFFFF00FFFFFFULL;
            for (; end + 2 <= width; end += 2) {
                std::uint64_t here, there;
                std::memcpy(&here, row + end, sizeof here);
                std::memcpy(&there, above + end, sizeof there);
                if ((here ^ there) & colour_bits) break;
            }
        }
        while (end < width && difference(row, above, end) == d) ++end;
        return end - x;
    }

    void literal(std::uint32_t byte) {
        tokens_.push_back(static_cast<Token>(byte));
        ++literal_counts_[byte];
        checksum_.add(byte);
    }

    // `pixels` more pixels with the difference d, as matches of the pixel before.
    void repeat(std::uint32_t d, int pixels) {
        checksum_.add_repeated(d >> 16 & 0xFF, d >> 8 & 0xFF, d & 0xFF, static_cast<std::uint64_t>(pixels));
        // Both the run and the longest match are whole pixels, so no match is ever shorter than three.
        for (int bytes = 3 * pixels; bytes > 0;) {
            const int length = std::min(bytes, max_match);
            tokens_.push_back(static_cast<Token>(256 + length));
            ++literal_counts_[static_cast<std::size_t>(257 + length_index()[static_cast<std::size_t>(length)])];
            ++matches_;
            bytes -= length;
        }
    }

    std::vector<Token> tokens_;
    std::vector<std::uint32_t> literal_counts_;
    std::uint32_t matches_ = 0;
    Checksum checksum_;
    std::size_t length_ = 0;
};

// The lengths of the literal/length and distance codes, as the code-length symbols that send them: runs
// of zeros as symbols 17 and 18 with their repeat counts, other lengths as themselves.
struct LengthSymbol {
    std::uint8_t symbol;
    std::uint8_t repeat;
};

std::vector<LengthSymbol> length_symbols(const std::vector<std::uint8_t>& lengths) {
    std::vector<LengthSymbol> out;
    for (std::size_t i = 0; i < lengths.size();) {
        std::size_t zeros = 0;
        while (i + zeros < lengths.size() && lengths[i + zeros] == 0 && zeros < 138) ++zeros;
        if (zeros >= 11) out.push_back({18, static_cast<std::uint8_t>(zeros - 11)}), i += zeros;
        else if (zeros >= 3) out.push_back({17, static_cast<std::uint8_t>(zeros - 3)}), i += zeros;
        else out.push_back({lengths[i], 0}), ++i;
    }
    return out;
}

// The header of a block with these codes: the code lengths, themselves in a Huffman code.
void put_block_header(BitWriter& out, bool last, const Code& literals, std::size_t literal_codes, const Code& distances,
                      std::size_t distance_codes) {
    std::vector<std::uint8_t> all(literals.lengths.begin(), literals.lengths.begin() + static_cast<std::ptrdiff_t>(literal_codes));
    all.insert(all.end(), distances.lengths.begin(), distances.lengths.begin() + static_cast<std::ptrdiff_t>(distance_codes));
    const std::vector<LengthSymbol> symbols = length_symbols(all);
    std::vector<std::uint32_t> counts(19, 0);
    for (const LengthSymbol& s : symbols) ++counts[s.symbol];
    use_two_symbols(counts);
    const Code lengths_code(counts, max_code_length_code_length);
    std::size_t sent = code_length_order.size();
    while (sent > 4 && lengths_code.lengths[static_cast<std::size_t>(code_length_order[sent - 1])] == 0) --sent;

    out.put(last ? 1 : 0, 1);
    out.put(2, 2);  // compressed with dynamic Huffman codes
    out.put(static_cast<std::uint32_t>(literal_codes - 257), 5);
    out.put(static_cast<std::uint32_t>(distance_codes - 1), 5);
    out.put(static_cast<std::uint32_t>(sent - 4), 4);
    for (std::size_t i = 0; i < sent; ++i) out.put(lengths_code.lengths[static_cast<std::size_t>(code_length_order[i])], 3);
    for (const LengthSymbol& s : symbols) {
        lengths_code.put(out, s.symbol);
        if (s.symbol == 17) out.put(s.repeat, 3);
        else if (s.symbol == 18) out.put(s.repeat, 7);
    }
}

// The tokens as one block of their own codes; a piece that is not the last ends with an empty stored
// block, which leaves the stream on a byte boundary.
std::string encoded_block(const Tokenizer& tokens, bool last) {
    const std::vector<std::uint32_t>& literal_counts = tokens.literal_counts();
    const Code literals(literal_counts, max_code_length);
    // Only distance 3 occurs; a second code keeps the distance code complete.
    std::vector<std::uint32_t> distance_counts{1, 0, std::max<std::uint32_t>(tokens.match_count(), 1)};
    const Code distances(distance_counts, max_code_length);
    std::size_t literal_codes = literal_counts.size();
    while (literal_codes > 257 && literals.lengths[literal_codes - 1] == 0) --literal_codes;

    std::string bytes;
    bytes.reserve(tokens.tokens().size() + 1024);  // about a byte a token at most, for a plot
    BitWriter out(bytes);
    put_block_header(out, last, literals, literal_codes, distances, distance_counts.size());
    const auto& index = length_index();
    for (const Token token : tokens.tokens()) {
        if (token < 256) {
            literals.put(out, token);
            continue;
        }
        const int length = token - 256;
        const std::size_t i = index[static_cast<std::size_t>(length)];
        literals.put(out, 257 + i);
        if (length_extra[i] > 0) out.put(static_cast<std::uint32_t>(length - length_base[i]), length_extra[i]);
        distances.put(out, match_distance_code);
    }
    literals.put(out, end_of_block);
    if (!last) {
        out.put(0, 3);  // a stored block, not the last
        out.align();
        bytes += std::string("\x00\x00\xFF\xFF", 4);
    } else {
        out.align();
    }
    return bytes;
}

}  // namespace

std::vector<std::uint8_t> huffman_code_lengths(const std::vector<std::uint32_t>& counts, int max_length) {
    // Huffman's tree: the two lightest nodes joined until one is left; a leaf's depth is its length.
    const std::size_t n = counts.size();
    std::vector<std::size_t> parent(2 * n, 0);
    using Node = std::pair<std::uint64_t, std::size_t>;  // weight, node
    std::priority_queue<Node, std::vector<Node>, std::greater<>> lightest;
    for (std::size_t symbol = 0; symbol < n; ++symbol)
        if (counts[symbol] > 0) lightest.push({counts[symbol], symbol});
    std::vector<std::uint8_t> lengths(n, 0);
    if (lightest.size() < 2) return lengths;
    std::size_t next = n;
    while (lightest.size() > 1) {
        const Node a = lightest.top();
        lightest.pop();
        const Node b = lightest.top();
        lightest.pop();
        parent[a.second] = parent[b.second] = next;
        lightest.push({a.first + b.first, next++});
    }
    const std::size_t root = next - 1;
    std::vector<int> depth(2 * n, 0);
    for (std::size_t node = root; node-- > n;) depth[node] = depth[parent[node]] + 1;

    // Lengths over the limit are cut to it and the code made whole again by lengthening shorter codes
    // (the count of codes of each length kept a complete code); the shortest go to the commonest symbols.
    std::vector<int> count_of_length(static_cast<std::size_t>(std::max(max_length, 1)) + 1, 0);
    std::vector<std::size_t> used;
    for (std::size_t symbol = 0; symbol < n; ++symbol) {
        if (counts[symbol] == 0) continue;
        used.push_back(symbol);
        ++count_of_length[static_cast<std::size_t>(std::min(depth[parent[symbol]] + 1, max_length))];
    }
    std::uint64_t kraft = 0;
    for (int length = 1; length <= max_length; ++length)
        kraft += static_cast<std::uint64_t>(count_of_length[static_cast<std::size_t>(length)]) << (max_length - length);
    for (; kraft > (std::uint64_t{1} << max_length); --kraft) {
        --count_of_length[static_cast<std::size_t>(max_length)];
        for (int length = max_length - 1; length > 0; --length) {
            if (count_of_length[static_cast<std::size_t>(length)] == 0) continue;
            --count_of_length[static_cast<std::size_t>(length)];
            count_of_length[static_cast<std::size_t>(length + 1)] += 2;
            break;
        }
    }
    std::stable_sort(used.begin(), used.end(), [&](std::size_t a, std::size_t b) { return counts[a] > counts[b]; });
    std::size_t at = 0;
    for (int length = 1; length <= max_length; ++length)
        for (int i = 0; i < count_of_length[static_cast<std::size_t>(length)]; ++i)
            lengths[used[at++]] = static_cast<std::uint8_t>(length);
    return lengths;
}

DeflatedRows deflate_scanlines(const PixelRows& pixels, int first_row, int last_row, bool last) {
    Tokenizer tokens(last_row - first_row + 1);
    for (int y = first_row; y <= last_row; ++y)
        tokens.add_row(pixels.row(y), y > 0 ? pixels.row(y - 1) : nullptr, pixels.width);
    DeflatedRows out;
    out.checksum = tokens.checksum();
    out.length = tokens.length();
    out.bytes = encoded_block(tokens, last);
    return out;
}

}  // namespace climora
