/*
 * Builds the years table from year files and turns it into printed lines. year_row walks one
 * year's days into a row, and years_table sorts the rows by year and folds them into column means
 * and records. year_row_texts, year_mean_texts and record_texts turn those figures into column
 * texts. years_table_lines lays the texts into 80-character lines through the printed column table
 * and the headings, 46 years a page. The widths used for fitting come from that same column table,
 * so each text is sized to the room it is printed in.
 */
#include "summary/years_table.h"

#include <algorithm>
#include <map>

#include "data/day_texts.h"
#include "data/figure_field.h"
#include "data/figure_marks.h"
#include "data/number_text.h"
#include "data/print_banner.h"
#include "platform/printer.h"
#include "summary/table_printout.h"

namespace climora {
namespace {

constexpr const char* mean_pattern = "##0.0";
constexpr const char* amount_pattern = "#0.#0";
constexpr const char* whole_pattern = "##0";

// Where each column stands on the printed line (positions counted from 1): a value ends at `end`, a date
// starts `end` - width + 1 and is left-aligned. The line is 80 characters, a page's width.
struct PrintedColumn {
    int end;
    int width;
    bool is_date;
};
// Entries follow YearColumn's order, since at() indexes them by it. For example, total ends at 60
// with width 7, so it covers positions 54 to 60, and the highest date starts at 37 - 6 + 1 = 32.
constexpr std::array<PrintedColumn, year_column_count> printed{{
    {5, 5, false},    // year
    {10, 5, false},   // days
    {17, 5, false},   // mean high
    {23, 5, false},   // mean low
    {30, 5, false},   // highest
    {37, 6, true},    // its date
    {44, 5, false},   // lowest
    {51, 6, true},    // its date
    {60, 7, false},   // total
    {68, 6, false},   // wettest
    {75, 6, true},    // its date
    {80, 5, false},   // wet days
}};
constexpr std::size_t line_length = 80;

// A page holds the 9 heading lines (three empty, banner, title, empty, two headings, empty), then
// up to 46 rows; the last page also gets three closing lines.
constexpr int years_per_page = 46;
constexpr int banner_indent = 5;

std::size_t at(YearColumn column) { return static_cast<std::size_t>(column); }
int width_of(YearColumn column) { return printed[at(column)].width; }

// A present figure goes through fitted_figure with its column's width, so its text is made to fit
// its printed room.
std::string fitted(const std::optional<double>& value, const char* pattern, YearColumn column) {
    if (!value) return missing_figure_text;
    return fitted_figure(*value, pattern, static_cast<std::size_t>(width_of(column)));
}

// An extreme as typed when it fits its column; else the summary table's rule on its value.
std::string extreme_text(const std::optional<Extreme>& extreme, YearColumn column) {
    if (!extreme) return missing_figure_text;
    const auto width = static_cast<std::size_t>(width_of(column));
    // For example, in the five-wide highest column a typed text of six characters fails this test
    // and is rewritten from its value with the whole-number pattern.
    if (extreme->text.size() <= width) return extreme->text;
    return fitted_figure(extreme->value, whole_pattern, width);
}

// A missing extreme leaves the date column empty rather than marked as missing.
std::string short_date(const std::optional<Extreme>& extreme) {
    if (!extreme) return {};
    return std::string(month_abbr[static_cast<std::size_t>(extreme->date.month)]) + " " + std::to_string(extreme->date.day);
}

std::string long_date(const Extreme& extreme) {
    return short_date(extreme) + ", " + std::to_string(extreme.date.year);
}

// The running figures of one kind of temperature over a year.
struct Tally {
    double sum = 0;
    int count = 0;
    std::optional<Extreme> extreme;

    // Blank text means no figure that day and is skipped. The comparison is strict, so a later day
    // that only equals the extreme leaves the first day's date and text in place.
    void add(const std::string& text, const Date& date, bool highest) {
        if (text.empty()) return;
        // The text itself is kept in the extreme, so it can print as typed.
        const double v = leading_number(text);
        sum += v;
        ++count;
        if (!extreme || (highest ? v > extreme->value : v < extreme->value)) extreme = Extreme{v, text, date};
    }
    // Nothing when no day had a figure, so an empty year shows as missing instead of 0.
    std::optional<double> mean() const { return count > 0 ? std::optional<double>(sum / count) : std::nullopt; }
};

// A mean over the years that have the figure.
struct MeanOf {
    double sum = 0;
    int count = 0;
    // Missing figures stay out of both sum and count: means 70 and 80 plus one missing year give
    // 75.
    void add(const std::optional<double>& value) {
        if (!value) return;
        sum += *value;
        ++count;
    }
    std::optional<double> mean() const { return count > 0 ? std::optional<double>(sum / count) : std::nullopt; }
};

std::optional<double> value_of(const std::optional<Extreme>& extreme) {
    return extreme ? std::optional<double>(extreme->value) : std::nullopt;
}

void take_record(std::optional<Extreme>& record, const std::optional<Extreme>& candidate, bool highest) {
    if (!candidate) return;
    // The comparison is strict: a candidate equal to the record doesn't replace it.
    if (!record || (highest ? candidate->value > record->value : candidate->value < record->value)) record = candidate;
}

// A year at the end of a name: "-1950", "_1950" or " 1950".
std::string without_year(const std::string& name, int year) {
    // For example, "USW00024233-1950" with year 1950 ends in those digits with '-' before them, so
    // "USW00024233" is returned. The size test requires at least one character before the
    // separator, so "-1950" alone is kept whole.
    const std::string digits = std::to_string(year);
    if (name.size() <= digits.size() + 1 || name.compare(name.size() - digits.size(), digits.size(), digits) != 0)
        return name;
    const char separator = name[name.size() - digits.size() - 1];
    if (separator != '-' && separator != '_' && separator != ' ') return name;
    return name.substr(0, name.size() - digits.size() - 1);
}

// Positions are 1-based, and characters falling past the line's end are dropped. Nothing is
// inserted, so the line keeps its fixed length.
void put_left(std::string& line, int start, std::string_view text) {
    for (std::size_t k = 0; k < text.size(); ++k) {
        const std::size_t position = static_cast<std::size_t>(start - 1) + k;
        if (position < line.size()) line[position] = text[k];
    }
}

// Dates are left-aligned from their column's first position, and values go through put_field to
// end at the column's end. Trailing spaces are trimmed, so short rows carry no padding.
std::string printed_line(const YearTexts& texts) {
    std::string line(line_length, ' ');
    for (std::size_t i = 0; i < year_column_count; ++i) {
        const PrintedColumn& c = printed[i];
        if (c.is_date) put_left(line, c.end - c.width + 1, texts[i]);
        else put_field(line, c.end, c.width, texts[i]);
    }
    while (!line.empty() && line.back() == ' ') line.pop_back();
    return line;
}

// The column headings, two lines: a word over a value ends where the value ends, one over a value and
// its date starts where the value's room starts.
struct Heading {
    const char *first, *second;
    int position;
    bool from_start;
};
// Highest starts at 26, the first position of the highest column (30 - 5 + 1); Lowest at 40 and
// Wettest at 63 follow the same rule. The others end where their column ends, for example
// "precip." ends at 60 with the total.
constexpr std::array<Heading, 9> headings{{{"Year", "", 5, false},
                                           {"Days", "", 10, false},
                                           {"Mean", "high", 17, false},
                                           {"Mean", "low", 23, false},
                                           {"Highest", "high", 26, true},
                                           {"Lowest", "low", 40, true},
                                           {"Total", "precip.", 60, false},
                                           {"Wettest", "day", 63, true},
                                           {"Wet", "days", 80, false}}};

std::array<std::string, 2> heading_lines() {
    std::array<std::string, 2> lines;
    for (std::size_t k = 0; k < 2; ++k) {
        lines[k].assign(line_length, ' ');
        for (const Heading& h : headings) {
            const std::string_view word = k == 0 ? h.first : h.second;
            if (h.from_start) put_left(lines[k], h.position, word);
            else put_field(lines[k], h.position, static_cast<int>(word.size()), word);
        }
        while (!lines[k].empty() && lines[k].back() == ' ') lines[k].pop_back();
    }
    return lines;
}

// The records line: each record with its value and its date, year and all.
std::string records_line(const YearRecords& records) {
    std::string line = "Records";
    auto add = [&](const char* what, const std::optional<Extreme>& record, YearColumn column) {
        line += "  " + std::string(what) + " ";
        if (!record) {
            line += missing_figure_text;
            return;
        }
        const RecordTexts texts = record_texts(record, column);
        std::string date = texts.date;
        // Commas are removed from the long date, so "Jul 29, 2009" becomes "Jul 29 2009" and each
        // record reads value, month, day and year separated only by spaces.
        date.erase(std::remove(date.begin(), date.end(), ','), date.end());
        line += texts.value + " " + date;
    };
    add("high", records.highest, YearColumn::highest);
    add("low", records.lowest, YearColumn::lowest);
    add("wet", records.wettest, YearColumn::wettest);
    return line;
}

std::string page_title(const YearsTable& table) {
    std::string title = std::string(banner_indent, ' ') + "YEARS OF " + table.name;
    // Rows are sorted by year, so front and back give the first and last years. With no rows the
    // span is left out.
    if (!table.rows.empty())
        title += ", " + std::to_string(table.rows.front().year) + " TO " + std::to_string(table.rows.back().year);
    return title;
}

}  // namespace

YearRow year_row(const YearData& data) {
    YearRow row;
    row.year = data.file_year;
    const YearSpan span = year_span(data.file_year);
    Tally highs, lows;
    double total = 0;
    int wet_days = 0;
    std::optional<Extreme> wettest;
    Date date{1, 1, data.file_year};
    // date is stepped along with day, so each figure is stored with its calendar day. Entries are
    // read from index 1 for January 1.
    for (int day = 1; day <= span.day_count; ++day, step_one_day(date)) {
        const auto d = static_cast<std::size_t>(day);
        highs.add(data.day_high[d], date, true);
        lows.add(data.day_low[d], date, false);
        // A day counts when it has either a high or a low.
        if (!data.day_high[d].empty() || !data.day_low[d].empty()) ++row.days;
        const double amount = data.day_prec[d];
        total += amount;
        if (amount > 0) ++wet_days;
        // The wettest is the first day with the largest nonzero amount, its text made by
        // precipitation_text.
        if (amount != 0 && (!wettest || amount > wettest->value))
            wettest = Extreme{amount, precipitation_text(amount), date};
    }
    row.mean_high = highs.mean();
    row.mean_low = lows.mean();
    row.highest = highs.extreme;
    row.lowest = lows.extreme;
    // Without a wettest day every amount was 0. Total, wettest and wet days then stay missing
    // rather than showing 0 and pulling the means down.
    if (wettest) {
        row.total = total;
        row.wettest = wettest;
        row.wet_days = wet_days;
    }
    return row;
}

YearsTable years_table(const std::vector<NamedYear>& years) {
    YearsTable table;
    table.name = common_name(years);
    for (const NamedYear& year : years) table.rows.push_back(year_row(year.data));
    // Rows are sorted before the means and records are gathered, and they stay in this order for
    // printing.
    std::sort(table.rows.begin(), table.rows.end(), [](const YearRow& a, const YearRow& b) { return a.year < b.year; });
    MeanOf days, mean_high, mean_low, highest, lowest, total, wettest, wet_days;
    for (const YearRow& row : table.rows) {
        // Every row has a days figure, so every year counts toward that mean; the other columns
        // count only years that have them.
        days.add(row.days);
        mean_high.add(row.mean_high);
        mean_low.add(row.mean_low);
        highest.add(value_of(row.highest));
        lowest.add(value_of(row.lowest));
        total.add(row.total);
        wettest.add(value_of(row.wettest));
        if (row.wet_days) wet_days.add(*row.wet_days);
        // Rows come in order of years, so a tie keeps the earlier year's record.
        take_record(table.records.highest, row.highest, true);
        take_record(table.records.lowest, row.lowest, false);
        take_record(table.records.wettest, row.wettest, true);
    }
    // The initializer follows YearMeans' member order: days, mean_high, mean_low, highest, lowest,
    // total, wettest, wet_days.
    table.means = {days.mean(),    mean_high.mean(), mean_low.mean(), highest.mean(),
                   lowest.mean(), total.mean(),     wettest.mean(),  wet_days.mean()};
    return table;
}

std::string common_name(const std::vector<NamedYear>& years) {
    if (years.empty()) return "Years";
    std::vector<std::string> stems;
    for (const NamedYear& year : years) stems.push_back(without_year(year.name, year.data.file_year));
    // When all stems are alike and non-empty, that stem is the name. Otherwise the longest start
    // they share is used: "Station A" and "Station B" share "Station ", whose trailing space is
    // then trimmed to give "Station".
    if (std::all_of(stems.begin(), stems.end(), [&](const std::string& s) { return s == stems.front(); }) &&
        !stems.front().empty())
        return stems.front();
    std::string shared = stems.front();
    for (const std::string& stem : stems) {
        std::size_t n = 0;
        while (n < shared.size() && n < stem.size() && shared[n] == stem[n]) ++n;
        shared.resize(n);
    }
    while (!shared.empty() && (shared.back() == '-' || shared.back() == '_' || shared.back() == ' ')) shared.pop_back();
    // Never half a character of a UTF-8 name.
    while (!shared.empty() && (static_cast<unsigned char>(shared.back()) & 0xC0) == 0x80) shared.pop_back();
    // Once the continuation bytes (10xxxxxx) are gone, a lead byte (11xxxxxx) left at the end is
    // dropped too, so a multibyte last character is removed whole.
    if (!shared.empty() && static_cast<unsigned char>(shared.back()) >= 0xC0) shared.pop_back();
    // A shared start trimmed to nothing falls back to "Years", as does an empty list.
    return shared.empty() ? "Years" : shared;
}

std::optional<std::pair<std::size_t, std::size_t>> same_year_twice(const std::vector<NamedYear>& years) {
    std::map<int, std::size_t> first_of_year;
    for (std::size_t i = 0; i < years.size(); ++i)
        if (auto [it, added] = first_of_year.emplace(years[i].data.file_year, i); !added) return std::pair{it->second, i};
    return std::nullopt;
}

YearTexts year_row_texts(const YearRow& row) {
    YearTexts texts;
    // Year and days print as plain integers, and the other figures are fitted to their column
    // width. The wettest day is fitted from its value with the amount pattern, not taken as typed
    // like the temperature extremes.
    texts[at(YearColumn::year)] = std::to_string(row.year);
    texts[at(YearColumn::days)] = std::to_string(row.days);
    texts[at(YearColumn::mean_high)] = fitted(row.mean_high, mean_pattern, YearColumn::mean_high);
    texts[at(YearColumn::mean_low)] = fitted(row.mean_low, mean_pattern, YearColumn::mean_low);
    texts[at(YearColumn::highest)] = extreme_text(row.highest, YearColumn::highest);
    texts[at(YearColumn::highest_date)] = short_date(row.highest);
    texts[at(YearColumn::lowest)] = extreme_text(row.lowest, YearColumn::lowest);
    texts[at(YearColumn::lowest_date)] = short_date(row.lowest);
    texts[at(YearColumn::total)] = fitted(row.total, amount_pattern, YearColumn::total);
    texts[at(YearColumn::wettest)] =
        fitted(row.wettest ? std::optional<double>(row.wettest->value) : std::nullopt, amount_pattern, YearColumn::wettest);
    texts[at(YearColumn::wettest_date)] = short_date(row.wettest);
    texts[at(YearColumn::wet_days)] = row.wet_days ? std::to_string(*row.wet_days) : missing_figure_text;
    return texts;
}

YearTexts year_mean_texts(const YearMeans& means) {
    YearTexts texts;
    texts[at(YearColumn::year)] = "Mean";
    // The date columns stay default-constructed, that is empty. Days is a mean here, so it gets
    // the one-decimal pattern.
    texts[at(YearColumn::days)] = fitted(means.days, mean_pattern, YearColumn::days);
    texts[at(YearColumn::mean_high)] = fitted(means.mean_high, mean_pattern, YearColumn::mean_high);
    texts[at(YearColumn::mean_low)] = fitted(means.mean_low, mean_pattern, YearColumn::mean_low);
    texts[at(YearColumn::highest)] = fitted(means.highest, mean_pattern, YearColumn::highest);
    texts[at(YearColumn::lowest)] = fitted(means.lowest, mean_pattern, YearColumn::lowest);
    texts[at(YearColumn::total)] = fitted(means.total, amount_pattern, YearColumn::total);
    texts[at(YearColumn::wettest)] = fitted(means.wettest, amount_pattern, YearColumn::wettest);
    texts[at(YearColumn::wet_days)] = fitted(means.wet_days, mean_pattern, YearColumn::wet_days);
    return texts;
}

RecordTexts record_texts(const std::optional<Extreme>& record, YearColumn column) {
    // The wettest record is fitted from its value with the amount pattern; temperature records
    // keep their typed text when it fits.
    if (!record) return {missing_figure_text, ""};
    const std::string value = column == YearColumn::wettest
                                  ? fitted(record->value, amount_pattern, column)
                                  : extreme_text(record, column);
    return {value, long_date(*record)};
}

std::vector<std::string> years_table_lines(const YearsTable& table) {
    std::vector<std::string> lines;
    const auto headings = heading_lines();
    const int rows = static_cast<int>(table.rows.size());
    // The page count rounds rows / 46 up: 46 rows give one page and 47 give two. With no rows
    // there is still one page, carrying the headings, means and records.
    const int pages = rows == 0 ? 1 : (rows - 1) / years_per_page + 1;
    // next runs across pages, so each page continues from the row where the previous one stopped.
    for (int page = 1, next = 0; page <= pages; ++page) {
        lines.insert(lines.end(), 3, "");
        lines.push_back(page_banner_line(banner_indent, page));
        lines.push_back(page_title(table));
        lines.emplace_back();
        lines.push_back(headings[0]);
        lines.push_back(headings[1]);
        lines.emplace_back();
        for (int i = 0; i < years_per_page && next < rows; ++i, ++next)
            lines.push_back(printed_line(year_row_texts(table.rows[static_cast<std::size_t>(next)])));
        if (page == pages) {
            lines.emplace_back();
            // The mean's label starts the line; its days' mean takes the rest of the year column's room.
            std::string mean_line = printed_line(year_mean_texts(table.means));
            // The year column's "Mean" would end at position 5; writing "Mean " over positions 1
            // to 5 moves the label to the line's start.
            put_left(mean_line, 1, "Mean ");
            lines.push_back(mean_line);
            lines.push_back(records_line(table.records));
        }
        // Every page, the last included, ends with the page break line.
        lines.emplace_back(page_break);
    }
    return lines;
}

}  // namespace climora
