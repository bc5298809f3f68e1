#pragma once
// The frame both plot screens share: the black information panel on the right with the title, the
// legends of the current and the compare file and the labels of the statistics column, and the frames of
// the two plot bands. The values of the statistics column are printed by the plot drawing, which reprints
// them whenever the weather plots' period moves, so their routine lives here beside the labels it lines
// up with.
#include <optional>
#include <string>

#include "platform/canvas.h"
#include "plots/plot_state.h"
#include "plots/statistics_column.h"

namespace climora {

enum class PlotScreenKind { weather, summary };

// The colours of the two years in the plots.
struct PlotColours {
    Colour data = Colour::light_blue;
    Colour compare = Colour::light_red;
};

// What the frame shows of the two files.
struct PlotLegends {
    std::string file_name;
    std::string cmp_name;
    bool has_compare = false;
    PlotColours colours;
};

// Clears the canvas to its background and draws the whole frame. Texts are Arial at the base size: the
// title bold, everything after it plain. On the weather plots it records in state where the value areas
// of the statistics column begin, which the drawing erases before it reprints the values.
void draw_plot_frame(Canvas& canvas, PlotScreenKind screen, const PlotLegends& legends, double base_font_size,
                     PlotState& state);

// The values of the statistics column in white, right-aligned where the frame's labels leave room; with a
// compare year each row goes on with a light cyan "|" and the compare value.
void print_statistics_values(Canvas& canvas, const ColumnFigures& current, const std::optional<ColumnFigures>& compare);

}  // namespace climora
