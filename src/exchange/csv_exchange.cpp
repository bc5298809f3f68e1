#include "exchange/csv_exchange.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

#include "data/calendar.h"
#include "data/iso_date.h"
#include "data/number_text.h"
#include "data/text_encoding.h"
#include "files/year_file.h"

namespace climora {
namespace {

// What each column holds and the names stations give it; a header is matched against these in lower case.
enum class Column { date, high, low, precipitation, note };
struct ColumnNames {
    Column column;
    const char* what;  // for messages
    bool required;
    std::array<const char*, 4> names;  // nullptr where a column has fewer
};
constexpr std::array<ColumnNames, 5> columns{{
    {Column::date, "the date", true, {"date"}},
    {Column::high, "the high temperature", true, {"high", "tmax", "temp_max", "max_temp"}},
    {Column::low, "the low temperature", true, {"low", "tmin", "temp_min", "min_temp"}},
    {Column::precipitation, "the precipitation", true, {"precipitation", "precip", "prcp", "rain"}},
    {Column::note, "the note", false, {"note", "weather", "remarks"}},
}};

std::string name_list(const ColumnNames& c) {
    std::string out;
    for (const char* name : c.names) {
        if (!name) break;
        if (!out.empty()) out += ", ";
        out += name;
    }
    return out;
}

std::string trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(" \t") - first + 1));
}

// Lower case of ASCII letters and, in UTF-8, of the accented capitals of Latin-1 (U+00C0-U+00DE but the
// multiplication sign), so "ZÜRICH" and "Zürich" are one station.
std::string lower(std::string text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        char& c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        const auto next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0u;
        if (static_cast<unsigned char>(c) == 0xC3 && next >= 0x80 && next <= 0x9E && next != 0x97)
            text[i + 1] = static_cast<char>(next + 0x20);
    }
    return text;
}

// Where each column stands in a record; -1 for an optional column the file lacks.
using ColumnPlaces = std::map<Column, int>;

// How the header was read, for a header that lacks a column: a file saved in another form (columns
// separated by semicolons or tabs, as spreadsheets in many languages save them, or text in UTF-16) is
// told what the import reads and what to change.
std::string how_the_header_was_read(const CsvRecord& header) {
    const std::string& first = header.fields.front();
    const auto holds_nul = [](const std::string& field) { return field.find('\0') != std::string::npos; };
    if (std::any_of(header.fields.begin(), header.fields.end(), holds_nul))
        return "; the header holds NUL bytes, as text in UTF-16 does, but the import reads UTF-8 (or an 8-bit set): "
               "save the file as CSV in UTF-8";
    if (header.fields.size() == 1 && first.find(';') != std::string::npos)
        return "; its columns are separated by semicolons, but the import reads columns separated by commas: "
               "save the file as CSV with commas";
    if (header.fields.size() == 1 && first.find('\t') != std::string::npos)
        return "; its columns are separated by tabs, but the import reads columns separated by commas: "
               "save the file as CSV with commas";
    return "; the header is read as columns separated by commas, in UTF-8 (or an 8-bit set)";
}

Result<ColumnPlaces> find_columns(const CsvRecord& header) {
    ColumnPlaces places;
    for (const ColumnNames& c : columns) {
        int found = -1;
        for (int i = 0; i < static_cast<int>(header.fields.size()); ++i) {
            const std::string name = lower(trimmed(header.fields[static_cast<std::size_t>(i)]));
            if (std::none_of(c.names.begin(), c.names.end(), [&](const char* n) { return n && name == n; })) continue;
            // Two candidates for one value would make the choice a guess.
            if (found >= 0) return csv_fault(header.line, "the header has two columns for " + std::string(c.what));
            found = i;
        }
        if (found < 0 && c.required)
            return csv_fault(header.line, "the header has no column for " + std::string(c.what) + " (" + name_list(c) +
                                              ")" + how_the_header_was_read(header));
        places[c.column] = found;
    }
    return places;
}

// The columns that name the station of a row, in the order they are taken as its key: a file may have
// both an identifier and a name (STATION and NAME), and a row is of a station when any of them names it.
std::vector<int> station_columns(const CsvRecord& header) {
    std::vector<int> found;
    for (const char* name : {"station", "location", "name"})
        for (int i = 0; i < static_cast<int>(header.fields.size()); ++i)
            if (lower(trimmed(header.fields[static_cast<std::size_t>(i)])) == name) found.push_back(i);
    return found;
}

std::string station_cell(const CsvRecord& row, int column) {
    return to_utf8(trimmed(row.fields[static_cast<std::size_t>(column)]));
}

bool of_station(const CsvRecord& row, const std::vector<int>& station_at, const std::string& wanted) {
    return std::any_of(station_at.begin(), station_at.end(),
                       [&](int column) { return lower(station_cell(row, column)) == wanted; });
}

struct Stations {
    std::vector<std::string> names;  // by the key column, in the order they first appear; blanks left out
    int second_line = 0;             // where the second one first appears
};

Stations stations_in(const std::vector<CsvRecord>& records, const std::vector<int>& station_at) {
    Stations found;
    if (station_at.empty()) return found;
    for (auto row = records.begin() + 1; row != records.end(); ++row) {
        if (row->fields.size() != records.front().fields.size()) continue;  // the import reports it
        std::string name = station_cell(*row, station_at.front());
        if (name.empty() || std::find(found.names.begin(), found.names.end(), name) != found.names.end()) continue;
        found.names.push_back(std::move(name));
        if (found.names.size() == 2) found.second_line = row->line;
    }
    return found;
}

// The first few stations, for a message: 'A', 'B', 'C' and 4 more.
std::string station_list(const std::vector<std::string>& names) {
    constexpr std::size_t shown = 5;
    std::string out;
    for (std::size_t i = 0; i < names.size() && i < shown; ++i) out += (i ? ", '" : "'") + names[i] + "'";
    if (names.size() > shown) out += " and " + std::to_string(names.size() - shown) + " more";
    return out;
}

// A plain decimal number: an optional minus sign, digits with at most one point among or before them.
// Amounts are numbers; temperatures are texts, taken as they stand.
bool is_decimal(std::string_view text) {
    if (!text.empty() && text.front() == '-') text.remove_prefix(1);
    const std::size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    const std::string_view fraction = point == std::string_view::npos ? std::string_view{} : text.substr(point + 1);
    if (whole.empty() && fraction.empty()) return false;
    return (whole.empty() || all_digits(whole)) && (fraction.empty() || all_digits(fraction));
}

// An amount as spreadsheets and the year file write it: a plain decimal number, or one with a power of
// ten after it (1E-15, 2.5e+3), the form the export itself gives the tiniest amounts.
bool is_amount(std::string_view text) {
    const std::size_t e = text.find_first_of("eE");
    if (e == std::string_view::npos) return is_decimal(text);
    std::string_view power = text.substr(e + 1);
    if (!power.empty() && (power.front() == '+' || power.front() == '-')) power.remove_prefix(1);
    return is_decimal(text.substr(0, e)) && all_digits(power);
}

// A text as the year file holds it, by the rule its reader keeps: any character but a line break (a
// field of the file ends at its line) and the double quote (it has no escape for one), which is read as
// an apostrophe. Texts in an 8-bit character set are taken as the year file's texts are.
std::string year_file_field(std::string_view cell) {
    std::string text = to_utf8(cell);
    for (char& c : text) {
        if (c == '"') c = '\'';
        else if (c == '\n' || c == '\r') c = ' ';
    }
    return text;
}

// A note cut to max_note_length characters, as a note box holds it. True when it had to be cut.
bool cut_note(std::string& note) {
    int characters = 0;
    for (std::size_t i = 0; i < note.size(); ++i) {
        // A UTF-8 continuation byte belongs to the character before it.
        if ((static_cast<unsigned char>(note[i]) & 0xC0) == 0x80) continue;
        if (++characters > max_note_length) {
            note.resize(i);
            return true;
        }
    }
    return false;
}

std::string years_text(std::pair<int, int> years) {
    if (years.first == years.second) return "the year " + std::to_string(years.first);
    return "the years " + std::to_string(years.first) + " to " + std::to_string(years.second);
}

// Takes the values of one row for its day; an error text when a value is not what its column holds.
std::string take_row(const CsvFields& fields, const ColumnPlaces& at, int day, CsvImport& out) {
    auto field = [&](Column c) -> const std::string& { return fields[static_cast<std::size_t>(at.at(c))]; };
    // Every text the edit screen takes ("1-2", "--") and a year file holds is taken; --check finds those
    // that are no plain number.
    out.data.day_high[static_cast<std::size_t>(day)] = year_file_field(field(Column::high));
    out.data.day_low[static_cast<std::size_t>(day)] = year_file_field(field(Column::low));
    const std::string& amount = field(Column::precipitation);
    double prec = 0;
    if (!amount.empty() && !is_amount(amount)) return "the precipitation '" + amount + "' is not a number";
    if (!parse_number(amount, prec))
        return "the precipitation '" + amount + "' has a power of ten beyond what a number can hold";
    // A year file refuses such an amount, so a year holding one could never be opened again.
    if (std::fabs(prec) > max_precipitation)
        return "the precipitation '" + amount + "' is beyond " + number_text(max_precipitation).substr(1);
    out.data.day_prec[static_cast<std::size_t>(day)] = prec;
    if (at.at(Column::note) >= 0) {
        std::string note = year_file_field(field(Column::note));
        if (cut_note(note)) ++out.notes_cut;
        out.data.day_note[static_cast<std::size_t>(day)] = note;
    }
    return {};
}

}  // namespace

std::string year_csv_text(const YearData& data) {
    std::string out = csv_line({"date", "high", "low", "precipitation", "note"});
    const YearSpan span = year_span(data.file_year);
    for (int day = 1; day <= span.day_count; ++day) {
        const auto i = static_cast<std::size_t>(day);
        // A text that came in as something other than UTF-8 is written as the reader would take it, so
        // the file is valid UTF-8 whatever the year holds.
        out += csv_line({iso_date_text(calendar_date(span.first_day + day - 1)), to_utf8(data.day_high[i]),
                         to_utf8(data.day_low[i]), plain_number(data.day_prec[i]), to_utf8(data.day_note[i])});
    }
    return out;
}

namespace {

// A station file read up to its rows: the records, where each column stands, and the station chosen.
struct StationFile {
    std::vector<CsvRecord> records;
    ColumnPlaces at;
    std::vector<int> station_at;
    Stations stations;
};

Result<StationFile> read_station_file(std::string_view text, std::string_view station) {
    Result<std::vector<CsvRecord>> parsed = parse_csv(text);
    if (!parsed) return parsed.failure();
    StationFile file;
    file.records = std::move(*parsed);
    if (file.records.empty()) return csv_fault(no_line, "the file is empty; it needs a header line naming its columns");
    const Result<ColumnPlaces> found = find_columns(file.records.front());
    if (!found) return found.failure();
    file.at = *found;
    file.station_at = station_columns(file.records.front());
    if (!station.empty() && file.station_at.empty())
        return csv_fault(file.records.front().line,
                         "the header has no column naming the station (station, location, name)");
    file.stations = stations_in(file.records, file.station_at);
    if (station.empty() && file.stations.names.size() > 1)
        return csv_fault(file.stations.second_line, "the file holds the rows of " +
                                                        std::to_string(file.stations.names.size()) + " stations (" +
                                                        station_list(file.stations.names) + "); choose one with --station");
    return file;
}

// The rows of the station taken into their years: into `year` alone (the first row's when not given; the
// rest are counted as other years' rows), or into every year they are of.
struct RowsTaken {
    std::map<int, CsvImport> years;
    int other_year_rows = 0;
    std::string station;  // the station column's value of the rows taken; empty without one
};

Result<RowsTaken> take_rows(const StationFile& file, std::string_view station, std::optional<int> year, bool all_years) {
    const std::vector<CsvRecord>& records = file.records;
    const std::string wanted_station = lower(to_utf8(station));
    RowsTaken out;
    std::map<std::pair<int, int>, int> line_of_day;  // year and day, for a date given twice
    std::pair<int, int> years_seen{max_year, min_year};  // the first and last year of the rows, for a message
    int station_rows = 0;                              // rows of the station chosen, or all rows
    for (auto row = records.begin() + 1; row != records.end(); ++row) {
        if (row->fields.size() != records.front().fields.size())
            return csv_fault(row->line, "the row has " + std::to_string(row->fields.size()) +
                                            " fields where the header has " +
                                            std::to_string(records.front().fields.size()));
        if (!station.empty() && !of_station(*row, file.station_at, wanted_station)) continue;
        ++station_rows;
        if (out.station.empty() && !file.station_at.empty()) out.station = station_cell(*row, file.station_at.front());
        const std::string date_text = trimmed(row->fields[static_cast<std::size_t>(file.at.at(Column::date))]);
        const Result<Date> parsed_date = parse_iso_date(date_text);
        if (!parsed_date) return csv_fault(row->line, parsed_date.reason());
        const Date& date = *parsed_date;
        if (!year && !all_years) year = date.year;
        years_seen = {std::min(years_seen.first, date.year), std::max(years_seen.second, date.year)};
        if (!all_years && date.year != *year) {
            ++out.other_year_rows;
            continue;
        }
        const int day = static_cast<int>(julian_day(date.month, date.day, date.year) - year_span(date.year).first_day + 1);
        if (auto [it, added] = line_of_day.emplace(std::pair{date.year, day}, row->line); !added)
            return csv_fault(row->line, "the date " + date_text + " is also on line " + std::to_string(it->second));
        CsvImport& into = out.years[date.year];
        into.data.file_year = date.year;
        if (std::string error = take_row(row->fields, file.at, day, into); !error.empty()) return csv_fault(row->line, error);
        ++into.days;
    }
    if (!station.empty() && station_rows == 0)
        return csv_fault(no_line, "the file has no row of the station '" + to_utf8(station) + "'" +
                                      (file.stations.names.empty() ? "" : "; it holds " + station_list(file.stations.names)));
    if (station_rows == 0) return csv_fault(no_line, "the file has no rows after its header");
    if (out.years.empty())
        return csv_fault(no_line, "the file has no row of the year " + std::to_string(*year) + "; its rows are of " +
                                      years_text(years_seen));
    return out;
}

}  // namespace

Result<CsvImport> year_from_csv(std::string_view text, std::optional<int> year, std::string_view station) {
    const Result<StationFile> file = read_station_file(text, station);
    if (!file) return file.failure();
    Result<RowsTaken> taken = take_rows(*file, station, year, false);
    if (!taken) return taken.failure();
    RowsTaken& rows = *taken;
    CsvImport out = std::move(rows.years.begin()->second);
    out.other_year_rows = rows.other_year_rows;
    return out;
}

Result<CsvYears> years_from_csv(std::string_view text, std::string_view station) {
    const Result<StationFile> file = read_station_file(text, station);
    if (!file) return file.failure();
    Result<RowsTaken> taken = take_rows(*file, station, std::nullopt, true);
    if (!taken) return taken.failure();
    RowsTaken& rows = *taken;
    return CsvYears{std::move(rows.station), std::move(rows.years)};
}

}  // namespace climora
