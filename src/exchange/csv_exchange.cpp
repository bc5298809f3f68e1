#include "exchange/csv_exchange.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <map>

#include "data/calendar.h"
#include "data/iso_date.h"
#include "data/number_text.h"
#include "data/text_encoding.h"
#include "exchange/archive_forms.h"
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
    // A station file of the daily archive has no header: its first line is data.
    std::string line;
    for (const std::string& field : header.fields) line += (line.empty() ? "" : ",") + field;
    if (const Result<ArchiveForm> form = archive_form(line); form)
        return std::string("; it is a line of the daily climate archive's ") +
               (*form == ArchiveForm::fixed_width ? "fixed-width" : "by-station CSV") +
               " form, which --import ghcn reads";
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

// A control character that a year cannot hold: its texts are lines of a text file that people type on the
// edit screen, and a NUL would end a text early for many a program that reads the file. Tabs are blanks,
// and line ends are made spaces (year_file_field).
bool is_control(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return (byte < 0x20 && c != '\t' && c != '\n' && c != '\r') || byte == 0x7F;
}

// The cell of a column, refused when it holds a control character.
Status without_control(std::string_view cell, const ColumnNames& column) {
    const auto control = std::find_if(cell.begin(), cell.end(), is_control);
    if (control == cell.end()) return Done{};
    constexpr char digits[] = "0123456789ABCDEF";
    const auto byte = static_cast<unsigned char>(*control);
    return Failure{std::string(column.what) + " holds a control character (byte 0x" + digits[byte >> 4] +
                   digits[byte & 0xF] + "), which a weather year cannot hold"};
}

const ColumnNames& column_names(Column c) { return columns[static_cast<std::size_t>(c)]; }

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

// The amount of a cell, or why it is none.
Result<double> amount_of(const std::string& amount) {
    double prec = 0;
    if (!amount.empty() && !is_amount(amount)) return Failure{"the precipitation '" + amount + "' is not a number"};
    if (!parse_number(amount, prec))
        return Failure{"the precipitation '" + amount + "' has a power of ten beyond what a number can hold"};
    // A year file refuses such an amount, so a year holding one could never be opened again.
    if (std::fabs(prec) > max_precipitation)
        return Failure{"the precipitation '" + amount + "' is beyond " + number_text(max_precipitation).substr(1)};
    return prec;
}

// A year as its rows fill it, held compactly: a station's history of centuries is thousands of years held
// at once until every row is read. A day is given once (a date given twice is refused), so its texts
// are added to one buffer and found by their place, a third of what a weather year holds.
class YearRows {
public:
    explicit YearRows(int year) : year_(year) {}

    // The line a day was given on; 0 while it has not been given.
    int line_of(std::size_t day) const { return days_[day].line; }

    void set_day(std::size_t day, int line, std::string_view high, std::string_view low, double prec, std::string_view note) {
        Day& d = days_[day];
        d.line = line;
        d.at = static_cast<std::uint32_t>(texts_.size());
        d.high = static_cast<std::uint32_t>(high.size());
        d.low = static_cast<std::uint32_t>(low.size());
        d.note = static_cast<std::uint32_t>(note.size());
        d.prec = prec;
        texts_.append(high).append(low).append(note);
    }

    YearData data() const {
        YearData out;
        out.file_year = year_;
        for (std::size_t day = 1; day <= max_day_index; ++day) {
            out.day_high[day] = high(day);
            out.day_low[day] = low(day);
            out.day_prec[day] = days_[day].prec;
            out.day_note[day] = note(day);
        }
        return out;
    }

    // Exactly year_file_text(data()), written without the weather year.
    std::string year_file() const {
        std::string out;
        out.reserve(usual_year_file_size);
        append_year_line(out, year_);
        for (std::size_t day = 1; day <= max_day_index; ++day)
            append_day_line(out, high(day), low(day), days_[day].prec, note(day));
        return out;
    }

    int days = 0;       // rows taken into the year
    int notes_cut = 0;  // notes cut to the length a note may have

private:
    struct Day {
        std::uint32_t at = 0, high = 0, low = 0, note = 0;  // where the texts start and their lengths
        int line = 0;
        double prec = 0;
    };
    std::string_view high(std::size_t day) const { return {texts_.data() + days_[day].at, days_[day].high}; }
    std::string_view low(std::size_t day) const {
        return {texts_.data() + days_[day].at + days_[day].high, days_[day].low};
    }
    std::string_view note(std::size_t day) const {
        return {texts_.data() + days_[day].at + days_[day].high + days_[day].low, days_[day].note};
    }

    int year_;
    DayArray<Day> days_{};
    std::string texts_;
};

// The rows of a station file taken as they are read: the header first, then each row into its year.
// Faults are found in the order of the file, but one kind comes first whatever the rows hold: a file of
// several stations with none chosen is told so, so after a fault the rest of such a file is still read
// for its stations.
class StationRows {
public:
    StationRows(std::string_view station, std::optional<int> year, bool all_years)
        : station_(station), wanted_station_(lower(to_utf8(station))), year_(year), all_years_(all_years) {}

    Status take(const CsvRecord& record) { return header_fields_ == 0 ? take_header(record) : take_row(record); }

    // Once every row is read: the fault that stops the import, if any.
    Status finish() const;

    std::map<int, YearRows>& years() { return years_; }
    const std::string& station_taken() const { return station_taken_; }
    int other_year_rows() const { return other_year_rows_; }

private:
    Status take_header(const CsvRecord& header);
    Status take_row(const CsvRecord& row);
    Status take_station_row(const CsvRecord& row);
    void note_station(const CsvRecord& row);
    bool several_stations_unchosen() const { return station_.empty() && stations_.names.size() > 1; }

    const std::string station_;
    const std::string wanted_station_;
    std::optional<int> year_;
    const bool all_years_;
    std::size_t header_fields_ = 0;
    ColumnPlaces at_;
    std::vector<int> station_at_;
    Stations stations_;
    std::optional<Failure> row_fault_;  // the first fault of a row, while the rest is read for its stations
    std::map<int, YearRows> years_;
    std::string station_taken_;  // the station column's value of the rows taken; empty without one
    std::pair<int, int> years_seen_{max_year, min_year};  // the first and last year of the rows, for a message
    int station_rows_ = 0;                                 // rows of the station chosen, or all rows
    int other_year_rows_ = 0;
};

Status StationRows::take_header(const CsvRecord& header) {
    const Result<ColumnPlaces> found = find_columns(header);
    if (!found) return found.failure();
    at_ = *found;
    station_at_ = station_columns(header);
    header_fields_ = header.fields.size();
    if (!station_.empty() && station_at_.empty())
        return csv_fault(header.line, "the header has no column naming the station (station, location, name)");
    return Done{};
}

void StationRows::note_station(const CsvRecord& row) {
    if (station_at_.empty() || row.fields.size() != header_fields_) return;  // the import reports a row that is short
    std::string name = station_cell(row, station_at_.front());
    if (name.empty() || std::find(stations_.names.begin(), stations_.names.end(), name) != stations_.names.end()) return;
    stations_.names.push_back(std::move(name));
    if (stations_.names.size() == 2) stations_.second_line = row.line;
}

Status StationRows::take_row(const CsvRecord& row) {
    note_station(row);
    // The file is refused for its stations now, or the first fault already found stands: only stations are
    // looked for.
    if (several_stations_unchosen() || row_fault_) return Done{};
    Status taken = take_station_row(row);
    // A file that cannot hold a second station stops at its first fault.
    if (taken || !station_.empty() || station_at_.empty()) return taken;
    row_fault_ = taken.failure();
    return Done{};
}

Status StationRows::take_station_row(const CsvRecord& row) {
    if (row.fields.size() != header_fields_)
        return csv_fault(row.line, "the row has " + std::to_string(row.fields.size()) + " fields where the header has " +
                                       std::to_string(header_fields_));
    if (!station_.empty() && !of_station(row, station_at_, wanted_station_)) return Done{};
    ++station_rows_;
    if (station_taken_.empty() && !station_at_.empty()) station_taken_ = station_cell(row, station_at_.front());
    auto cell = [&](Column c) -> const std::string& { return row.fields[static_cast<std::size_t>(at_.at(c))]; };
    if (Status clean = without_control(cell(Column::date), column_names(Column::date)); !clean)
        return csv_fault(row.line, clean.reason());
    const std::string date_text = trimmed(cell(Column::date));
    const Result<Date> parsed_date = parse_iso_date(date_text);
    if (!parsed_date) return csv_fault(row.line, parsed_date.reason());
    const Date& date = *parsed_date;
    if (!year_ && !all_years_) year_ = date.year;
    years_seen_ = {std::min(years_seen_.first, date.year), std::max(years_seen_.second, date.year)};
    if (!all_years_ && date.year != *year_) {
        ++other_year_rows_;
        return Done{};
    }
    const auto day = static_cast<std::size_t>(julian_day(date.month, date.day, date.year) - year_span(date.year).first_day + 1);
    YearRows& into = years_.try_emplace(date.year, date.year).first->second;
    if (const int first = into.line_of(day); first != 0)
        return csv_fault(row.line, "the date " + date_text + " is also on line " + std::to_string(first));
    for (const Column c : {Column::high, Column::low, Column::precipitation, Column::note}) {
        if (at_.at(c) < 0) continue;
        if (Status clean = without_control(cell(c), column_names(c)); !clean) return csv_fault(row.line, clean.reason());
    }
    const Result<double> amount = amount_of(cell(Column::precipitation));
    if (!amount) return csv_fault(row.line, amount.reason());
    // Every text the edit screen takes ("1-2", "--") and a year file holds is taken; --check finds those
    // that are no plain number.
    std::string note;
    if (at_.at(Column::note) >= 0) {
        note = year_file_field(cell(Column::note));
        if (cut_note(note)) ++into.notes_cut;
    }
    into.set_day(day, row.line, year_file_field(cell(Column::high)), year_file_field(cell(Column::low)), *amount, note);
    ++into.days;
    return Done{};
}

Status StationRows::finish() const {
    if (header_fields_ == 0) return csv_fault(no_line, "the file is empty; it needs a header line naming its columns");
    if (several_stations_unchosen())
        return csv_fault(stations_.second_line, "the file holds the rows of " + std::to_string(stations_.names.size()) +
                                                    " stations (" + station_list(stations_.names) +
                                                    "); choose one with --station");
    if (row_fault_) return *row_fault_;
    if (!station_.empty() && station_rows_ == 0)
        return csv_fault(no_line, "the file has no row of the station '" + to_utf8(station_) + "'" +
                                      (stations_.names.empty() ? "" : "; it holds " + station_list(stations_.names)));
    if (station_rows_ == 0) return csv_fault(no_line, "the file has no rows after its header");
    if (years_.empty())
        return csv_fault(no_line, "the file has no row of the year " + std::to_string(*year_) + "; its rows are of " +
                                      years_text(years_seen_));
    return Done{};
}

// Reads the rows of a station file into `rows`: the fault that stops the import, if any.
Status read_station_rows(const TextPieces& pieces, StationRows& rows) {
    if (Status read = read_csv(pieces, [&](const CsvRecord& record) { return rows.take(record); }); !read) return read;
    return rows.finish();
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

Result<CsvImport> year_from_csv(const TextPieces& pieces, std::optional<int> year, std::string_view station) {
    StationRows rows(station, year, false);
    if (Status read = read_station_rows(pieces, rows); !read) return read.failure();
    const YearRows& taken = rows.years().begin()->second;
    CsvImport out;
    out.data = taken.data();
    out.days = taken.days;
    out.notes_cut = taken.notes_cut;
    out.other_year_rows = rows.other_year_rows();
    return out;
}

Result<CsvImport> year_from_csv(std::string_view text, std::optional<int> year, std::string_view station) {
    return year_from_csv(one_piece(text), year, station);
}

Result<CsvYears> years_from_csv(const TextPieces& pieces, std::string_view station) {
    StationRows rows(station, std::nullopt, true);
    if (Status read = read_station_rows(pieces, rows); !read) return read.failure();
    CsvYears out;
    out.station = rows.station_taken();
    // Each year is let go as its file's text is made, so the two are not held whole at once.
    std::map<int, YearRows>& years = rows.years();
    for (auto year = years.begin(); year != years.end(); year = years.erase(year)) {
        out.notes_cut += year->second.notes_cut;
        out.year_files.emplace(year->first, year->second.year_file());
    }
    return out;
}

Result<CsvYears> years_from_csv(std::string_view text, std::string_view station) {
    return years_from_csv(one_piece(text), station);
}

}  // namespace climora
