/*
 * Places text and panels on a Canvas by cell. The three put_text forms differ only in how far left
 * of the column's edge the text starts, measured with text_width. draw_panel paints a grey box one
 * cell right and down, then the filled, framed panel over it. clear_cells paints the background
 * over a wider area.
 */
#include "screen/cells.h"

namespace climora {
namespace {

void put_text_at(Canvas& canvas, Colour colour, double x, double row, std::string_view text) {
    canvas.set_text_pos(x, cell_y(row));
    canvas.set_text_colour(palette(colour));
    canvas.print_text(text);
}

}  // namespace

void put_text(Canvas& canvas, Colour colour, double row, double col, std::string_view text) {
    put_text_at(canvas, colour, cell_x(col), row, text);
}

void put_text_right(Canvas& canvas, Colour colour, double row, double col, std::string_view text) {
    put_text_at(canvas, colour, cell_x(col) - canvas.text_width(text), row, text);
}

void put_text_center(Canvas& canvas, Colour colour, double row, double col, std::string_view text) {
    put_text_at(canvas, colour, cell_x(col) - canvas.text_width(text) / 2, row, text);
}

void clear_cells(Canvas& canvas, double row, double col, double nrows, double ncols) {
    // With col 10 and ncols 5 this wipes x from 70 to 130, past the panel's shadow, which ends at
    // 120.
    canvas.box(cell_width * (col - 1) - 2, cell_height * (row - 1) - 2, cell_width * (col + ncols + 1) + 2,
               cell_height * (row + nrows + 1) + 2, canvas.background(), true);
}

void draw_panel(Canvas& canvas, Colour border, Colour fill, double row, double col, double nrows, double ncols) {
    canvas.box(cell_width * col, cell_height * row, cell_width * (col + ncols), cell_height * (row + nrows),
               palette(Colour::grey), true);
    const double left = cell_x(col), top = cell_y(row);
    const double right = cell_width * (col + ncols - 1), bottom = cell_height * (row + nrows - 1);
    canvas.box(left, top, right, bottom, palette(fill), true);
    // The frame is drawn 2 wide, and the width is then set back to 1 so later drawing is not
    // thickened.
    canvas.set_line_width(2);
    canvas.box(left, top, right, bottom, palette(border), false);
    canvas.set_line_width(1);
}

}  // namespace climora
