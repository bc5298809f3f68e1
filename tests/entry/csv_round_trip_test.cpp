// A year typed on the edit screen comes back whole through CSV: year -> CSV -> year gives the same year,
// for generated years holding every kind of text the edit screen's boxes take. The seed is printed; set
// CLIMORA_TEST_SEED to it to replay a failure.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "data/calendar.h"
#include "exchange/csv_exchange.h"
#include "files/year_file.h"
#include "entry/edit_state.h"
#include "entry/field_entry.h"
#include "tests/support/test_seed.h"

namespace climora {
namespace {

// Characters offered to the boxes, as a user (or a paste, or an input method) may bring them; each box
// keeps those it takes. UTF-8 of several lengths, blanks and a tab, the file's and CSV's own marks.
const std::vector<std::string> offered{
    "0", "1", "5", "9", "-", ".", " ", "\t", ",", "\"", "'", ";", "#", "%", "a", "Z", "x", "\xC3\xA9", "\xC3\x9C",
    "\xE9\x9B\xA8", "\xF0\x9F\x8C\xA7", "\xC2\xB0", "\\", "/", "<", "&"};

char32_t code_point(const std::string& utf8) {
    const auto b = [&](std::size_t i) { return static_cast<char32_t>(static_cast<unsigned char>(utf8[i])); };
    switch (utf8.size()) {
        case 1: return b(0);
        case 2: return ((b(0) & 0x1F) << 6) | (b(1) & 0x3F);
        case 3: return ((b(0) & 0x0F) << 12) | ((b(1) & 0x3F) << 6) | (b(2) & 0x3F);
        default: return ((b(0) & 0x07) << 18) | ((b(1) & 0x3F) << 12) | ((b(2) & 0x3F) << 6) | (b(3) & 0x3F);
    }
}

// A text typed into a field's box: up to its limit of characters, each one the box accepts.
std::string typed_text(std::mt19937_64& random, Field field) {
    std::uniform_int_distribution<int> length(0, field_typing_limit(field));
    std::uniform_int_distribution<std::size_t> pick(0, offered.size() - 1);
    std::string text;
    for (int n = length(random), typed = 0; typed < n;) {
        const std::string& c = offered[pick(random)];
        if (!field_accepts(field, code_point(c))) continue;
        text += c;
        ++typed;
    }
    return text;
}

// A year as the edit screen leaves it: each day's boxes typed (or left empty) and stored.
YearData typed_year(std::mt19937_64& random) {
    YearData year;
    std::uniform_int_distribution<int> any_year(min_year, max_year), usual_year(1800, 2200), chance(0, 3);
    year.file_year = chance(random) == 0 ? any_year(random) : usual_year(random);
    const int days = year_span(year.file_year).day_count;
    for (int day = 1; day <= days; ++day)
        for (const Field f : all_fields)
            if (chance(random) != 0) store_field(year, f, day, typed_text(random, f), "(not loaded)");
    return year;
}

// The first day and field where two years differ, or an empty text.
std::string difference(const YearData& a, const YearData& b) {
    if (a.file_year != b.file_year) return "the year";
    for (int day = 1; day <= max_day_index; ++day) {
        const auto d = static_cast<std::size_t>(day);
        auto changed = [&](const char* field, const std::string& was, const std::string& is) {
            return std::string(field) + " of day " + std::to_string(day) + ": '" + was + "' came back '" + is + "'";
        };
        if (a.day_high[d] != b.day_high[d]) return changed("high", a.day_high[d], b.day_high[d]);
        if (a.day_low[d] != b.day_low[d]) return changed("low", a.day_low[d], b.day_low[d]);
        if (a.day_prec[d] != b.day_prec[d])
            return changed("amount", std::to_string(a.day_prec[d]), std::to_string(b.day_prec[d]));
        if (a.day_note[d] != b.day_note[d]) return changed("note", a.day_note[d], b.day_note[d]);
    }
    return {};
}

TEST(CsvRoundTrip, AnyYearTheEditScreenMakesComesBackTheSame) {
    const unsigned seed = test::test_seed();
    SCOPED_TRACE("CLIMORA_TEST_SEED=" + std::to_string(seed));
    std::mt19937_64 random(seed);
    for (int round = 0; round < 40; ++round) {
        const YearData year = typed_year(random);
        // As the program saves and opens it, then through CSV.
        const Result<YearData> saved = parse_year_text(year_file_text(year));
        ASSERT_TRUE(saved) << saved.reason();
        const std::string csv = year_csv_text(*saved);
        const Result<CsvImport> back = year_from_csv(csv, std::nullopt);
        ASSERT_TRUE(back) << "year " << year.file_year << ", line " << back.failure().line << ": " << back.reason();
        const std::string changed = difference(year, back->data);
        ASSERT_EQ(changed, "") << "year " << year.file_year;
    }
}

}  // namespace
}  // namespace climora
