#include "entry/log_printout.h"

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

// A value right-aligned in its columns; one longer than its columns is printed whole and shifts the rest
// of the line, since cutting it would print a wrong figure.
std::string right_aligned(const std::string& value, std::size_t width) {
    if (value.size() >= width) return value;
    return std::string(width - value.size(), ' ') + value;
}

std::string two_digit_day(int day) { return day < 10 ? " " + std::to_string(day) : std::to_string(day); }

std::string day_line(const YearData& year, int day, const Date& date) {
    const auto d = static_cast<std::size_t>(day);
    std::string line(margin);
    line += month_abbr[static_cast<std::size_t>(date.month)];
    line += ' ' + two_digit_day(date.day) + ", " + std::to_string(date.year);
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
