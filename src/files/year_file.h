#pragma once
// The .ftw text file: a year line (" 1998 ") and 366 records of four comma-separated fields, high and
// low and note in double quotes, precipitation as a bare number; every line ends in CR LF.
#include <string>
#include <string_view>

#include "data/result.h"
#include "data/weather_year.h"

namespace climora {

// The largest precipitation amount a file may hold, in either sign. No real day comes near it, and it
// keeps every sum of a year's amounts far from overflowing into a figure that is no number at all.
inline constexpr double max_precipitation = 1e9;

// Parses the text of a year file as a sequence of fields. All or nothing: a text that ends early, holds
// a field that is not a number where one is due, an amount beyond max_precipitation or a quoted text
// that never closes gives an error, never a partial year. A byte-order mark at the start is skipped; a
// double quote inside a text is read as an apostrophe, as the writer writes it. The year's text_encoding
// says whether a text was in the older programs' 8-bit set. A failure says what is wrong with the text.
Result<YearData> parse_year_text(std::string_view text);
// Reads and parses the file at a path. A failure's reason names the file: the system's description of
// why it could not be read (its errno kept), or what is wrong with its text.
Result<YearData> read_year_file(const std::string& path);

// The exact text of a year file, its texts in the year's text_encoding where they all fit it, else in
// UTF-8. A double quote in a text is written as an apostrophe, since a quoted field has no way to hold
// one. Amounts are written with as many digits as they need to read back as the very same number.
std::string year_file_text(const YearData& data);
// The same text a line at a time, for a writer whose days are held in another form (a station's
// archive): the year line, then each of the 366 day lines.
void append_year_line(std::string& out, int year);
void append_day_line(std::string& out, std::string_view high, std::string_view low, double precipitation,
                     std::string_view note);
// The size of a year file of short texts, to make room for one at once.
inline constexpr std::size_t usual_year_file_size = 366 * 24;
// Writes a year file so that a crash or a full disk never leaves a half-written year: the text goes to
// a temporary file beside it, which then replaces the old one. A failure's reason is
// the system's description of it.
Status write_year_file(const std::string& path, const YearData& data);

}  // namespace climora
