#include "summary/table_screen.h"

#include <array>

#include "screen/cells.h"
#include "screen/screen_fonts.h"

namespace climora {
namespace {

constexpr double label_column = 8;
constexpr double title_row = 2.75, names_row = 4, group_heading_row = 5, heading_row = 6, first_month_row = 7;
constexpr double overall_screen_row = 19.5;
constexpr double title_column = 41;  // the panel's middle
constexpr double compare_name_column = 43;

// Right edges of the five value texts, and where the separators are centred. The differences stand
// where a year's figures stand alone.
constexpr std::array<double, summary_columns> alone_columns{24.5, 34.5, 44.5, 59, 71};
constexpr std::array<double, summary_columns> current_columns{22, 32, 42, 56.5, 68.5};
constexpr std::array<double, summary_columns> separator_columns{23, 33, 43, 57.5, 69.5};
constexpr std::array<double, summary_columns> compare_columns{27, 37, 47, 62.5, 74.5};

struct Heading {
    double column;
    const char* text;
};
constexpr std::array<Heading, 2> group_headings{{{33, "Temperature"}, {64, "Precipitation"}}};
constexpr std::array<Heading, 5> column_headings{
    {{23, "High"}, {33, "Average"}, {43, "Low"}, {57, "High"}, {69, "Total"}}};

void draw_frame(Canvas& canvas, const SummaryTable& table, double base_font_size) {
    draw_panel(canvas, Colour::light_red, Colour::blue, 2, 6, 21.5, 70);
    use_screen_font(canvas, base_font_size, true);
    put_text_center(canvas, Colour::yellow, title_row, title_column, "MONTHLY SUMMARY");
    use_screen_font(canvas, base_font_size, false);

    put_text(canvas, Colour::light_cyan, names_row, label_column, "Current File: ");
    canvas.set_text_colour(palette(Colour::white));
    canvas.print_text(table.file_name);
    if (table.has_compare) {
        put_text(canvas, Colour::light_cyan, names_row, compare_name_column, compare_name_label(table));
        canvas.set_text_colour(palette(Colour::white));
        canvas.print_text(table.cmp_name);
    }

    for (const Heading& h : group_headings) put_text_center(canvas, Colour::light_cyan, group_heading_row, h.column, h.text);
    for (const Heading& h : column_headings) put_text_center(canvas, Colour::light_cyan, heading_row, h.column, h.text);
}

void draw_row(Canvas& canvas, double screen_row, const SummaryRow& row, const SummaryTable& table) {
    put_text(canvas, Colour::yellow, screen_row, label_column, row.label);
    for (std::size_t i = 0; i < summary_columns; ++i) {
        if (table.shows_differences) {
            put_text_right(canvas, Colour::white, screen_row, alone_columns[i], row.difference[i]);
            continue;
        }
        if (!table.has_compare) {
            put_text_right(canvas, Colour::white, screen_row, alone_columns[i], row.current[i]);
            continue;
        }
        put_text_right(canvas, Colour::white, screen_row, current_columns[i], row.current[i]);
        put_text_center(canvas, Colour::light_magenta, screen_row, separator_columns[i], "|");
        put_text_right(canvas, Colour::white, screen_row, compare_columns[i], row.compare[i]);
    }
}

}  // namespace

void draw_summary_table(Canvas& canvas, const SummaryTable& table, double base_font_size) {
    draw_frame(canvas, table, base_font_size);
    for (int m = 1; m <= 12; ++m)
        draw_row(canvas, first_month_row + m - 1, table.rows[static_cast<std::size_t>(m)], table);
    draw_row(canvas, overall_screen_row, table.rows[overall_row], table);
}

}  // namespace climora
