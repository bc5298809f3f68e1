/*
 * Links the edit state to the screen. fill_edit_box loads the box from the current cell, and
 * commit_field stores it back. draw_edit_rows redraws only what EditDrawn shows to differ from the
 * state, and paint_edit_screen resets EditDrawn so that the same path draws everything.
 */
#include "entry/edit_screen.h"

#include "entry/edit_geometry.h"
#include "entry/edit_rows.h"
#include "entry/field_entry.h"
#include "entry/month_calendar.h"

namespace climora {

void fill_edit_box(EditState& state, const YearData& year) {
    // The row is derived from day and window because placing the window may have pulled it back:
    // top day 347 and day 360 give row 14.
    state.edit_row = state.edit_day - state.edit_top_day + 1;
    state.box_loaded = field_box_text(year, state.edit_field, state.edit_day);
    state.box_text = state.box_loaded;
}

EditBoxPlace edit_box_place(const EditState& state) {
    // Window row 1 has its top at 14 + 28 = 42, which is the top of the rows.
    return {state.edit_field, edit_row_top(state.edit_row), state.box_loaded};
}

void commit_field(const EditState& state, YearData& year) {
    store_field(year, state.edit_field, state.edit_day, state.box_text, state.box_loaded);
}

void draw_edit_rows(Canvas& canvas, EditDrawn& drawn, const EditState& state, const WeatherYear& year,
                    double base_font_size, const std::vector<Finding>& findings) {
    // A fresh EditDrawn holds 0, which matches no top day, so every row is drawn.
    if (drawn.rows_drawn_top != state.edit_top_day) {
        draw_all_edit_rows(canvas, state, year, base_font_size, findings);
        drawn.rows_drawn_top = state.edit_top_day;
    }
    if (drawn.edit_prev_field != state.edit_field || drawn.edit_prev_row != state.edit_row) {
        // The box left this cell: it shows again, with the day now in that row (after a scroll, another).
        const int day = state.edit_top_day + drawn.edit_prev_row - 1;
        draw_field_cell(canvas, year, drawn.edit_prev_field, screen_row_of(drawn.edit_prev_row), day, base_font_size,
                        doubts(findings, day, drawn.edit_prev_field));
    }
    drawn.edit_prev_row = state.edit_row;
    drawn.edit_prev_field = state.edit_field;
    update_month_calendar(canvas, drawn.calendar, calendar_date(year.first_day + state.edit_day - 1), base_font_size);
    std::string line = finding_line(findings, state.edit_day);
    // An empty optional equals no string, not even an empty one, so after a reset the line is
    // drawn or wiped once.
    if (drawn.finding_shown != line) {
        draw_finding_line(canvas, line, base_font_size);
        drawn.finding_shown = std::move(line);
    }
}

void paint_edit_screen(Canvas& canvas, EditDrawn& drawn, const EditState& state, const WeatherYear& year,
                       double base_font_size, const std::vector<Finding>& findings) {
    // Nothing of the screen stands: rows, calendar and finding line are drawn anew, and the box covers the
    // current cell of rows drawn whole.
    drawn = EditDrawn{};
    // With the covered cell equal to the current one, draw_edit_rows redraws no single cell over
    // the rows it draws whole.
    drawn.edit_prev_row = state.edit_row;
    drawn.edit_prev_field = state.edit_field;
    draw_edit_frame(canvas, year.file_name, base_font_size);
    draw_edit_rows(canvas, drawn, state, year, base_font_size, findings);
}

}  // namespace climora
