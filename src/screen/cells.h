#pragma once
// Text and shadowed panels placed by character cell. The canvas is a grid of 80 columns by 25 rows of
// cells 8 units wide and 14 high; row and column count from 1 and may be fractional (row 2.5 is half a
// cell below row 2), which the screens use to centre texts and panels between cells.
#include <string_view>

#include "platform/canvas.h"

namespace climora {

inline constexpr double cell_width = 8;
inline constexpr double cell_height = 14;

constexpr double cell_x(double col) { return cell_width * (col - 1); }
constexpr double cell_y(double row) { return cell_height * (row - 1); }

// Prints text with its top-left at cell (row, col), leaving the text position just right of it, so a
// second text printed straight after follows on the same line.
void put_text(Canvas& canvas, Colour colour, double row, double col, std::string_view text);
// As put_text, but the text ends exactly at the left edge of column col.
void put_text_right(Canvas& canvas, Colour colour, double row, double col, std::string_view text);
// As put_text, but the text is centred on the left edge of column col.
void put_text_center(Canvas& canvas, Colour colour, double row, double col, std::string_view text);
// Wipes, in the background colour, the panel draw_panel would draw with the same arguments, its shadow
// and one more cell row and column, with 2 units to spare on every side.
void clear_cells(Canvas& canvas, double row, double col, double nrows, double ncols);
// A filled panel of nrows x ncols cells framed in `border`, with a grey shadow one cell right and down.
void draw_panel(Canvas& canvas, Colour border, Colour fill, double row, double col, double nrows, double ncols);

}  // namespace climora
