/*
 * Checks the rules of the edit screen's boxes: which characters field_accepts lets each field take
 * and how many field_typing_limit allows. It also checks how strip_spaces and precipitation_value
 * read a text, and how store_field writes a box's text into a YearData day, given the text typed
 * and the text the box showed when loaded.
 */
#include "entry/field_entry.h"

#include <gtest/gtest.h>

#include "entry/edit_state.h"

namespace climora {
namespace {

TEST(FieldEntry, TypedCharactersPerField) {
    struct Case {
        const char* rule;
        Field field;
        std::u32string passes, discarded;
    };
    // Backspace passes in every field.
    const Case cases[] = {
        {"temperatures take digits, minus and point", Field::high, U"0123456789-.\b", U" a+,e\"x"},
        {"low as high", Field::low, U"09-.\b", U" +a"},
        {"precipitation takes no minus", Field::precip, U"0123456789.\b", U"-+ a,"},
        {"a note takes all but the double quote", Field::note, U"aZ 9-.,'!\u00e9\b", U"\""},
    };
    for (const Case& c : cases) {
        for (const char32_t ch : c.passes) EXPECT_TRUE(field_accepts(c.field, ch)) << c.rule << ": " << int(ch);
        for (const char32_t ch : c.discarded) EXPECT_FALSE(field_accepts(c.field, ch)) << c.rule << ": " << int(ch);
    }
    EXPECT_EQ(field_typing_limit(Field::high), 5);
    EXPECT_EQ(field_typing_limit(Field::precip), 5);
    EXPECT_EQ(field_typing_limit(Field::note), 40);
}

TEST(FieldEntry, StripSpacesKeepsEverythingElseInOrder) {
    EXPECT_EQ(strip_spaces("1 2"), "12");
    EXPECT_EQ(strip_spaces("  -3. 5 "), "-3.5");
    // Only the space is dropped; a tab stays.
    EXPECT_EQ(strip_spaces("\t1"), "\t1");
    EXPECT_EQ(strip_spaces("   "), "");
}

TEST(FieldEntry, PrecipitationIsTheLeadingNumber) {
    struct Case {
        const char* text;
        double value;
    };
    // Reading stops at a second point or any other character; a minus still reads, though the
    // precipitation box does not take one.
    for (const Case c : {Case{"12.5", 12.5}, Case{"", 0}, Case{".", 0}, Case{"3", 3}, Case{".25", 0.25},
                         Case{"1.2.3", 1.2}, Case{"7..", 7}, Case{"-3", -3}})
        EXPECT_DOUBLE_EQ(precipitation_value(c.text), c.value) << c.text;
}

TEST(FieldEntry, StoringEachField) {
    YearData year;
    // Temperatures lose their spaces, while the note is kept with its spaces.
    store_field(year, Field::high, 3, " 1 2 ", "");
    store_field(year, Field::low, 3, "-", "");
    store_field(year, Field::precip, 3, "12.5", "0.00");
    store_field(year, Field::note, 3, "  as typed ", "");
    EXPECT_EQ(year.day_high[3], "12");
    EXPECT_EQ(year.day_low[3], "-");  // stored as typed: no further check
    EXPECT_DOUBLE_EQ(year.day_prec[3], 12.5);
    EXPECT_EQ(year.day_note[3], "  as typed ");
    store_field(year, Field::precip, 3, "", "12.50");
    EXPECT_DOUBLE_EQ(year.day_prec[3], 0);
}

TEST(FieldEntry, DoubleQuotesThatGotIntoABoxAreNotStored) {
    YearData year;
    store_field(year, Field::note, 4, "2\" rain, 1\" snow", "");
    store_field(year, Field::high, 4, "1\"2", "");
    EXPECT_EQ(year.day_note[4], "2 rain, 1 snow");
    EXPECT_EQ(year.day_high[4], "12");
}

TEST(FieldEntry, AnUntouchedPrecipBoxKeepsTheStoredAmount) {
    YearData year;
    year.day_prec[9] = 0.125;
    const std::string shown = field_box_text(year, Field::precip, 9);
    EXPECT_EQ(shown, "0.13");
    // When the typed text equals the shown text the stored amount stays, here 0.125 behind its
    // rounded "0.13". A difference stores the typed text's number, and an emptied box stores 0.
    store_field(year, Field::precip, 9, shown, shown);
    EXPECT_DOUBLE_EQ(year.day_prec[9], 0.125);
    store_field(year, Field::precip, 9, "0.13", shown + "x");
    EXPECT_DOUBLE_EQ(year.day_prec[9], 0.13);
}

}  // namespace
}  // namespace climora
