#pragma once
// The rows part of the edit screen: the title box, the rows panel with its headers, the 19 day rows and
// single field cells.
#include <string>

#include <vector>

#include "data/weather_year.h"
#include "data/year_check.h"
#include "entry/edit_state.h"
#include "platform/canvas.h"

namespace climora {

// The title box with "EDIT WEATHER" and the file name, then the rows panel and its column headers.
void draw_edit_frame(Canvas& canvas, const std::string& file_name, double base_font_size);

// Redraws one field cell (1-4) of a character row with the value of a day, in the warning colour when the
// quality check doubts it.
void draw_field_cell(Canvas& canvas, const YearData& year, Field field, int screen_row, int day, double base_font_size,
                     bool doubtful = false);

// Wipes the columns and draws every row of the window, from edit_top_day and edit_top_date down, marking
// the values the findings (in day order) doubt.
void draw_all_edit_rows(Canvas& canvas, const EditState& state, const YearData& year, double base_font_size,
                        const std::vector<Finding>& findings);

// The note as its cell shows it: cut at the last character that leaves it narrower than the cell.
std::string fit_note(const Canvas& canvas, std::string note);

}  // namespace climora
