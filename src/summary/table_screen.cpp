#include "summary/table_screen.h"

#include <array>
#include <string>

#include "screen/cells.h"
#include "screen/screen_fonts.h"

namespace climora {
namespace {

constexpr double label_column = 8;
constexpr double title_row = 2.75, names_row = 4, group_heading_row = 5, heading_row = 6, first_month_row = 7;
constexpr double overall_screen_row = 19.5;
constexpr double title_column = 41;  // the panel's middle
constexpr double compare_name_column = 43;
// The panel's inner right edge, less a cell: no name runs past it.
constexpr double panel_text_end = 74;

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

// A name cut at the end, with an ellipsis, to the longest start that ends by `end` (a canvas x) when
// printed from the text position on. Cut between UTF-8 characters only.
std::string name_to_fit(const Canvas& canvas, const std::string& name, double end) {
    const double room = end - canvas.text_x();
    if (canvas.text_width(name) <= room) return name;
    const std::string ellipsis = "...";
    for (std::size_t keep = name.size(); keep > 0; --keep) {
        if ((static_cast<unsigned char>(name[keep]) & 0xC0) == 0x80) continue;
        std::string cut = name.substr(0, keep) + ellipsis;
        if (canvas.text_width(cut) <= room) return cut;
    }
    return ellipsis;
}

void draw_frame(Canvas& canvas, const SummaryTable& table, double base_font_size) {
    draw_panel(canvas, Colour::light_red, Colour::blue, 2, 6, 21.5, 70);
    use_screen_font(canvas, base_font_size, true);
    put_text_center(canvas, Colour::yellow, title_row, title_column, "MONTHLY SUMMARY");
    use_screen_font(canvas, base_font_size, false);

    put_text(canvas, Colour::light_cyan, names_row, label_column, "Current File: ");
    canvas.set_text_colour(palette(Colour::white));
    canvas.print_text(table.file_name);
    if (table.has_compare) {
        // The longer label of the differences leaves a long name too little room: it is shortened rather
        // than run past the panel's border.
        put_text(canvas, Colour::light_cyan, names_row, compare_name_column, compare_name_label(table));
        canvas.set_text_colour(palette(Colour::white));
        canvas.print_text(name_to_fit(canvas, table.cmp_name, cell_x(panel_text_end)));
    }

    for (const Heading& h : group_headings) put_text_center(canvas, Colour::light_cyan, group_heading_row, h.column, h.text);
    for (const Heading& h : column_headings) put_text_center(canvas, Colour::light_cyan, heading_row, h.column, h.text);
}

// Room for a figure that ends at the left edge of column `end` and must not reach the text before it,
// which ends at x `neighbour_end`: a blank's width must stay between them.
TextFits room_before(const Canvas& canvas, double end, double neighbour_end) {
    const double least_left = neighbour_end + canvas.text_width(" ");
    return [&canvas, right = cell_x(end), least_left](std::string_view text) {
        return right - canvas.text_width(text) >= least_left;
    };
}

// Each column's room for texts that end at `ends`, the first after the row's label and each other after
// the text that ends at `neighbours` (a column's left edge) of the column before.
ColumnFits rooms(const Canvas& canvas, double label_end, const std::array<double, summary_columns>& ends,
                 const std::array<double, summary_columns>& neighbours) {
    ColumnFits fits;
    for (std::size_t i = 0; i < summary_columns; ++i)
        fits[i] = room_before(canvas, ends[i], i == 0 ? label_end : cell_x(neighbours[i - 1]));
    return fits;
}

// The figures of a row as this screen shows them: each in full as its pattern writes it, shortened only
// where it would reach the text before it. Fixed fields are for paper, where figures stand closer.
struct ScreenRow {
    ShownFigures current, compare, difference;
};

ScreenRow screen_row(const Canvas& canvas, const SummaryRow& row, const SummaryTable& table) {
    const double label_end = cell_x(label_column) + canvas.text_width(row.label);
    ScreenRow shown;
    if (!table.has_compare) {
        shown.current = shown_figures(row.current_figures, rooms(canvas, label_end, alone_columns, alone_columns));
        return shown;
    }
    // Side by side, each compare figure follows its separator. The differences subtract the figures as
    // the side-by-side table shows them, so a reader can check them against it.
    shown.current = shown_figures(row.current_figures, rooms(canvas, label_end, current_columns, compare_columns));
    const double separator_half = canvas.text_width("|") / 2;
    ColumnFits after_separator;
    for (std::size_t i = 0; i < summary_columns; ++i)
        after_separator[i] = room_before(canvas, compare_columns[i], cell_x(separator_columns[i]) + separator_half);
    shown.compare = shown_figures(row.compare_figures, after_separator);
    if (table.shows_differences)
        shown.difference = shown_differences(row.current_figures, shown.current, row.compare_figures, shown.compare,
                                             rooms(canvas, label_end, alone_columns, alone_columns));
    return shown;
}

void draw_row(Canvas& canvas, double screen_row_at, const SummaryRow& row, const SummaryTable& table) {
    put_text(canvas, Colour::yellow, screen_row_at, label_column, row.label);
    const ScreenRow shown = screen_row(canvas, row, table);
    for (std::size_t i = 0; i < summary_columns; ++i) {
        if (table.shows_differences) {
            put_text_right(canvas, Colour::white, screen_row_at, alone_columns[i], shown.difference[i].text);
            continue;
        }
        if (!table.has_compare) {
            put_text_right(canvas, Colour::white, screen_row_at, alone_columns[i], shown.current[i].text);
            continue;
        }
        put_text_right(canvas, Colour::white, screen_row_at, current_columns[i], shown.current[i].text);
        put_text_center(canvas, Colour::light_magenta, screen_row_at, separator_columns[i], "|");
        put_text_right(canvas, Colour::white, screen_row_at, compare_columns[i], shown.compare[i].text);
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
