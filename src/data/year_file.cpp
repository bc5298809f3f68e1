#include "data/year_file.h"

#include <cmath>

#include "data/field_reader.h"
#include "data/file_io.h"
#include "data/number_text.h"

namespace climora {
namespace {

const char* const no_year_line = "The file is empty or has no year line; it is not a weather file.";
const char* const ended_early = "The file ended before all 366 days were read; it is damaged or not a weather file.";

std::string bad_precipitation(int day) {
    return "Day " + std::to_string(day) + " of the file has no valid precipitation amount; the file is damaged "
           "or not a weather file.";
}

// A text goes between double quotes with no escape for a quote inside it: one there would end the field
// early, shift every later field and leave the whole year unreadable. The nearest harmless character
// takes its place.
void append_quoted(std::string& out, const std::string& text) {
    out += '"';
    for (const char c : text) out += c == '"' ? '\'' : c;
    out += '"';
}

}  // namespace

ReadResult parse_year_text(std::string_view text) {
    // An empty number field reads as 0, which suits an empty precipitation but not a missing year.
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos || text[first] == ',' || text[first] == '\r' || text[first] == '\n')
        return ReadError{no_year_line};
    FieldReader reader(text);
    YearData data;
    double year = 0;
    if (reader.number_field(year) != FieldReader::Number::ok) return ReadError{no_year_line};
    // Years are whole numbers within the calendar's range; the range test also keeps the conversion to int
    // defined.
    if (year != std::floor(year) || year < min_year || year > max_year)
        return ReadError{"The year line of the file does not hold a whole year from " + std::to_string(min_year) +
                         " to " + std::to_string(max_year) + "."};
    data.file_year = static_cast<int>(year);
    for (int day = 1; day <= max_day_index; ++day) {
        if (!reader.text_field(data.day_high[day]) || !reader.text_field(data.day_low[day])) return ReadError{ended_early};
        switch (reader.number_field(data.day_prec[day])) {
            case FieldReader::Number::ok: break;
            case FieldReader::Number::missing: return ReadError{ended_early};
            case FieldReader::Number::bad: return ReadError{bad_precipitation(day)};
        }
        if (!reader.text_field(data.day_note[day])) return ReadError{ended_early};
    }
    return data;
}

ReadResult read_year_file(const std::string& path) {
    std::string text;
    if (std::string error = read_whole_file(path, text); !error.empty()) return ReadError{error};
    return parse_year_text(text);
}

std::string year_file_text(const YearData& data) {
    std::string out;
    out.reserve(366 * 24);
    out += number_text(data.file_year);
    out += " \r\n";
    for (int day = 1; day <= max_day_index; ++day) {
        append_quoted(out, data.day_high[day]);
        out += ',';
        append_quoted(out, data.day_low[day]);
        out += ',';
        out += plain_number(data.day_prec[day]);
        out += ',';
        append_quoted(out, data.day_note[day]);
        out += "\r\n";
    }
    return out;
}

std::string write_year_file(const std::string& path, const YearData& data) {
    return write_file_atomically(path, year_file_text(data));
}

}  // namespace climora
