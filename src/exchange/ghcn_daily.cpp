#include "exchange/ghcn_daily.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <vector>

#include "data/calendar.h"
#include "data/iso_date.h"
#include "data/number_text.h"
#include "exchange/archive_forms.h"
#include "files/field_reader.h"
#include "files/year_file.h"

namespace climora {
namespace {

// The elements taken; every other is skipped.
enum class Element { high, low, amount, snow, depth, other };
constexpr std::size_t taken_elements = 5;

Element element_of(std::string_view code) {
    if (code == "TMAX") return Element::high;
    if (code == "TMIN") return Element::low;
    if (code == "PRCP") return Element::amount;
    if (code == "SNOW") return Element::snow;
    if (code == "SNWD") return Element::depth;
    return Element::other;
}

// A fault of the file: its reason, and the line at fault, counted from 1 (0 for the whole file).
Failure ghcn_fault(int line, std::string reason) { return Failure{std::move(reason), 0, line}; }

constexpr char trace_flag = 'T';

// The fixed-width form: where each part of a line stands (counted from 0) and how long a line is.
namespace dly {
constexpr std::size_t id_at = 0, id_length = archive_id_length, year_at = 11, month_at = 15, element_at = 17, days_at = 21;
constexpr std::size_t group_length = 8, value_length = 5;  // a value, then its three flags
constexpr std::size_t line_length = days_at + 31 * group_length;
static_assert(line_length == fixed_width_line);
}  // namespace dly

constexpr std::size_t csv_fields = 8;

// The most of a line that is kept while it runs on from piece to piece: far more than a line of either
// form, and enough of a file's first line to tell what the file is. A file without line ends (a binary
// file, or text that unpacks to hundreds of megabytes of one line) is then never held whole.
constexpr std::size_t longest_line_kept = 4096;

// A whole number as the archive writes it: blanks before it, an optional minus sign, digits.
std::optional<int> whole_number(std::string_view text) {
    std::size_t at = 0;
    while (at < text.size() && text[at] == ' ') ++at;
    const bool negative = at < text.size() && text[at] == '-';
    at += negative;
    const std::size_t digits = text.size() - at;
    if (digits == 0 || digits > 6) return std::nullopt;
    int value = 0;
    for (; at < text.size(); ++at) {
        const unsigned digit = static_cast<unsigned char>(text[at]) - '0';
        if (digit > 9) return std::nullopt;
        value = value * 10 + static_cast<int>(digit);
    }
    return negative ? -value : value;
}

// A value of the fixed-width form, by the same rule in its five columns: a century holds half a million.
inline bool field_value(const char* field, int& out) {
    std::size_t at = 0;
    while (at < dly::value_length && field[at] == ' ') ++at;
    const bool negative = at < dly::value_length && field[at] == '-';
    at += negative;
    if (at == dly::value_length) return false;
    int value = 0;
    for (; at < dly::value_length; ++at) {
        const unsigned digit = static_cast<unsigned char>(field[at]) - '0';
        if (digit > 9) return false;
        value = value * 10 + static_cast<int>(digit);
    }
    out = negative ? -value : value;
    return true;
}

// A text of the file in a reason: a control character (a NUL, the escape that starts a terminal's
// commands) is shown as '?', so a hostile file cannot write to the terminal through the message.
std::string quoted(std::string_view text) {
    std::string out = "'" + std::string(text) + "'";
    for (char& c : out)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
    return out;
}

bool same_station(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               auto up = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; };
               return up(x) == up(y);
           });
}

// Division of a whole number, rounded to the nearest whole number with halves away from zero, exactly.
long rounded_quotient(long numerator, long denominator) {
    const long half = denominator / 2;
    return numerator >= 0 ? (numerator + half) / denominator : -((-numerator + half) / denominator);
}

// Room for any text of a value: a long's digits, its sign, a point and a decimal.
using ValueBuffer = std::array<char, 24>;

// A whole number into the buffer.
std::string_view whole_text(long value, ValueBuffer& buffer) {
    const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value).ptr;
    return {buffer.data(), static_cast<std::size_t>(end - buffer.data())};
}

// A number of tenths with one decimal into the buffer: 128 -> "12.8", -5 -> "-0.5".
std::string_view tenths_text(long tenths, ValueBuffer& buffer) {
    char* end = buffer.data();
    if (tenths < 0) *end++ = '-';
    const long magnitude = std::labs(tenths);
    end = std::to_chars(end, buffer.data() + buffer.size() - 2, magnitude / 10).ptr;
    *end++ = '.';
    *end++ = static_cast<char>('0' + magnitude % 10);
    return {buffer.data(), static_cast<std::size_t>(end - buffer.data())};
}

// A text as long as a year file's value field holds.
constexpr std::size_t value_field = 5;

// A temperature's text in the units asked for, in the buffer; empty for none.
std::string_view temperature_text(int tenths_celsius, GhcnUnits units, ValueBuffer& buffer) {
    if (tenths_celsius == ghcn_none) return {};
    if (units == GhcnUnits::us) return whole_text(rounded_quotient(static_cast<long>(tenths_celsius) * 9 + 1600, 50), buffer);
    const std::string_view text = tenths_text(tenths_celsius, buffer);
    // Beyond any real temperature, but a field holds no more: the whole degrees then.
    if (text.size() > value_field) return whole_text(rounded_quotient(tenths_celsius, 10), buffer);
    return text;
}

// A note is put together in place: a station that measures snow gives a note on every winter's day.
class NoteWriter {
public:
    void add(std::string_view part) {
        if (size_ > 0) put(", ");
        put(part);
    }
    // A length of snow: millimetres, or inches as they are observed (snowfall in tenths of an inch, snow
    // depth in whole inches).
    void add_length(std::string_view what, int mm, bool tenths_of_inch, GhcnUnits units) {
        add(what);
        ValueBuffer buffer;
        if (units == GhcnUnits::metric) put(whole_text(mm, buffer)), put(" mm");
        else if (tenths_of_inch) put(tenths_text(rounded_quotient(static_cast<long>(mm) * 50, 127), buffer)), put(" in");
        else put(whole_text(rounded_quotient(static_cast<long>(mm) * 5, 127), buffer)), put(" in");
    }
    // At most as long as a note may be.
    std::string_view text() const { return {text_.data(), std::min(size_, static_cast<std::size_t>(max_note_length))}; }

private:
    void put(std::string_view part) {
        const std::size_t n = std::min(part.size(), text_.size() - size_);
        std::copy_n(part.begin(), n, text_.begin() + static_cast<std::ptrdiff_t>(size_));
        size_ += n;
    }
    std::array<char, 96> text_;
    std::size_t size_ = 0;
};

// Most days' notes say nothing: they are known empty without being made.
bool says_something(const GhcnNote& parts) {
    return parts.trace || parts.snow_trace || parts.snow > 0 || parts.depth_trace || parts.depth > 0;
}

void write_note(NoteWriter& note, const GhcnNote& parts, GhcnUnits units) {
    if (parts.trace) note.add("trace");
    // Snowfall and snow depth are named when there was some: a station that measures them reports 0 on
    // every day without snow, and a note on each such day would bury the notes that say something.
    if (parts.snow_trace) note.add("snow trace");
    else if (parts.snow > 0) note.add_length("snow ", parts.snow, true, units);
    if (parts.depth_trace) note.add("depth trace");
    else if (parts.depth > 0) note.add_length("depth ", parts.depth, false, units);
}

// What is known of a year being filled, besides its values: which values it was given (to refuse one
// given twice), how many failed the archive's checks, and whether it has a high, a low or an amount.
struct YearChecks {
    std::array<std::bitset<max_day_index + 1>, taken_elements> given;
    int flagged = 0;
    bool has_value = false;
};

constexpr std::array<const char*, taken_elements> element_codes{"TMAX", "TMIN", "PRCP", "SNOW", "SNWD"};

// The month of a station line (or of a CSV line's day): checked once for all its values.
struct LineMonth {
    int year = 0, month = 0, length = 0;
    Element element = Element::other;
    GhcnYear* values = nullptr;  // nullptr when its values are skipped (another element or year)
    YearChecks* checks = nullptr;
    int start = 0;               // the day index before the month's first day
};

// A value that a line gives: its element, year and day index.
struct GivenValue {
    Element element;
    int year;
    std::size_t day;
    friend bool operator==(const GivenValue&, const GivenValue&) = default;
};

// The reasons a line is refused, made only when one is: the loop over a century of values stays small.
[[gnu::cold]] std::string bad_length(std::size_t length) {
    return "the line has " + std::to_string(length) + " characters where a line of the fixed-width form has " +
           std::to_string(dly::line_length);
}

[[gnu::cold]] std::string bad_value(std::size_t i, std::string_view field) {
    const std::size_t column = dly::days_at + i * dly::group_length + 1;
    return "the value of day " + std::to_string(i + 1) + " " + quoted(field) + " (columns " + std::to_string(column) +
           "-" + std::to_string(column + dly::value_length - 1) + ") is not a whole number";
}

[[gnu::cold]] std::string no_such_month(int month) {
    return "there is no month " + std::to_string(month) + "; months run from 01 to 12";
}

[[gnu::cold]] std::string no_such_day(const LineMonth& month, int day) {
    return "there is no day " + std::to_string(day) + " in " + std::string(month_name[static_cast<std::size_t>(month.month)]) +
           " " + std::to_string(month.year) + ", which has " + std::to_string(month.length) + " days";
}

[[gnu::cold]] std::string given_twice_text(const GivenValue& value, int first_line) {
    const Date date = calendar_date(year_span(value.year).first_day + static_cast<long>(value.day) - 1);
    return "the " + std::string(element_codes[static_cast<std::size_t>(value.element)]) + " of " + iso_date_text(date) +
           " is also on line " + std::to_string(first_line);
}

class StationReader {
public:
    // watched: a value whose first line is wanted (first_line_of_watched()); none in the usual reading.
    explicit StationReader(const GhcnOptions& options, std::optional<GivenValue> watched = std::nullopt)
        : options_(options), watched_(watched) {}

    // Takes one line of `length` bytes without its line end, of which `line` is all or, for a line far too
    // long, the start; the first tells the form of the file. False when it is refused, and error() says why.
    bool take_line(std::string_view line, std::size_t length, int number);
    const std::string& error() const { return error_; }
    // The value given twice that stopped the reading, if that is what stopped it.
    const std::optional<GivenValue>& given_twice() const { return given_twice_; }
    int first_line_of_watched() const { return watched_line_; }

    Result<GhcnYears> finish();

private:
    bool refuse(std::string reason) {
        error_ = std::move(reason);
        return false;
    }
    bool take_dly(std::string_view line, int number);
    bool take_csv(std::string_view line, int number);
    // Whether the lines of this station are taken; also records the stations the file holds.
    bool wanted_station(std::string_view id, int number);
    // The month a value of the station is given for, checked.
    bool open_month(int year, int month, Element element, LineMonth& out);
    // One value of a day of that month.
    bool take_day(const LineMonth& month, int day, int value, char measurement, char quality, int number);

    const GhcnOptions& options_;
    std::optional<ArchiveForm> form_;  // told by the first line
    std::optional<GivenValue> watched_;
    int watched_line_ = 0;
    std::string error_;
    std::optional<GivenValue> given_twice_;
    std::vector<std::string> stations_;
    int second_station_line_ = 0;
    std::string taken_station_;
    std::map<int, GhcnYear> years_;
    std::map<int, YearChecks> checks_;
    // The last month whose values were taken: lines come month by month, so the lookup is mostly saved.
    int last_year_ = 0, last_month_ = 0;
    GhcnYear* last_values_ = nullptr;
    YearChecks* last_checks_ = nullptr;
    int last_start_ = 0;
    std::pair<int, int> span_{max_year, min_year};
    bool any_value_ = false;
};

bool StationReader::wanted_station(std::string_view id, int number) {
    if (stations_.empty() || stations_.back() != id) {
        if (std::find(stations_.begin(), stations_.end(), id) == stations_.end()) {
            stations_.emplace_back(id);
            if (stations_.size() == 2) second_station_line_ = number;
        }
    }
    // Without a station chosen the first one's values are taken, and a second makes the file refused for its
    // stations once it is read (finish()); the second's values, on days the first may have too, are not taken.
    const bool wanted = options_.station.empty() ? id == stations_.front() : same_station(id, options_.station);
    if (wanted && taken_station_.empty()) taken_station_ = id;
    return wanted;
}

bool StationReader::open_month(int year, int month, Element element, LineMonth& out) {
    any_value_ = true;
    if (year < min_year || year > max_year)
        return refuse("the year " + std::to_string(year) + " is outside the calendar's years");
    out = LineMonth{year, month, month_length(month, year), element};
    span_ = {std::min(span_.first, year), std::max(span_.second, year)};
    if (element == Element::other || (options_.year && *options_.year != year)) return true;
    if (year != last_year_ || month != last_month_ || !last_values_) {
        if (year != last_year_ || !last_values_) last_values_ = &years_[year], last_checks_ = &checks_[year];
        last_year_ = year, last_month_ = month;
        last_start_ = static_cast<int>(julian_day(month, 1, year) - year_span(year).first_day);
    }
    out.values = last_values_;
    out.checks = last_checks_;
    out.start = last_start_;
    return true;
}

inline bool StationReader::take_day(const LineMonth& month, int day, int value, char measurement, char quality,
                                    int number) {
    if (day < 1 || day > month.length) return refuse(no_such_day(month, day));
    if (!month.values) return true;
    YearChecks& checks = *month.checks;
    const auto index = static_cast<std::size_t>(month.start + day);
    const GivenValue given{month.element, month.year, index};
    auto seen = checks.given[static_cast<std::size_t>(month.element)][index];
    if (seen) {
        given_twice_ = given;
        return false;
    }
    seen = true;
    if (watched_ == given) watched_line_ = number;
    if (quality != ' ' && quality != '\0') {
        ++checks.flagged;
        return true;
    }
    const bool trace = measurement == trace_flag && value == 0;
    GhcnYear& year = *month.values;
    GhcnNote& note = year.notes[index];
    switch (month.element) {
        case Element::high: year.high[index] = value, checks.has_value = true; break;
        case Element::low: year.low[index] = value, checks.has_value = true; break;
        case Element::amount:
            year.amount[index] = value, checks.has_value = true;
            note.trace = trace;
            break;
        case Element::snow: note.snow = value, note.snow_trace = trace; break;
        case Element::depth: note.depth = value, note.depth_trace = trace; break;
        case Element::other: break;
    }
    return true;
}

bool StationReader::take_line(std::string_view line, std::size_t length, int number) {
    if (!form_) {
        const Result<ArchiveForm> form = archive_form(line);
        if (!form) return refuse(form.reason());
        form_ = *form;
    }
    const bool csv = *form_ == ArchiveForm::by_station_csv;
    if (line.size() < length || (csv && length > longest_line_kept))
        return refuse(csv ? "the line has " + std::to_string(length) + " characters, far more than a line of the CSV form"
                          : bad_length(length));
    return csv ? take_csv(line, number) : take_dly(line, number);
}

bool StationReader::take_dly(std::string_view line, int number) {
    if (line.size() != dly::line_length) return refuse(bad_length(line.size()));
    const std::string_view id = line.substr(dly::id_at, dly::id_length);
    const std::string_view year = line.substr(dly::year_at, 4), month = line.substr(dly::month_at, 2);
    if (!all_digits(year)) return refuse("the year " + quoted(year) + " (columns 12-15) is not a number");
    if (!all_digits(month)) return refuse("the month " + quoted(month) + " (columns 16-17) is not a number");
    // An impossible month is refused also when the line gives no value for it.
    if (const int number_of_month = digits_value(month); number_of_month < 1 || number_of_month > 12)
        return refuse(no_such_month(number_of_month));
    const Element element = element_of(line.substr(dly::element_at, 4));
    // Every value is checked, also of the elements and years that are skipped.
    std::array<int, 31> values;
    for (std::size_t i = 0; i < 31; ++i) {
        const char* field = line.data() + dly::days_at + i * dly::group_length;
        if (!field_value(field, values[i])) return refuse(bad_value(i, {field, dly::value_length}));
    }
    if (!wanted_station(id, number)) return true;
    LineMonth target;
    bool opened = false;
    for (std::size_t i = 0; i < 31; ++i) {
        if (values[i] == ghcn_none) continue;
        if (!opened && !open_month(digits_value(year), digits_value(month), element, target)) return false;
        opened = true;
        const std::size_t flags = dly::days_at + i * dly::group_length + dly::value_length;
        if (!take_day(target, static_cast<int>(i) + 1, values[i], line[flags], line[flags + 1], number)) return false;
    }
    return true;
}

bool StationReader::take_csv(std::string_view line, int number) {
    std::array<std::string_view, csv_fields> fields;
    std::size_t count = 0, start = 0;
    for (;;) {
        const std::size_t comma = line.find(',', start);
        if (count < csv_fields) fields[count] = line.substr(start, comma - start);
        ++count;
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    if (count != csv_fields)
        return refuse("the line has " + std::to_string(count) + " fields where a line of the CSV form has " +
                      std::to_string(csv_fields) + ": ID,YYYYMMDD,ELEMENT,VALUE,MFLAG,QFLAG,SFLAG,OBSTIME");
    const std::string_view id = fields[0], date = fields[1];
    if (id.empty()) return refuse("the line names no station");
    if (id.size() != archive_id_length)
        return refuse("the station id " + quoted(id) + " has " + std::to_string(id.size()) +
                      " characters where the archive's ids have " + std::to_string(archive_id_length));
    if (date.size() != 8 || !all_digits(date)) return refuse("the date " + quoted(date) + " is not written YYYYMMDD");
    // An impossible date is refused also when the line gives no value for it.
    const int year = digits_value(date.substr(0, 4)), month = digits_value(date.substr(4, 2)), day = digits_value(date.substr(6, 2));
    if (month < 1 || month > 12) return refuse(no_such_month(month));
    if (const int length = month_length(month, year); day < 1 || day > length)
        return refuse(no_such_day(LineMonth{year, month, length}, day));
    const std::optional<int> value = whole_number(fields[3]);
    if (!value) return refuse("the value " + quoted(fields[3]) + " is not a whole number");
    for (std::size_t flag = 4; flag <= 6; ++flag)
        if (fields[flag].size() > 1) return refuse("the flag " + quoted(fields[flag]) + " is longer than one character");
    if (!wanted_station(id, number) || *value == ghcn_none) return true;
    LineMonth target;
    if (!open_month(year, month, element_of(fields[2]), target)) return false;
    auto flag = [](std::string_view field) { return field.empty() ? ' ' : field[0]; };
    return take_day(target, day, *value, flag(fields[4]), flag(fields[5]), number);
}

std::string station_list(const std::vector<std::string>& names) {
    constexpr std::size_t shown = 5;
    std::string out;
    for (std::size_t i = 0; i < names.size() && i < shown; ++i) out += (i ? ", " : "") + names[i];
    if (names.size() > shown) out += " and " + std::to_string(names.size() - shown) + " more";
    return out;
}

std::string years_text(std::pair<int, int> span) {
    if (span.first == span.second) return "of the year " + std::to_string(span.first);
    return "of the years " + std::to_string(span.first) + " to " + std::to_string(span.second);
}

Result<GhcnYears> StationReader::finish() {
    if (stations_.empty()) return ghcn_fault(0, "the file holds no line of a station");
    if (options_.station.empty() && stations_.size() > 1)
        return ghcn_fault(second_station_line_, "the file holds the lines of " + std::to_string(stations_.size()) +
                                                    " stations (" + station_list(stations_) + "); choose one with --station");
    if (taken_station_.empty())
        return ghcn_fault(0, "the file has no line of the station " + options_.station + "; it holds " + station_list(stations_));
    GhcnYears out;
    out.station = taken_station_;
    out.span = span_;
    // The years are handed over as they are, without those that have no high, low or amount.
    for (const auto& [year, checks] : checks_) {
        if (!checks.has_value) {
            years_.erase(year);
            continue;
        }
        years_.at(year).year = year;
        out.flagged += checks.flagged;
    }
    out.years = std::move(years_);
    if (out.years.empty()) {
        if (!any_value_) return ghcn_fault(0, "the file has no value of the station " + taken_station_);
        if (options_.year)
            return ghcn_fault(0, "the file has no high, low or amount (TMAX, TMIN, PRCP) of the year " +
                                     std::to_string(*options_.year) + "; its lines are " + years_text(span_));
        return ghcn_fault(0, "the file has no high, low or amount (TMAX, TMIN, PRCP)");
    }
    return out;
}

// The amount of a day in the units asked for; 0 for none.
double day_amount(int tenths_mm, GhcnUnits units) { return tenths_mm == ghcn_none ? 0 : ghcn_amount(tenths_mm, units); }

}  // namespace

std::string ghcn_temperature_text(int tenths_celsius, GhcnUnits units) {
    ValueBuffer buffer;
    return std::string(temperature_text(tenths_celsius, units, buffer));
}

double ghcn_amount(int tenths_mm, GhcnUnits units) {
    if (units == GhcnUnits::metric) {
        // 1000 mm and more would take six characters with a decimal.
        if (std::abs(tenths_mm) >= 10000) return static_cast<double>(rounded_quotient(tenths_mm, 10));
        return tenths_mm / 10.0;
    }
    const long hundredths = rounded_quotient(static_cast<long>(tenths_mm) * 50, 127);
    if (std::labs(hundredths) >= 10000) return static_cast<double>(rounded_quotient(hundredths, 100));
    return static_cast<double>(hundredths) / 100.0;
}

YearData ghcn_year_data(const GhcnYear& year, GhcnUnits units) {
    YearData data;
    data.file_year = year.year;
    ValueBuffer buffer;
    for (std::size_t day = 1; day <= max_day_index; ++day) {
        data.day_high[day] = temperature_text(year.high[day], units, buffer);
        data.day_low[day] = temperature_text(year.low[day], units, buffer);
        data.day_prec[day] = day_amount(year.amount[day], units);
        if (!says_something(year.notes[day])) continue;
        NoteWriter note;
        write_note(note, year.notes[day], units);
        data.day_note[day] = note.text();
    }
    return data;
}

std::string ghcn_year_file_text(const GhcnYear& year, GhcnUnits units) {
    std::string out;
    out.reserve(usual_year_file_size);
    append_year_line(out, year.year);
    ValueBuffer high, low;
    for (std::size_t day = 1; day <= max_day_index; ++day) {
        NoteWriter note;
        if (says_something(year.notes[day])) write_note(note, year.notes[day], units);
        append_day_line(out, temperature_text(year.high[day], units, high), temperature_text(year.low[day], units, low),
                        day_amount(year.amount[day], units), note.text());
    }
    return out;
}

namespace {

// What reading the lines of a file came to: the number of the line that was refused (0 for none), whether
// there was any line that is not empty, and why the file could not be read, if it could not.
struct LinesRead {
    int refused = 0;
    bool any_line = false;
    std::optional<Failure> unread;
};

// Reads the lines of the file, up to the line `last` (0 for all), into the reader. Each byte is looked at
// where it lies in its piece; only a line that runs on into the next piece is put together, and only
// its start when it runs on far longer than a line of either form.
LinesRead read_lines(const TextPieces& pieces, StationReader& reader, int last = 0) {
    LinesRead read;
    int number = 0;
    // A line that runs on into the next piece: its start, its length, and whether its last byte is a CR.
    std::string split_line;
    std::size_t split_length = 0;
    bool split_ends_in_cr = false;
    auto keep = [&](std::string_view part) {
        if (part.empty()) return;
        split_line.append(part.substr(0, longest_line_kept - std::min(longest_line_kept, split_line.size())));
        split_length += part.size();
        split_ends_in_cr = part.back() == '\r';
    };
    // Takes one whole line of `length` bytes, of which `line` is all or the start; false to stop.
    auto take_line = [&](std::string_view line, std::size_t length, bool ends_in_cr) {
        ++number;
        if (ends_in_cr) {
            --length;
            if (line.size() > length) line.remove_suffix(1);
        }
        if (number == 1) {
            const std::string_view text = without_byte_order_mark(line);
            length -= line.size() - text.size();
            line = text;
        }
        if (length == 0) return last == 0 || number < last;
        read.any_line = true;
        if (!reader.take_line(line, length, number)) {
            read.refused = number;
            return false;
        }
        return last == 0 || number < last;
    };
    auto take_split_line = [&] {
        const bool go_on = take_line(split_line, split_length, split_ends_in_cr);
        split_line.clear(), split_length = 0, split_ends_in_cr = false;
        return go_on;
    };
    const Status status = pieces([&](std::string_view piece) {
        for (std::size_t start = 0; start < piece.size();) {
            const std::size_t end = piece.find('\n', start);
            if (end == std::string_view::npos) {
                keep(piece.substr(start));
                return true;
            }
            const std::string_view part = piece.substr(start, end - start);
            start = end + 1;
            if (split_length > 0) keep(part);
            const bool go_on =
                split_length > 0 ? take_split_line() : take_line(part, part.size(), !part.empty() && part.back() == '\r');
            if (!go_on) return false;
        }
        return true;
    });
    if (!status) read.unread = status.failure();
    else if (split_length > 0 && read.refused == 0 && (last == 0 || number < last)) take_split_line();
    return read;
}

// Where a value given twice was given first: the lines are read again up to the second, watching for it.
// Only a refused file costs this; the usual reading keeps a bit per value, not a line number.
[[gnu::cold]] int first_line_giving(const TextPieces& pieces, const GhcnOptions& options, const GivenValue& value,
                                    int second_line) {
    StationReader watcher(options, value);
    read_lines(pieces, watcher, second_line - 1);
    return watcher.first_line_of_watched();
}

}  // namespace

Result<GhcnYears> read_ghcn_daily(const TextPieces& pieces, const GhcnOptions& options) {
    StationReader reader(options);
    const LinesRead read = read_lines(pieces, reader);
    if (read.unread) return *read.unread;
    if (const int refused = read.refused; refused != 0) {
        if (const std::optional<GivenValue>& twice = reader.given_twice())
            return ghcn_fault(refused, given_twice_text(*twice, first_line_giving(pieces, options, *twice, refused)));
        return ghcn_fault(refused, reader.error());
    }
    if (!read.any_line) return ghcn_fault(0, "the file is empty");
    return reader.finish();
}

Result<GhcnYears> read_ghcn_daily(std::string_view text, const GhcnOptions& options) {
    return read_ghcn_daily(one_piece(text), options);
}

}  // namespace climora
