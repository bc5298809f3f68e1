#pragma once
// How a typed value reaches the weather year: which characters each field takes, and how the text of an
// edit box is stored and loaded.
#include <string>
#include <string_view>

#include "data/weather_year.h"
#include "entry/edit_state.h"

namespace climora {

// How many characters may be typed into a field's box.
int field_typing_limit(Field field);
// Whether a typed character may enter the box of a field. Backspace (code 8) always passes.
bool field_accepts(Field field, char32_t typed);

// The text without any space (code 32); other characters keep their order.
std::string strip_spaces(std::string_view text);
// The amount a Precip text stands for: its leading decimal number (an optional sign, digits, at most
// one point); an empty text or a lone point gives 0.
double precipitation_value(std::string_view text);

// The text the box of a field shows for a day.
std::string field_box_text(const YearData& year, Field field, int day);
// Stores the text of a field's box into a day: High and Low without spaces, Precip as its number,
// the Note as typed; double quotes, which the file cannot hold, are dropped. `loaded` is the text the box was given; a Precip box left as it was loaded keeps
// the stored amount, so moving across a cell never rounds away a file's third decimal.
void store_field(YearData& year, Field field, int day, std::string_view text, std::string_view loaded);

}  // namespace climora
