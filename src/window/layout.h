#pragma once
// Where every control stands, in canvas units (left, top, width, height), and the toolbar in twips.
// One table serves placing the controls at start and the tests that check them.
#include <algorithm>
#include <array>

#include "screen/screen_fonts.h"  // the text's size for the window's size, and twips

namespace climora {

struct UnitRect {
    double left, top, width, height;
};

namespace layout {
inline constexpr UnitRect nlabel{288, 133, 64, 17};
inline constexpr UnitRect nscroll{268, 161, 104, 14};
inline constexpr UnitRect new_done{288, 189, 64, 21};
inline constexpr std::array<UnitRect, 2> edit_done{{{528, 119, 64, 21}, {528, 91, 64, 21}}};  // Print, OK
inline constexpr UnitRect edit_scroll{454, 42, 16, 266};
// The four edit boxes lie over the edit screen's cells, whose table the entry folder keeps.
inline constexpr std::array<UnitRect, 2> plot_done{{{558, 337.5, 64, 21}, {484, 337.5, 64, 21}}};  // Print, OK
inline constexpr UnitRect bdisplay{484, 314, 64, 21};
inline constexpr UnitRect boverlay{558, 314, 64, 21};
inline constexpr UnitRect pscroll{492, 42, 120, 14};
inline constexpr UnitRect plabel0{488, 24.5, 128, 14};
inline constexpr std::array<double, 6> label_tops{73.5, 87.5, 101.5, 133, 147, 161};
inline constexpr double plabel_left = 552, plabel_width = 48;
inline constexpr double slabel_left = 520, slabel_width = 96;
inline constexpr double label_height = 14;
// The plot screens' two rows of buttons stand under the panel's lower rule (y 309) and must end above the
// foot of the canvas a working screen shows: 349 units and the room the hidden menu bar leaves, which is
// less than the lower row needs on a large screen. There the rows move up, and on a still shorter canvas
// they are made lower, keeping the gap between them.
struct ButtonRows {
    double upper_top, lower_top, height;
};
inline constexpr double plot_buttons_highest = 311;
constexpr ButtonRows plot_button_rows(double visible_bottom) {
    const double height = bdisplay.height, gap = plot_done[0].top - bdisplay.top - height;
    const double foot = visible_bottom - 1;
    if (plot_done[0].top + height <= foot) return {bdisplay.top, plot_done[0].top, height};
    const double fitted = std::min(height, (foot - plot_buttons_highest - gap) / 2);
    return {foot - 2 * fitted - gap, foot - fitted, fitted};
}
// The summary table's four buttons, 32 units apart, centred under its panel (x 40 to 600).
inline constexpr UnitRect summ_diff{144, 287, 64, 21};
inline constexpr UnitRect summ_comp{240, 287, 64, 21};
inline constexpr UnitRect summ_done{336, 287, 64, 21};
inline constexpr UnitRect summ_print{432, 287, 64, 21};

// The toolbar panel along the top of the client area, and its eight square buttons, in twips.
inline constexpr double toolbar_height_twips = 735;
inline constexpr double tool_button_top_twips = 120;
inline constexpr double tool_button_size_twips = 495;
inline constexpr std::array<double, 8> tool_button_left_twips{120, 600, 1080, 1560, 2040, 2520, 3000, 3720};
}  // namespace layout

}  // namespace climora
