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

TEST(TextCut, ToAWidthFindsTheLongestFitWhateverTheCharactersWidths) {
    // Narrow, wide and very wide characters, so a guess from the average width goes wrong both ways.
    const std::string text = "iiWiii\u00e9WWWWWWWWWWWWWWWWWWWWWWWWWWWWiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiii@";
    const auto width = [](std::string_view t) {
        double w = 0;
        for (char b : t) w += b == 'i' ? 1 : b == 'W' ? 9 : b == '@' ? 500 : (static_cast<unsigned char>(b) & 0xC0) != 0x80 ? 4 : 0;
        return w;
    };
    // What dropping one character at a time from the end gives.
    const auto one_at_a_time = [&](double room) {
        std::string cut = text;
        while (!cut.empty() && width(cut) >= room) drop_last_character(cut);
        return cut;
    };
    for (double room = -1; room <= width(text) + 1; room += 0.5)
        ASSERT_EQ(cut_to_width(text, room, width), one_at_a_time(room)) << room;
}

}  // namespace
}  // namespace climora
