#include "summary/table_printout.h"

#include <array>

#include "data/print_banner.h"
#include "summary/summary_table.h"

namespace climora {
namespace {

constexpr std::size_t indent = 10;
constexpr std::size_t row_length = 65;
constexpr std::size_t banner_column = 10;
constexpr std::size_t title_column = 33;
constexpr std::size_t compare_name_column = 42;
constexpr const char* title = "MONTHLY SUMMARY";
constexpr const char* heading_1 = "                   Temperature                Precipitation";
constexpr const char* heading_2 = "             High    Average    Low          High       Total";

// Where each of the five value fields ends in the row text. The widths are the table's own.
struct FieldEnds {
    std::array<int, summary_columns> alone;      // without a compare year, and the differences
    std::array<int, summary_columns> current;    // with one: the current year's value
    std::array<int, summary_columns> separator;  // the "|" between the two
    std::array<int, summary_columns> compare;    // the compare year's value
};
constexpr FieldEnds fields{{17, 26, 35, 49, 61}, {15, 24, 33, 46, 58}, {16, 25, 34, 47, 59}, {19, 28, 37, 52, 64}};

std::string spaces(std::size_t n) { return std::string(n, ' '); }

// The text printed from a character column on (counted from 1), as the print tab places it.
std::string at_column(std::size_t column, std::string_view text) { return spaces(column - 1) + std::string(text); }

std::string row_text(const SummaryRow& row, const SummaryTable& table) {
    std::string text = row.label;
    text.resize(row_length, ' ');
    for (std::size_t i = 0; i < summary_columns; ++i) {
        const int width = static_cast<int>(summary_formats[i].width);
        if (table.shows_differences) {
            put_field(text, fields.alone[i], width + static_cast<int>(sign_width), row.difference[i]);
            continue;
        }
        if (!table.has_compare) {
            put_field(text, fields.alone[i], width, row.current[i]);
            continue;
        }
        put_field(text, fields.current[i], width, row.current[i]);
        put_field(text, fields.separator[i], 1, "|");
        put_field(text, fields.compare[i], width, row.compare[i]);
    }
    return text;
}

// Line 9: the file names. The tab to the compare name's column continues on the next line when the
// current name has already passed that column. The longer label of the differences would run off the
// page there, so it takes a line of its own under the current name.
void add_file_names(std::vector<std::string>& lines, const SummaryTable& table) {
    std::string line = spaces(indent) + "Current File: " + table.file_name;
    if (table.shows_differences) {
        lines.push_back(line);
        line = spaces(indent) + compare_name_label(table) + table.cmp_name;
    } else if (table.has_compare) {
        if (line.size() + 1 > compare_name_column) {
            lines.push_back(line);
            line.clear();
        }
        line.resize(compare_name_column - 1, ' ');
        line += compare_name_label(table) + table.cmp_name;
    }
    lines.push_back(line);
}

}  // namespace

void put_field(std::string& row, int end, int width, std::string_view text) {
    const int length = static_cast<int>(text.size());
    const int start = end - length + 1;
    for (int k = 0; k < length && k < width; ++k) {
        const int position = start + k;
        if (position >= 1 && position <= static_cast<int>(row.size()))
            row[static_cast<std::size_t>(position - 1)] = text[static_cast<std::size_t>(k)];
    }
}

std::vector<std::string> summary_table_lines(const WeatherYear& year, const CompareYear& compare, TableView view) {
    const SummaryTable table = summary_table(year, compare, view);
    std::vector<std::string> lines(4);
    lines.push_back(at_column(banner_column, print_banner));
    lines.emplace_back();
    lines.push_back(at_column(title_column, title));
    lines.emplace_back();
    add_file_names(lines, table);
    lines.emplace_back();
    lines.push_back(spaces(indent) + heading_1);
    lines.push_back(spaces(indent) + heading_2);
    for (int m = 1; m <= 12; ++m)
        lines.push_back(spaces(indent) + row_text(table.rows[static_cast<std::size_t>(m)], table));
    lines.emplace_back();
    lines.push_back(spaces(indent) + row_text(table.rows[overall_row], table));
    return lines;
}

}  // namespace climora
