#include <gtest/gtest.h>

#include "data/text_encoding.h"

namespace climora {
namespace {

// "é" and "€" take two and three bytes: a cut that counted bytes would split them.
const std::string accented = "ca\u00e9\u20ac!";

TEST(TextCut, CutsStopAtWholeCharacters) {
    std::string text = accented;
    drop_last_character(text);
    EXPECT_EQ(text, "ca\u00e9\u20ac");
    drop_last_character(text);
    EXPECT_EQ(text, "ca\u00e9");
    std::string empty;
    drop_last_character(empty);
    EXPECT_EQ(empty, "");

    EXPECT_EQ(first_characters(accented, 3), "ca\u00e9");
    EXPECT_EQ(first_characters(accented, 4), "ca\u00e9\u20ac");
    EXPECT_EQ(first_characters(accented, 40), accented);
    EXPECT_EQ(first_characters(accented, 0), "");
}

TEST(TextCut, ToAWidthLeavesTheTextNarrowerThanTheRoom) {
    // Every character one unit wide, whatever its bytes.
    const auto characters = [](std::string_view t) {
        double n = 0;
        for (char b : t) n += (static_cast<unsigned char>(b) & 0xC0) != 0x80;
        return n;
    };
    struct Case {
        double room;
        const char* cut;
    };
    for (const Case& c : {Case{6, "ca\u00e9\u20ac!"}, Case{5, "ca\u00e9\u20ac"}, Case{4.5, "ca\u00e9\u20ac"},
                          Case{3, "ca"}, Case{0, ""}})
        EXPECT_EQ(cut_to_width(accented, c.room, characters), c.cut) << c.room;
}

}  // namespace
}  // namespace climora
