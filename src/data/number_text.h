#pragma once
// Numbers as the screens, files and printouts write them, and temperature texts as numbers.
#include <string>
#include <string_view>

namespace climora {

// The shortest decimal form with a leading blank when not negative and a minus sign when negative, and
// no zero before the point below 1: 1998 -> " 1998", 0.3 -> " .3", -5 -> "-5".
std::string number_text(double value);

// The shortest decimal form that reads back as the same number, alone, as precipitation is written in
// a year file: 10.9, 0.8, 0, 1.7976931348623157E+308. Up to 15 significant digits this is the form
// number_text gives; a number that needs 16 or 17 digits gets them.
std::string plain_number(double value);
// The same into a buffer of plain_number_room characters, returning the end of the text: a year file
// writes 366 amounts, most of them 0 or whole hundredths, and is made fastest in place.
inline constexpr std::size_t plain_number_room = 40;  // a sign, "0.", 13 zeros and 17 digits fit
char* write_plain_number(char* out, double value);

// A whole number text as a file number field holds it: "", "12", ".5", "0.5", "-3", "1E+2". An empty
// text is 0. False for anything else.
[[nodiscard]] bool parse_number(std::string_view token, double& out);

// Whether a text is one or more ASCII digits and nothing else.
bool all_digits(std::string_view text);
// The value of a text of digits (all_digits) short enough for an int: the readers' fixed fields.
int digits_value(std::string_view digits);

// The value of a temperature text: its leading decimal number, 0 when it has none ("12.5x" -> 12.5,
// "-" -> 0, "" -> 0).
double leading_number(std::string_view text);

// A value in a picture pattern: # an optional digit, 0 a required digit, "." the decimal point, any
// other character a literal. Rounded to the pattern's decimals, halves away from zero; a minus sign
// leads a negative result. "##0" (whole, at least one digit), "#0.#0" (0 -> "0.00"), "##0.0",
// "###" (0 shows no digit), "0.#0|". A value that is no finite number gives "---".
std::string format_pattern(double value, std::string_view pattern);

}  // namespace climora
