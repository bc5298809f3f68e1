#pragma once
// The properties the file readers must keep on any input at all. Each check reads the bytes as the
// program would, and, where they were accepted, writes them and reads them again. A check returns an
// empty text when the property holds, else what broke. The libFuzzer targets (fuzz_entry.cpp) abort on
// a broken property; the test run replays the seed corpus in fuzz/corpus through the same checks.
#include <string>
#include <string_view>

#include "data/weather_year.h"

namespace climora::fuzz {

// Year file: read; when accepted, its texts are valid UTF-8, and written and read again it is the same
// year, and the same bytes when that year is written a second time. Refused input must say why.
std::string check_year_file(std::string_view bytes);

// Settings file: read, keeping no recent file with a control character or as long as the path limit;
// write what was read and read it again: the same list (less any path holding a double quote, which
// the file cannot hold) and period, complete, and the same bytes a second time.
std::string check_settings_file(std::string_view bytes);

// Station CSV file: read as an import, also in pieces of a few bytes (the same year or fault); when
// accepted, the year must write as a year file that reads back the same, every year at once must give the
// same file of it, and its export, valid UTF-8, must import again as the same year. Refused input must
// say why, with a line (or none, for a fault of the whole file).
std::string check_csv_import(std::string_view bytes);

// Station file of the daily archive: read as the import reads it (unpacked when packed with gzip); read
// in pieces of a few bytes it gives the same years or the same fault; each year's file reads back as its
// weather year. Refused input must say why.
std::string check_archive_import(std::string_view bytes);

// Recovery copy: read; when accepted, write and read again: the same header (path, name, time and
// fingerprint) and the same year. Refused input must say why.
std::string check_recovery_copy(std::string_view bytes);

// The first field in which two years differ ("high of day 12"), or an empty text.
std::string year_difference(const YearData& a, const YearData& b);

}  // namespace climora::fuzz
