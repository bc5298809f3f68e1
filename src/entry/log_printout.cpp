#include "entry/log_printout.h"

#include <algorithm>

#include "data/day_texts.h"
#include "data/print_banner.h"
#include "data/text_encoding.h"
#include "platform/printer.h"

namespace climora {
namespace {

constexpr int days_per_page = 46;
constexpr std::string_view margin = "     ";
constexpr int margin_width = static_cast<int>(margin.size());
constexpr std::string_view column_header = "    Date      High   Low  Precip                Note";
constexpr std::size_t temperature_width = 6;
constexpr std::size_t precipitation_width = 8;
constexpr std::size_t note_limit = 40;

// How many characters a year takes when written out.
constexpr std::size_t year_width(int year) {
    std::size_t width = year < 0 ? 2 : 1;
    for (int rest = year < 0 ? -year : year; rest >= 10; rest /= 10) ++width;
    return width;
}
// The date of a year of four digits ("Jan  5, 1998") ends in column 17. The date field is as wide as the
// date of the widest year a file holds ("Jan 31, -4700"), which takes one column of the margin; the date
// stands right-aligned in it, so a year of four digits prints as it always has, and a shorter or a longer
// one keeps every column after it.
constexpr std::string_view date_before_year = "Jan 31, ";
constexpr std::size_t date_end = margin.size() + date_before_year.size() + 4;
constexpr std::size_t date_width = date_before_year.size() + std::max(year_width(min_year), year_width(max_year));
static_assert(date_width <= date_end);
constexpr std::string_view margin_before_date = margin.substr(0, date_end - date_width);

// A value right-aligned in its columns; one longer than its columns is printed whole and shifts the rest
// of the line, since cutting it would print a wrong figure.
std::string right_aligned(const std::string& value, std::size_t width) {
    if (value.size() >= width) return value;
    return std::string(width - value.size(), ' ') + value;
}

std::string two_digit_day(int day) { return day < 10 ? " " + std::to_string(day) : std::to_string(day); }

// The month, the day in two characters and the year: "Jan  5, 1998".
std::string log_date(const Date& date) {
    std::string text(month_abbr[static_cast<std::size_t>(date.month)]);
    text += ' ';
    text += two_digit_day(date.day);
    text += ", ";
    text += std::to_string(date.year);
    return text;
}

std::string day_line(const YearData& year, int day, const Date& date) {
    const auto d = static_cast<std::size_t>(day);
    std::string line(margin_before_date);
    line += right_aligned(log_date(date), date_width);
    line += right_aligned(year.day_high[d], temperature_width);
    line += right_aligned(year.day_low[d], temperature_width);
    line += right_aligned(precipitation_text(year.day_prec[d]), precipitation_width);
    line += "  ";
    line += first_characters(year.day_note[d], note_limit);
    return line;
}

}  // namespace

int weather_log_pages(int day_count) { return (day_count - 1) / days_per_page + 1; }

std::vector<std::string> weather_log_lines(const WeatherYear& year) {
    std::vector<std::string> lines;
    Date date{1, 1, year.file_year};
    int day = 1;
    const int pages = weather_log_pages(year.day_count);
    for (int page = 1; page <= pages; ++page) {
        lines.insert(lines.end(), 3, "");
        lines.push_back(page_banner_line(margin_width, page));
        lines.push_back(std::string(margin) + "File: " + year.file_name);
        lines.emplace_back();
        lines.push_back(std::string(margin) + std::string(column_header));
        lines.emplace_back();
        for (int i = 0; i < days_per_page && day <= year.day_count; ++i, ++day) {
            lines.push_back(day_line(year, day, date));
            step_one_day(date);
        }
        lines.emplace_back(page_break);
    }
    return lines;
}

}  // namespace climora
