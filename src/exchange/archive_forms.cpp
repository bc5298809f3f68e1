#include "exchange/archive_forms.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "data/number_text.h"
#include "exchange/gzip_pieces.h"

namespace climora {
namespace {

// What the two forms are, for the reasons.
const std::string both_forms = "a line of its fixed-width form (.dly) has " + std::to_string(fixed_width_line) +
                               " characters and starts with the station's id, the year and the month "
                               "(USW00024233201201TMAX...), and a line of its by-station CSV form is " +
                               std::string(by_station_csv_fields);
const std::string csv_form = "the archive's by-station CSV form is " + std::string(by_station_csv_fields);

// The packings a file may come in, by the bytes they start with; the import unpacks gzip itself.
struct Packing {
    std::string_view start, name;
};
constexpr std::array<Packing, 5> packings{{
    {"PK\x03\x04", "zip"},
    {"BZh", "bzip2"},
    {"\xFD" "7zXZ", "xz"},
    {"\x28\xB5\x2F\xFD", "zstd"},
    {"7z\xBC\xAF\x27\x1C", "7-Zip"},
}};

// Where a tar archive's header says what it is: "ustar" at byte 257 of its first block.
constexpr std::size_t tar_magic_at = 257;

bool holds_digit(std::string_view text) {
    return std::any_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool is_letter_or_digit(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// A text from the file as a reason shows it: its start, with control characters as '?'.
std::string shown(std::string_view text) {
    constexpr std::size_t most = 24;
    std::string out(text.substr(0, most));
    for (char& c : out)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
    return text.size() > most ? out + "..." : out;
}

// The fields of a line split at its separator, each without the double quotes around it; `quoted` tells
// whether any had them.
std::vector<std::string_view> fields_of(std::string_view line, char separator, bool& quoted) {
    std::vector<std::string_view> fields;
    for (std::size_t start = 0;;) {
        const std::size_t end = line.find(separator, start);
        std::string_view field = line.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (field.size() >= 2 && field.front() == '"' && field.back() == '"') {
            field = field.substr(1, field.size() - 2);
            quoted = true;
        }
        fields.push_back(field);
        if (end == std::string_view::npos) return fields;
        start = end + 1;
    }
}

// The names of a header, for a reason: the first few.
std::string names_of(const std::vector<std::string_view>& fields) {
    constexpr std::size_t most = 6;
    std::string out;
    for (std::size_t i = 0; i < fields.size() && i < most; ++i) out += (i ? ", " : "") + shown(fields[i]);
    return fields.size() > most ? out + ", ..." : out;
}

std::string upper(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
}

Result<ArchiveForm> separated_form(std::string_view line, char separator) {
    bool quoted = false;
    const std::vector<std::string_view> fields = fields_of(line, separator, quoted);
    // A date has digits; a header's first names have none.
    if (fields.size() >= 2 && !holds_digit(fields[0]) && !holds_digit(fields[1])) {
        const std::string first = upper(fields[0]);
        if (fields.size() == 8 && (first == "ID" || first == "STATION"))
            return Failure{"the first line is a header (" + names_of(fields) + "), which the archive's by-station CSV "
                           "form does not have; remove that line and import the file again"};
        return Failure{"the first line names columns (" + names_of(fields) + "), as a CSV file with a header does: "
                       "the archive's station files have none (" + csv_form + "); --import csv reads a station's "
                       "CSV file of named columns"};
    }
    if (separator == ';') return Failure{"its fields are separated by semicolons, where " + csv_form + ", with commas"};
    if (separator == '\t') return Failure{"its fields are separated by tabs, where " + csv_form + ", with commas"};
    if (quoted)
        return Failure{"its fields are in double quotes, as a spreadsheet saves them, where " + csv_form +
                       ", without quotes"};
    if (fields[0].size() != archive_id_length)
        return Failure{"the station id '" + shown(fields[0]) + "' has " + std::to_string(fields[0].size()) +
                       " characters where the archive's ids have " + std::to_string(archive_id_length) + ", so the "
                       "line is no line of its station files (" + csv_form + ")"};
    return ArchiveForm::by_station_csv;
}

}  // namespace

Result<ArchiveForm> archive_form(std::string_view first_line) {
    if (is_gzip(first_line))
        return Failure{"the file unpacks to data packed with gzip once more: unpack it and import the station's "
                       "file it gives"};
    for (const Packing& packing : packings)
        if (first_line.substr(0, packing.start.size()) == packing.start)
            return Failure{"the file is packed with " + std::string(packing.name) + ", which the import does not "
                           "unpack (it unpacks gzip once, as the archive packs its files): unpack it and import the "
                           "station's file it gives"};
    if (first_line.size() > tar_magic_at + 5 && first_line.substr(tar_magic_at, 5) == "ustar")
        return Failure{"the file is a tar archive of many files, as the archive packs all its stations into one: "
                       "unpack it and import one station's file"};
    if (first_line.find('\0') != std::string_view::npos)
        return Failure{"the line holds NUL bytes, as text in UTF-16 or a file that is no text does; the archive's "
                       "station files are plain text"};
    // An id, a year and a month: a line of the fixed-width form, whatever else it holds.
    constexpr std::size_t year_and_month = 6;
    const std::string_view id = first_line.substr(0, archive_id_length);
    if (first_line.size() >= archive_id_length + year_and_month && std::all_of(id.begin(), id.end(), is_letter_or_digit) &&
        all_digits(first_line.substr(archive_id_length, year_and_month)))
        return ArchiveForm::fixed_width;
    for (const char separator : {',', ';', '\t'})
        if (first_line.find(separator) != std::string_view::npos) return separated_form(first_line, separator);
    return Failure{"the first line is no line of the archive's station files: " + both_forms};
}

}  // namespace climora
