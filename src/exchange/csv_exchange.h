#pragma once
// A weather year exchanged with station files: the year written as CSV rows, and a station's CSV file
// taken in as one year.
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "exchange/csv.h"
#include "data/weather_year.h"

namespace climora {

// The header of an exported year, and one row per day of its year: the ISO date, the high and low texts
// as stored, the precipitation amount as the year file writes it and the note; empty texts give empty
// cells. UTF-8, RFC 4180 quoting, CR LF line ends.
std::string year_csv_text(const YearData& data);

struct CsvImport {
    YearData data;
    int days = 0;             // rows taken into the year
    int other_year_rows = 0;  // rows of other years, left out
    int notes_cut = 0;        // notes longer than a note may be, cut to its length
};

// Takes one calendar year from a station file: `year`, or the year of the first data row. Columns are
// found by their header names, in any order and case; other columns are ignored. All or nothing: the
// first row that cannot be taken gives a failure with its line and no year; a fault of the whole file (no
// rows, none of the year asked for) has no_line. The rows are read as the pieces come, and only the year
// being built is held.
// A file may hold several stations, told apart by a column named station, location or name: `station`
// (when not empty) keeps the rows whose such column equals it, in any case; without it a file of more
// than one station is refused with the stations it holds.
Result<CsvImport> year_from_csv(const TextPieces& pieces, std::optional<int> year, std::string_view station = {});
Result<CsvImport> year_from_csv(std::string_view text, std::optional<int> year, std::string_view station = {});

// Every year of a station file, each by the rules of year_from_csv: the text of each year's file, with the
// station column's value of the rows taken (empty when the file has no such column), for naming the files.
// A history of centuries is held compactly while it is read, about as large as its year files.
struct CsvYears {
    std::string station;
    std::map<int, std::string> year_files;  // the text of each year's file, by year
    int notes_cut = 0;                      // notes longer than a note may be, cut to its length
};
Result<CsvYears> years_from_csv(const TextPieces& pieces, std::string_view station = {});
Result<CsvYears> years_from_csv(std::string_view text, std::string_view station = {});

}  // namespace climora
