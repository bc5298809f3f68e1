#pragma once
// The years of a station as two pictures, drawn on the canvas of the plot screens (640 x 350 units) in
// their colours and fonts: the temperatures across the years (each year's mean high and mean low as two
// curves, its highest and lowest as a range between them) and each year's total precipitation as a bar.
// The years run along the bottom, labelled at a round step; a year without the figure leaves a gap.
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "summary/years_table.h"

namespace climora {

void draw_years_temperatures(Canvas& canvas, const YearsTable& table, double base_font_size);
void draw_years_precipitation(Canvas& canvas, const YearsTable& table, double base_font_size);

// The step between labelled years: 1, 2 or 5 times a power of ten, so that at most about twelve labels
// stand under the band.
int year_label_step(int first_year, int last_year);

}  // namespace climora
