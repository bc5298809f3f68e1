// Station files packed with gzip, unpacked on the way in: the text comes out whole through pieces of any
// size, and damaged, cut-short or enormous data is refused with its reason.
#include "exchange/gzip_pieces.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/gzip_text.h"
#include "tests/support/text_in_pieces.h"

namespace climora {
namespace {

const UnpackLimit one_mib{"station.dly.gz", 1, "more than a station's whole record; it is not one"};

// What the unpacked pieces put together give, or the reading's failure; `handed` is what was handed over
// before it.
Result<std::string> unpacked(const std::string& packed, std::size_t piece, const UnpackLimit& limit = one_mib,
                             std::string* handed = nullptr) {
    std::string local;
    std::string& out = handed ? *handed : local;
    const Status read = unpacked_pieces(test::in_pieces(packed, piece), limit)([&](std::string_view bytes) {
        out.append(bytes);
        return true;
    });
    if (!read) return read.failure();
    return out;
}

// A text of many lines, larger than what is unpacked at a time, and not all alike.
std::string station_text() {
    std::string text;
    for (int line = 0; line < 20000; ++line) text += "USW00024233," + std::to_string(19000101 + line) + ",TMAX,128,,,W,0700\n";
    return text;
}

TEST(GzipPieces, UnpacksThroughPiecesOfAnySizeAndPassesPlainTextAsItIs) {
    const std::string text = station_text();
    const std::string packed = test::gzip_text(text);
    ASSERT_LT(packed.size(), text.size() / 4);
    const std::string two_streams = test::gzip_text("first\n") + test::gzip_text("second\n");
    for (const std::size_t piece : {std::size_t{1}, std::size_t{2}, std::size_t{1000}, packed.size()}) {
        Result<std::string> out = unpacked(packed, piece);
        ASSERT_TRUE(out) << piece << ": " << out.reason();
        EXPECT_TRUE(*out == text) << piece;
        out = unpacked(two_streams, piece);
        ASSERT_TRUE(out) << piece << ": " << out.reason();
        EXPECT_EQ(*out, "first\nsecond\n") << piece << ": streams one after another are one text";
        for (const std::string_view plain : {"U", "USW00024233,19000101,TMAX,128,,,W,\n", ""}) {
            out = unpacked(std::string(plain), piece);
            ASSERT_TRUE(out) << piece;
            EXPECT_EQ(*out, plain) << piece;
        }
    }
}

TEST(GzipPieces, RefusesDataThatIsDamagedCutShortOrUnpacksPastTheLimit) {
    const std::string packed = test::gzip_text(station_text());
    std::string damaged = packed;
    damaged[packed.size() / 2] = static_cast<char>(damaged[packed.size() / 2] ^ 0x55);
    std::string bad_checksum = packed;
    bad_checksum[packed.size() - 6] = static_cast<char>(bad_checksum[packed.size() - 6] ^ 1);
    struct Case {
        const char* rule;
        std::string packed;
        std::string says;
    };
    const Case cases[] = {
        {"a byte changed in the middle", damaged, "station.dly.gz: the compressed data is damaged ("},
        {"a checksum that does not match", bad_checksum, "station.dly.gz: the compressed data is damaged (incorrect data check)"},
        {"cut short, as an unfinished download", packed.substr(0, packed.size() / 2),
         "station.dly.gz: the compressed file ends before its data does; it was cut short"},
        {"only the magic bytes", packed.substr(0, 2), "station.dly.gz: the compressed file ends before its data does"},
        {"something else after a stream", packed + "not gzip", "station.dly.gz: the compressed data is damaged ("},
        // A few kilobytes that unpack to 2 MiB, where 1 MiB is the most read: refused as it unpacks.
        {"a gzip bomb", test::gzip_text(std::string(2 * 1024 * 1024, '\n')),
         "station.dly.gz: the file unpacks to more than 1 MiB, more than a station's whole record; it is not one"},
    };
    for (const Case& c : cases) {
        // What comes before the fault is handed over, the same however the packed bytes are split, so a
        // reader finds the same faults in it.
        std::string before_fault[2];
        for (const std::size_t piece : {std::size_t{1}, std::size_t{4096}}) {
            const Result<std::string> out = unpacked(c.packed, piece, one_mib, &before_fault[piece == 1 ? 0 : 1]);
            ASSERT_FALSE(out) << c.rule << " in pieces of " << piece;
            EXPECT_EQ(out.reason().substr(0, c.says.size()), c.says) << c.rule << ": " << out.reason();
            EXPECT_EQ(out.failure().line, 0) << c.rule;
        }
        EXPECT_TRUE(before_fault[0] == before_fault[1]) << c.rule << ": " << before_fault[0].size() << " and "
                                                        << before_fault[1].size() << " bytes";
    }
}

TEST(GzipPieces, StopsWhenTheReaderHasSeenEnoughAndReadsAgainFromTheStart) {
    const std::string packed = test::gzip_text(station_text());
    const TextPieces pieces = unpacked_pieces(test::in_pieces(packed, 512), one_mib);
    for (int reading = 0; reading < 2; ++reading) {
        std::string first;
        const Status read = pieces([&](std::string_view bytes) {
            first.append(bytes);
            return false;
        });
        ASSERT_TRUE(read) << "a reader that stops is no failure: " << read.reason();
        EXPECT_TRUE(first.starts_with("USW00024233,19000101,TMAX")) << reading;
    }
    // A failure of the packed file's own reading is said as it is.
    const TextPieces unreadable = unpacked_pieces(
        [](const std::function<bool(std::string_view)>&) { return Status(Failure{"station.dly.gz: Input/output error", 5}); },
        one_mib);
    const Status read = unreadable([](std::string_view) { return true; });
    ASSERT_FALSE(read);
    EXPECT_EQ(read.reason(), "station.dly.gz: Input/output error");
    EXPECT_EQ(read.error_number(), 5);
}

}  // namespace
}  // namespace climora
