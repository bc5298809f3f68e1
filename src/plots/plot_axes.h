#pragma once
// What the plot bands show around the data: the white plotting areas, the band frames, the axis value
// labels and the dotted grid, all drawn from the scales and period held in PlotState.
#include "platform/canvas.h"
#include "plots/plot_state.h"

namespace climora {

// The white plotting areas of both bands, filled.
void draw_plot_areas(Canvas& canvas);
// The black frames of both bands at line width 2, which they leave set.
void draw_band_frames(Canvas& canvas);

// The value labels of one band in black in the current font, from the upper limit down to the lower one,
// each right-aligned at the margin and centred on its value's height.
void temp_axis_labels(Canvas& canvas, const PlotState& state);
void prec_axis_labels(Canvas& canvas, const PlotState& state);

// The dotted black grid lines of the bands, one at every step strictly inside the scale (the frames stand
// at the limits). They leave the dotted style set; the caller sets solid again after its grid.
void draw_temp_grid_lines(Canvas& canvas, const PlotState& state);
void draw_prec_grid_lines(Canvas& canvas, const PlotState& state);
void draw_grid_lines(Canvas& canvas, const PlotState& state);

}  // namespace climora
