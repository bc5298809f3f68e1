#pragma once
// The weather year held in memory and what a .ftw file stores of it.
#include <array>
#include <string>

#include "data/calendar.h"
#include "data/text_encoding.h"

namespace climora {

// Day arrays are indexed by day index 1-366; entry 0 is unused. Entry 366 exists in every year: in a
// common year it lies beyond 31 December, no screen uses it, but it is written and read like the rest.
inline constexpr int max_day_index = 366;
// The longest note, in characters: what the edit box takes and an imported note is cut to.
inline constexpr int max_note_length = 40;
template <typename T>
using DayArray = std::array<T, max_day_index + 1>;

// What one .ftw file holds: the year and 366 day records.
struct YearData {
    int file_year = 2000;
    DayArray<std::string> day_high{};  // as typed: digits, "-" and "."; empty = no value
    DayArray<std::string> day_low{};
    DayArray<double> day_prec{};       // 0 both for no precipitation and no entry
    DayArray<std::string> day_note{};  // at most 40 characters, never a double quote
    // The set the file wrote its texts in: a file an older program wrote in its 8-bit set is written in it
    // again, so that program still reads it (the texts are held as UTF-8 either way).
    TextEncoding text_encoding = TextEncoding::utf8;

    // Empties days 1 to last_index: empty texts and no precipitation.
    void clear_days(int last_index);
};

inline constexpr const char* new_file_name = "NEW";

struct WeatherYear : YearData {
    std::string file_name = new_file_name;  // short name: no folder, no extension
    std::string file_path;                  // the file last opened or saved
    bool is_saved = true;
    long first_day = 0;  // Julian day numbers of 1 January and 31 December of file_year
    long last_day = 0;
    int day_count = 365;

    // Sets file_year and the span that goes with it.
    void set_year(int year);
    // Takes the year and days of a file that was read whole.
    void take_data(YearData data);
};

}  // namespace climora
