#include "entry/field_entry.h"

#include "data/day_texts.h"
#include "data/number_text.h"
#include "entry/edit_state.h"

namespace climora {
namespace {

constexpr char32_t backspace = 8;
constexpr char32_t double_quote = 34;
constexpr int value_limit = 5;

bool is_digit(char32_t c) { return c >= '0' && c <= '9'; }

// The text without any of one character; the others keep their order.
std::string without(std::string_view text, char unwanted) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text)
        if (c != unwanted) out += c;
    return out;
}

// The year file quotes its texts without escapes: a double quote that reached a box some other way
// than typing (a middle-click paste, an input method) is dropped before it can break the file.
std::string without_quotes(std::string_view text) { return without(text, '"'); }

}  // namespace

int field_typing_limit(Field field) { return field == Field::note ? max_note_length : value_limit; }

bool field_accepts(Field field, char32_t typed) {
    if (typed == backspace) return true;
    switch (field) {
        case Field::high:
        case Field::low: return is_digit(typed) || typed == '-' || typed == '.';
        case Field::precip: return is_digit(typed) || typed == '.';
        case Field::note: return typed != double_quote;
        default: return false;
    }
}

std::string strip_spaces(std::string_view text) { return without(text, ' '); }

double precipitation_value(std::string_view text) { return leading_number(text); }


std::string field_box_text(const YearData& year, Field field, int day) {
    const auto d = static_cast<std::size_t>(day);
    switch (field) {
        case Field::high: return year.day_high[d];
        case Field::low: return year.day_low[d];
        case Field::precip: return precipitation_text(year.day_prec[d]);
        default: return year.day_note[d];
    }
}

void store_field(YearData& year, Field field, int day, std::string_view text, std::string_view loaded) {
    const auto d = static_cast<std::size_t>(day);
    switch (field) {
        case Field::high: year.day_high[d] = without_quotes(strip_spaces(text)); break;
        case Field::low: year.day_low[d] = without_quotes(strip_spaces(text)); break;
        case Field::precip:
            if (text != loaded) year.day_prec[d] = precipitation_value(text);
            break;
        default: year.day_note[d] = without_quotes(text); break;
    }
}

}  // namespace climora
