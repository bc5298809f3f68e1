#pragma once
#include "platform/canvas.h"

namespace climora {

// The new-file year screen: a blue panel with its title; the year label, bar and OK button are controls
// that draw themselves over it.
void draw_new_file_screen(Canvas& canvas, double base_font_size);

}  // namespace climora
