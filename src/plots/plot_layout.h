#pragma once
// Where the two plot bands lie on the 640 x 350 canvas. The mappings, the white areas, the frames, the
// grid and the axis labels all read these numbers, so the bands can only move together.
namespace climora {

// The white plotting area of a band; its frame lies one unit outside it on every side.
struct PlotBand {
    double left, top, right, bottom;
    double height() const { return bottom - top; }
};

inline constexpr PlotBand temp_band{37, 7, 467, 229};
inline constexpr PlotBand prec_band{37, 247, 467, 327};

// The axis value labels stand in the left margin, right-aligned to end here.
inline constexpr double axis_label_right = 34;

// The lowest a plot screen draws: past the canvas's 349, into the room the hidden menu bar leaves.
inline constexpr double plot_screen_bottom = 380;

// The months of the summary plots: each sits near the middle of its twelfth of the band width.
inline constexpr double month_x_origin = 19;

}  // namespace climora
