#include "data/ghcn_daily.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <vector>

#include "data/calendar.h"
#include "data/iso_date.h"
#include "data/number_text.h"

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

constexpr int missing_value = -9999;
constexpr char trace_flag = 'T';

// The fixed-width form: where each part of a line stands (counted from 0) and how long a line is.
namespace dly {
constexpr std::size_t id_at = 0, id_length = 11, year_at = 11, month_at = 15, element_at = 17, days_at = 21;
constexpr std::size_t group_length = 8, value_length = 5;  // a value, then its three flags
constexpr std::size_t line_length = days_at + 31 * group_length;  // 269
}  // namespace dly

constexpr std::size_t csv_fields = 8;

// A whole number as the archive writes it: blanks before it, an optional minus sign, digits.
std::optional<int> whole_number(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    const bool negative = !text.empty() && text.front() == '-';
    if (negative) text.remove_prefix(1);
    if (!all_digits(text) || text.size() > 6) return std::nullopt;
    const int value = digits_value(text);
    return negative ? -value : value;
}

std::string quoted(std::string_view text) { return "'" + std::string(text) + "'"; }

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

// A number of tenths with one decimal: 128 -> "12.8", -5 -> "-0.5".
std::string tenths_text(long tenths) {
    const long whole = std::labs(tenths) / 10;
    return std::string(tenths < 0 ? "-" : "") + std::to_string(whole) + "." + std::to_string(std::labs(tenths) % 10);
}

// A text as long as a year file's value field holds.
constexpr std::size_t value_field = 5;

// What a day's note says of trace, snowfall and snow depth; -1 for a value not given.
struct NoteParts {
    bool trace = false;
    int snow = -1, depth = -1;
    bool snow_trace = false, depth_trace = false;
};

std::string length_text(int mm, bool tenths_of_inch, GhcnUnits units) {
    if (units == GhcnUnits::metric) return std::to_string(mm) + " mm";
    // Snowfall is observed in tenths of an inch, snow depth in whole inches.
    if (tenths_of_inch) return tenths_text(rounded_quotient(static_cast<long>(mm) * 50, 127)) + " in";
    return std::to_string(rounded_quotient(static_cast<long>(mm) * 5, 127)) + " in";
}

std::string note_text(const NoteParts& parts, GhcnUnits units) {
    std::string note;
    auto add = [&](const std::string& part) { note += (note.empty() ? "" : ", ") + part; };
    if (parts.trace) add("trace");
    // Snowfall and snow depth are named when there was some: a station that measures them reports 0 on
    // every day without snow, and a note on each such day would bury the notes that say something.
    if (parts.snow_trace) add("snow trace");
    else if (parts.snow > 0) add("snow " + length_text(parts.snow, true, units));
    if (parts.depth_trace) add("depth trace");
    else if (parts.depth > 0) add("depth " + length_text(parts.depth, false, units));
    if (note.size() > static_cast<std::size_t>(max_note_length)) note.resize(static_cast<std::size_t>(max_note_length));
    return note;
}

// One value of one day, as either form gives it.
struct Reading {
    int year, month, day;
    Element element;
    int value;
    char measurement, quality;
};

// A year being filled: its days, where each value came from (to refuse one given twice) and its notes.
struct YearWork {
    YearData data;
    std::array<std::array<int, max_day_index + 1>, taken_elements> line_of{};
    std::array<NoteParts, max_day_index + 1> notes{};
    int flagged = 0;
    bool has_value = false;  // a high, a low or an amount
};

constexpr std::array<const char*, taken_elements> element_codes{"TMAX", "TMIN", "PRCP", "SNOW", "SNWD"};

class StationReader {
public:
    explicit StationReader(const GhcnOptions& options) : options_(options) {}

    // Takes one line of either form; what is wrong with it, or an empty text.
    std::string take_dly(std::string_view line, int number);
    std::string take_csv(std::string_view line, int number);

    Result<GhcnYears> finish();

private:
    // Whether the lines of this station are taken; also records the stations the file holds.
    bool wanted_station(std::string_view id, int number);
    std::string take(const Reading& r, int number);
    void fill(YearWork& work, int day, const Reading& r);

    const GhcnOptions& options_;
    std::vector<std::string> stations_;
    int second_station_line_ = 0;
    std::string taken_station_;
    std::map<int, YearWork> years_;
    // The month of the last value taken: its year's work and the day index before its first day.
    struct CurrentMonth {
        int year = 0, month = 0;
        YearWork* work = nullptr;
        int start = 0;
    } month_;
    std::pair<int, int> span_{max_year, min_year};
    int lines_ = 0;
};

bool StationReader::wanted_station(std::string_view id, int number) {
    if (stations_.empty() || stations_.back() != id) {
        if (std::find(stations_.begin(), stations_.end(), id) == stations_.end()) {
            stations_.emplace_back(id);
            if (stations_.size() == 2) second_station_line_ = number;
        }
    }
    const bool wanted = options_.station.empty() || same_station(id, options_.station);
    if (wanted && taken_station_.empty()) taken_station_ = id;
    return wanted;
}

std::string StationReader::take(const Reading& r, int number) {
    ++lines_;
    if (r.year < min_year || r.year > max_year)
        return "the year " + std::to_string(r.year) + " is outside the calendar's years";
    if (r.month < 1 || r.month > 12) return "there is no month " + std::to_string(r.month) + "; months run from 01 to 12";
    if (r.day < 1 || r.day > month_length(r.month, r.year))
        return "there is no day " + std::to_string(r.day) + " in " + std::string(month_name[static_cast<std::size_t>(r.month)]) +
               " " + std::to_string(r.year) + ", which has " + std::to_string(month_length(r.month, r.year)) + " days";
    span_ = {std::min(span_.first, r.year), std::max(span_.second, r.year)};
    if (r.element == Element::other || (options_.year && *options_.year != r.year)) return {};
    // The values of a line are of one month: its year and where it starts are looked up once.
    if (r.year != month_.year || r.month != month_.month) {
        month_ = {r.year, r.month, &years_[r.year],
                  static_cast<int>(julian_day(r.month, 1, r.year) - year_span(r.year).first_day)};
    }
    YearWork& work = *month_.work;
    const int day = month_.start + r.day;
    int& seen = work.line_of[static_cast<std::size_t>(r.element)][static_cast<std::size_t>(day)];
    if (seen != 0)
        return "the " + std::string(element_codes[static_cast<std::size_t>(r.element)]) + " of " +
               iso_date_text(Date{r.month, r.day, r.year}) + " is also on line " + std::to_string(seen);
    seen = number;
    if (r.quality != ' ' && r.quality != '\0') {
        ++work.flagged;
        return {};
    }
    fill(work, day, r);
    return {};
}

void StationReader::fill(YearWork& work, int day, const Reading& r) {
    const auto d = static_cast<std::size_t>(day);
    const bool trace = r.measurement == trace_flag && r.value == 0;
    NoteParts& note = work.notes[d];
    switch (r.element) {
        case Element::high:
        case Element::low:
            (r.element == Element::high ? work.data.day_high : work.data.day_low)[d] =
                ghcn_temperature_text(r.value, options_.units);
            work.has_value = true;
            break;
        case Element::amount:
            work.data.day_prec[d] = ghcn_amount(r.value, options_.units);
            note.trace = trace;
            work.has_value = true;
            break;
        case Element::snow:
            note.snow = r.value;
            note.snow_trace = trace;
            break;
        case Element::depth:
            note.depth = r.value;
            note.depth_trace = trace;
            break;
        case Element::other: break;
    }
}

std::string StationReader::take_dly(std::string_view line, int number) {
    if (line.size() != dly::line_length)
        return "the line has " + std::to_string(line.size()) + " characters where a line of the fixed-width form has " +
               std::to_string(dly::line_length);
    const std::string_view id = line.substr(dly::id_at, dly::id_length);
    const std::string_view year = line.substr(dly::year_at, 4), month = line.substr(dly::month_at, 2);
    if (!all_digits(year)) return "the year " + quoted(year) + " (columns 12-15) is not a number";
    if (!all_digits(month)) return "the month " + quoted(month) + " (columns 16-17) is not a number";
    const Element element = element_of(line.substr(dly::element_at, 4));
    // Every value is checked, also of the elements and years that are skipped.
    std::array<std::optional<int>, 31> values;
    for (std::size_t i = 0; i < 31; ++i) {
        const std::string_view field = line.substr(dly::days_at + i * dly::group_length, dly::value_length);
        values[i] = whole_number(field);
        if (!values[i])
            return "the value of day " + std::to_string(i + 1) + " " + quoted(field) + " (columns " +
                   std::to_string(dly::days_at + i * dly::group_length + 1) + "-" +
                   std::to_string(dly::days_at + i * dly::group_length + dly::value_length) + ") is not a whole number";
    }
    if (!wanted_station(id, number)) return {};
    for (std::size_t i = 0; i < 31; ++i) {
        if (*values[i] == missing_value) continue;
        const std::size_t flags = dly::days_at + i * dly::group_length + dly::value_length;
        const Reading r{digits_value(year), digits_value(month), static_cast<int>(i) + 1, element, *values[i],
                        line[flags], line[flags + 1]};
        if (std::string error = take(r, number); !error.empty()) return error;
    }
    return {};
}

std::string StationReader::take_csv(std::string_view line, int number) {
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
        return "the line has " + std::to_string(count) + " fields where a line of the CSV form has " +
               std::to_string(csv_fields) + ": ID,YYYYMMDD,ELEMENT,VALUE,MFLAG,QFLAG,SFLAG,OBSTIME";
    const std::string_view id = fields[0], date = fields[1];
    if (id.empty()) return "the line names no station";
    if (date.size() != 8 || !all_digits(date)) return "the date " + quoted(date) + " is not written YYYYMMDD";
    const std::optional<int> value = whole_number(fields[3]);
    if (!value) return "the value " + quoted(fields[3]) + " is not a whole number";
    for (std::size_t flag = 4; flag <= 6; ++flag)
        if (fields[flag].size() > 1) return "the flag " + quoted(fields[flag]) + " is longer than one character";
    if (!wanted_station(id, number) || *value == missing_value) return {};
    const Reading r{digits_value(date.substr(0, 4)), digits_value(date.substr(4, 2)), digits_value(date.substr(6, 2)),
                    element_of(fields[2]), *value, fields[4].empty() ? ' ' : fields[4][0],
                    fields[5].empty() ? ' ' : fields[5][0]};
    return take(r, number);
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
    for (auto& [year, work] : years_) {
        if (!work.has_value) continue;
        const int last = year_span(year).day_count;
        for (int day = 1; day <= last; ++day)
            work.data.day_note[static_cast<std::size_t>(day)] = note_text(work.notes[static_cast<std::size_t>(day)], options_.units);
        work.data.file_year = year;
        out.flagged += work.flagged;
        out.years.emplace(year, std::move(work.data));
    }
    if (out.years.empty()) {
        if (lines_ == 0) return ghcn_fault(0, "the file has no value of the station " + taken_station_);
        if (options_.year)
            return ghcn_fault(0, "the file has no high, low or amount (TMAX, TMIN, PRCP) of the year " +
                                     std::to_string(*options_.year) + "; its lines are " + years_text(span_));
        return ghcn_fault(0, "the file has no high, low or amount (TMAX, TMIN, PRCP)");
    }
    return out;
}

// The fixed-width form has a digit where the CSV form has its first comma, just after the station id.
bool is_csv_form(std::string_view first_line) {
    return first_line.size() > dly::id_length && first_line[dly::id_length] == ',';
}

}  // namespace

std::string ghcn_temperature_text(int tenths_celsius, GhcnUnits units) {
    if (units == GhcnUnits::us) return std::to_string(rounded_quotient(static_cast<long>(tenths_celsius) * 9 + 1600, 50));
    std::string text = tenths_text(tenths_celsius);
    // Beyond any real temperature, but a field holds no more: the whole degrees then.
    if (text.size() > value_field) text = std::to_string(rounded_quotient(tenths_celsius, 10));
    return text;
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

Result<GhcnYears> read_ghcn_daily(std::string_view text, const GhcnOptions& options) {
    StationReader reader(options);
    bool csv = false, form_known = false;
    int number = 0;
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        ++number;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty()) continue;
        if (!form_known) {
            csv = is_csv_form(line);
            form_known = true;
        }
        if (std::string error = csv ? reader.take_csv(line, number) : reader.take_dly(line, number); !error.empty())
            return ghcn_fault(number, error);
    }
    if (!form_known) return ghcn_fault(0, "the file is empty");
    return reader.finish();
}

}  // namespace climora
