#pragma once
// The screens' font: its size for a drawing of a given size, and setting it on a canvas.
#include "platform/canvas.h"

namespace climora {

inline constexpr double twips_per_inch = 1440;

// The point size of the screens' text over a drawing of this size in pixels (a window's outer size, or a
// picture's): a tenth of its width in twips over 80, so that 80 characters span it. The rows are 14 units
// high whatever the width, so on a drawing wider than 4:3 the width alone would make text taller than its
// row: there the width is taken as 4/3 of the height instead.
constexpr double base_font_points(double width_px, double height_px, double dpi) {
    const double width = width_px < height_px * 4 / 3 ? width_px : height_px * 4 / 3;
    return 0.1 * (width * twips_per_inch / dpi) / 80;
}

// The screen font at a size and weight, set only when it differs from the canvas's current one: the
// incremental redraws of the edit screen set it per cell, where making a new font each time would cost.
inline void use_screen_font(Canvas& canvas, double size, bool bold) {
    const Font wanted{"Arial", size, bold};
    if (canvas.font() != wanted) canvas.set_font(wanted);
}

}  // namespace climora
