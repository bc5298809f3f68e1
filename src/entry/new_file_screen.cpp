/*
 * Draws the new-file year screen's blue panel with its yellow title centred, then selects the base
 * font again as the other screens leave it.
 */
#include "entry/new_file_screen.h"

#include "screen/screen_fonts.h"
#include "screen/cells.h"

namespace climora {

void draw_new_file_screen(Canvas& canvas, double base_font_size) {
    draw_panel(canvas, Colour::light_red, Colour::blue, 8, 27, 8.5, 28);
    use_screen_font(canvas, base_font_size, true);
    put_text_center(canvas, Colour::yellow, 8.75, 41, "NEW WEATHER FILE YEAR");
    use_screen_font(canvas, base_font_size, false);
}

}  // namespace climora
