#pragma once
// The screen font at a size and weight, set only when it differs from the canvas's current one: the
// incremental redraws of the edit screen set it per cell, where making a new font each time would cost.
#include "platform/canvas.h"

namespace climora {

inline void use_screen_font(Canvas& canvas, double size, bool bold) {
    const Font wanted{"Arial", size, bold};
    if (canvas.font() != wanted) canvas.set_font(wanted);
}

}  // namespace climora
