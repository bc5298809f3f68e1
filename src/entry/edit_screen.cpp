#include "entry/edit_screen.h"

#include "entry/edit_geometry.h"
#include "entry/edit_rows.h"
#include "entry/field_entry.h"
#include "entry/month_calendar.h"

namespace climora {

void fill_edit_box(EditState& state, const YearData& year, EditBoxes& boxes) {
    state.edit_row = state.edit_day - state.edit_top_day + 1;
    state.box_loaded = field_box_text(year, state.edit_field, state.edit_day);
    boxes.load(state.edit_field, edit_row_top(state.edit_row), state.box_loaded);
}

void commit_field(Canvas& canvas, const EditState& state, YearData& year, const std::string& box_text,
                  double base_font_size) {
    store_field(year, state.edit_field, state.edit_day, box_text, state.box_loaded);
    draw_field_cell(canvas, year, state.edit_field, screen_row_of(state.edit_row), state.edit_day, base_font_size);
}

void draw_edit_rows(Canvas& canvas, EditState& state, const WeatherYear& year, EditBoxes& boxes,
                    double base_font_size) {
    if (state.rows_frozen) return;
    if (state.rows_drawn_top != state.edit_top_day) draw_all_edit_rows(canvas, state, year, base_font_size);
    fill_edit_box(state, year, boxes);
    if (state.edit_prev_field != state.edit_field || state.edit_prev_row != state.edit_row) {
        if (state.edit_prev_field != state.edit_field) {
            boxes.show_and_focus(state.edit_field);
            boxes.hide(state.edit_prev_field);
        }
        // The day is taken from the present window: after a scroll the cell shows the day now in that row.
        draw_field_cell(canvas, year, state.edit_prev_field, screen_row_of(state.edit_prev_row),
                        state.edit_top_day + state.edit_prev_row - 1, base_font_size);
    }
    state.edit_prev_row = state.edit_row;
    state.edit_prev_field = state.edit_field;
    state.edit_date = calendar_date(year.first_day + state.edit_day - 1);
    update_month_calendar(canvas, state, state.edit_date, base_font_size);
}

void paint_edit_screen(Canvas& canvas, EditState& state, WeatherYear& year, EditBoxes& boxes,
                       double base_font_size) {
    state.cal_month = 0;
    state.rows_drawn_top = 0;
    draw_edit_frame(canvas, year.file_name, base_font_size);
    year.set_year(year.file_year);
    draw_edit_rows(canvas, state, year, boxes, base_font_size);
}

}  // namespace climora
