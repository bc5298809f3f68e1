/*
 * Draws the fixed frame of the edit screen and its day rows. Each field cell is wiped to black and
 * given its day's value in white or the warning colour. A full redraw walks the days of the
 * window, stepping a date alongside the day number.
 */
#include "entry/edit_rows.h"

#include <array>
#include <utility>

#include "data/day_texts.h"
#include "data/text_encoding.h"
#include "entry/edit_geometry.h"
#include "entry/edit_marks.h"
#include "entry/field_entry.h"
#include "screen/screen_fonts.h"
#include "screen/cells.h"

namespace climora {
namespace {

constexpr double title_font_scale = 0.9;
constexpr double header_row = 2.9;
constexpr double title_col = 71;
// The foot of a full window is 42 + 14 × 19 = 308, so the wipe also clears any rows below a
// shorter window's last day.
constexpr double rows_bottom = edit_rows_top + edit_row_height * edit_window_rows;

struct Header {
    const char* text;
    double col;
};
constexpr std::array<Header, 5> headers{{{"Date", 8.5}, {"High", 18}, {"Low", 25}, {"Precip", 32.5}, {"Note", 47.5}}};

}  // namespace

void draw_edit_frame(Canvas& canvas, const std::string& file_name, double base_font_size) {
    draw_panel(canvas, Colour::light_red, Colour::blue, 2.5, 63, 9, 16);
    use_screen_font(canvas, title_font_scale * base_font_size, true);
    put_text_center(canvas, Colour::yellow, 3.5, title_col, "EDIT WEATHER");
    use_screen_font(canvas, base_font_size, false);
    put_text_center(canvas, Colour::white, 5, title_col, file_name);

    draw_panel(canvas, Colour::light_red, Colour::blue, 2.5, 2, 21.5, 59);
    for (const Header& h : headers) put_text_center(canvas, Colour::yellow, header_row, h.col, h.text);
}

std::string fit_note(const Canvas& canvas, std::string note) {
    const FieldColumn& cell = column_of(Field::note);
    // The note may use the cell's whole width of 160 canvas units.
    const double room = cell.right - cell.left;
    return cut_to_width(std::move(note), room, [&](std::string_view text) { return canvas.text_width(text); });
}

void draw_field_cell(Canvas& canvas, const YearData& year, Field field, int screen_row, int day, double base_font_size,
                     bool doubtful) {
    const FieldColumn& cell = column_of(field);
    // The black box is what covers the old value; nothing else erases it.
    canvas.box(cell.left, cell_y(screen_row), cell.right, cell_y(screen_row + 1), palette(Colour::black), true);
    use_screen_font(canvas, base_font_size, false);
    const std::string value = field_box_text(year, field, day);
    const Colour text_colour = doubtful ? doubtful_value_colour : Colour::white;
    // Note text starts at its column and is cut to fit the cell. The other values end at their
    // column, and an empty one leaves the cell plain black.
    if (field == Field::note) {
        put_text(canvas, text_colour, screen_row, cell.value_col, fit_note(canvas, value));
    } else if (!value.empty()) {
        put_text_right(canvas, text_colour, screen_row, cell.value_col, value);
    }
}

void draw_all_edit_rows(Canvas& canvas, const EditState& state, const YearData& year, double base_font_size,
                        const std::vector<Finding>& findings) {
    // Only the columns are painted blue; the gaps between them keep what stood there.
    for (const FieldColumn& column : edit_columns)
        canvas.box(column.left, edit_rows_top, column.right, rows_bottom, palette(Colour::blue), true);
    use_screen_font(canvas, base_font_size, false);
    // The date steps with the day, so edit_top_date must be the date of edit_top_day.
    Date date = state.edit_top_date;
    int screen_row = screen_row_of(1);
    for (int day = state.edit_top_day; day <= state.edit_bottom_day; ++day) {
        // Each row starts with its date, right-aligned at column 14.5.
        put_text_right(canvas, Colour::white, screen_row, edit_columns[0].value_col, date_text(date));
        for (const Field f : all_fields)
            draw_field_cell(canvas, year, f, screen_row, day, base_font_size, doubts(findings, day, f));
        ++screen_row;
        step_one_day(date);
    }
}

}  // namespace climora
