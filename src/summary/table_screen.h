#pragma once
// The monthly summary table screen: a blue panel with the title, the file names, the headings and one
// row per month plus Overall, the compare year's figures behind separators when one is loaded, or the
// differences of the two years in place of both. Drawn over the canvas without clearing it: the panel's
// face covers the table area.
#include "platform/canvas.h"
#include "summary/summary_table.h"

namespace climora {

// The texts are Arial at the base font size: the title bold, the rest plain.
void draw_summary_table(Canvas& canvas, const SummaryTable& table, double base_font_size);

}  // namespace climora
