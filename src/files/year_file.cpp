#include "files/year_file.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "files/field_reader.h"
#include "files/file_io.h"
#include "data/number_text.h"
#include "data/text_encoding.h"

namespace climora {
namespace {

const char* const no_year_line = "The file is empty or has no year line; it is not a weather file.";
const char* const ended_early = "The file ended before all 366 days were read; it is damaged or not a weather file.";

// The year line when it holds something else than a year, quoted so the user sees what the file holds:
// its start at most, with control characters (a binary file's) shown as blanks.
std::string not_a_year(std::string_view text) {
    constexpr std::size_t shown_characters = 24;
    const std::string line = to_utf8(text.substr(0, text.find_first_of("\r\n")));
    std::string shown = first_characters(line, shown_characters);
    for (char& c : shown)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = ' ';
    if (shown.size() < line.size()) shown += "...";
    return "The year line holds '" + shown + "', which is not a year: the first line of a weather file " +
           "holds its year alone, such as 2013. The file is damaged or not a weather file.";
}

std::string damaged_day(int day, const std::string& what) {
    return "Day " + std::to_string(day) + " of the file " + what + "; the file is damaged or not a weather file.";
}

// A text goes between double quotes with no escape for a quote inside it. The nearest harmless
// character takes the quote's place, both when a text is written and when one read from a file holds
// a quote, so a text reads back as it was written.
char without_double_quote(char c) { return c == '"' ? '\'' : c; }

// A text between double quotes at out; returns the end.
char* write_quoted(char* out, std::string_view text) {
    *out++ = '"';
    char* const start = out;
    out = std::copy(text.begin(), text.end(), out);
    if (text.find('"') != std::string_view::npos) std::transform(start, out, start, without_double_quote);
    *out++ = '"';
    return out;
}

// Reads one text field of a day. Failing, it says why: the text ended, or a quote never closed.
bool read_text(FieldReader& reader, std::string& out, int day, std::string& error,
               FieldReader::Ends ends = FieldReader::Ends::field) {
    if (!reader.text_field(out, ends)) {
        error = reader.exhausted() ? ended_early : damaged_day(day, "has a quoted text that does not end on its line");
        return false;
    }
    for (char& c : out) c = without_double_quote(c);
    return true;
}

bool read_precipitation(FieldReader& reader, double& out, int day, std::string& error) {
    switch (reader.number_field(out)) {
        case FieldReader::Number::ok: break;
        case FieldReader::Number::missing: error = ended_early; return false;
        case FieldReader::Number::bad: error = damaged_day(day, "has no valid precipitation amount"); return false;
    }
    if (std::fabs(out) > max_precipitation) {
        error = damaged_day(day, "has a precipitation amount beyond " + number_text(max_precipitation).substr(1));
        return false;
    }
    return true;
}

}  // namespace

Result<YearData> parse_year_text(std::string_view text) {
    text = without_byte_order_mark(text);
    // An empty number field reads as 0, which suits an empty precipitation but not a missing year.
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos || text[first] == ',' || text[first] == '\r' || text[first] == '\n')
        return Failure{no_year_line};
    FieldReader reader(text);
    YearData data;
    double year = 0;
    if (reader.number_field(year) != FieldReader::Number::ok) return Failure{not_a_year(text.substr(first))};
    // Years are whole numbers within the calendar's range; the range test also keeps the conversion to int
    // defined.
    if (year != std::floor(year) || year < min_year || year > max_year)
        return Failure{"The year line of the file does not hold a whole year from " + std::to_string(min_year) +
                       " to " + std::to_string(max_year) + "."};
    data.file_year = static_cast<int>(year);
    // Each record is one line. A line with more fields would shift every later field into the wrong
    // day and still read, since what follows record 366 is not looked at.
    if (!reader.line_ended()) return Failure{"The year line of the file holds more than the year."};
    std::string error;
    for (int day = 1; day <= max_day_index; ++day) {
        if (!read_text(reader, data.day_high[day], day, error) || !read_text(reader, data.day_low[day], day, error) ||
            !read_precipitation(reader, data.day_prec[day], day, error) ||
            !read_text(reader, data.day_note[day], day, error, FieldReader::Ends::line))
            return Failure{error};
        if (!reader.line_ended()) return Failure{damaged_day(day, "has more than four fields")};
    }
    data.text_encoding = reader.read_eight_bit() ? TextEncoding::windows_western : TextEncoding::utf8;
    return data;
}

Result<YearData> read_year_file(const std::string& path) {
    const Result<std::string> text = read_whole_file(path);
    if (!text) return text.failure();
    Result<YearData> year = parse_year_text(*text);
    // Every reason names the file once, as the system's reasons above do.
    if (!year) return Failure{path + ": " + year.reason()};
    return year;
}

void append_year_line(std::string& out, int year) {
    out += number_text(year);
    out += " \r\n";
}

void append_day_line(std::string& out, std::string_view high, std::string_view low, double precipitation,
                     std::string_view note) {
    // A year is 366 short lines: each is put together in place and added at once.
    constexpr std::size_t separators = 11;  // six quotes, three commas, CR LF
    char line[160];
    const std::size_t longest = high.size() + low.size() + note.size() + plain_number_room + separators;
    std::string long_line;
    if (longest > sizeof line) long_line.resize(longest);
    char* const start = long_line.empty() ? line : long_line.data();
    char* end = write_quoted(start, high);
    *end++ = ',';
    end = write_quoted(end, low);
    *end++ = ',';
    end = write_plain_number(end, precipitation);
    *end++ = ',';
    end = write_quoted(end, note);
    *end++ = '\r';
    *end++ = '\n';
    out.append(start, end);
}

namespace {

// The year with every text in the Windows Western set; nothing when a text has no place there, or its
// bytes there would read back as another text (8-bit bytes that happen to form UTF-8).
std::optional<YearData> in_windows_western(const YearData& data) {
    YearData out = data;
    for (std::size_t day = 1; day <= max_day_index; ++day)
        for (std::string* text : {&out.day_high[day], &out.day_low[day], &out.day_note[day]}) {
            std::optional<std::string> eight_bit = to_windows_western(*text);
            if (!eight_bit || (*eight_bit != *text && is_valid_utf8(*eight_bit))) return std::nullopt;
            *text = std::move(*eight_bit);
        }
    return out;
}

std::string text_as_held(const YearData& data) {
    std::string out;
    out.reserve(usual_year_file_size);
    append_year_line(out, data.file_year);
    for (std::size_t day = 1; day <= max_day_index; ++day)
        append_day_line(out, data.day_high[day], data.day_low[day], data.day_prec[day], data.day_note[day]);
    return out;
}

}  // namespace

std::string year_file_text(const YearData& data) {
    // A file an older program wrote in its 8-bit set stays readable to it while every text fits that set;
    // the first text that does not makes the whole file UTF-8, never a mixture.
    if (data.text_encoding == TextEncoding::windows_western)
        if (const std::optional<YearData> eight_bit = in_windows_western(data)) return text_as_held(*eight_bit);
    return text_as_held(data);
}

Status write_year_file(const std::string& path, const YearData& data) {
    return write_file_atomically(path, year_file_text(data));
}

}  // namespace climora
