#pragma once
// The monthly summary table screen: a blue panel with the title, the file names, the headings and one
// row per month plus Overall, the compare year's figures behind separators when one is loaded. Drawn
// over the canvas without clearing it: the panel's face covers the table area.
#include "platform/canvas.h"
#include "summary/summary_table.h"

namespace climora {

void draw_summary_table(Canvas& canvas, const SummaryTable& table);

}  // namespace climora
