#include "entry/edit_screen.h"

#include "entry/edit_geometry.h"
#include "entry/edit_rows.h"
#include "entry/field_entry.h"
#include "entry/month_calendar.h"

namespace climora {

void fill_edit_box(EditState& state, const YearData& year) {
    state.edit_row = state.edit_day - state.edit_top_day + 1;
    state.box_loaded = field_box_text(year, state.edit_field, state.edit_day);
    state.box_text = state.box_loaded;
}

EditBoxPlace edit_box_place(const EditState& state) {
    return {state.edit_field, edit_row_top(state.edit_row), state.box_loaded};
}

void commit_field(const EditState& state, YearData& year) {
    store_field(year, state.edit_field, state.edit_day, state.box_text, state.box_loaded);
}

void draw_edit_rows(Canvas& canvas, EditState& state, const WeatherYear& year, double base_font_size) {
    if (state.rows_drawn_top != state.edit_top_day) draw_all_edit_rows(canvas, state, year, base_font_size);
    if (state.edit_prev_field != state.edit_field || state.edit_prev_row != state.edit_row) {
        // The box left this cell: it shows again, with the day now in that row (after a scroll, another).
        draw_field_cell(canvas, year, state.edit_prev_field, screen_row_of(state.edit_prev_row),
                        state.edit_top_day + state.edit_prev_row - 1, base_font_size);
    }
    state.edit_prev_row = state.edit_row;
    state.edit_prev_field = state.edit_field;
    state.edit_date = calendar_date(year.first_day + state.edit_day - 1);
    update_month_calendar(canvas, state, state.edit_date, base_font_size);
}

void paint_edit_screen(Canvas& canvas, EditState& state, const WeatherYear& year, double base_font_size) {
    state.cal_month = 0;
    state.rows_drawn_top = 0;
    draw_edit_frame(canvas, year.file_name, base_font_size);
    draw_edit_rows(canvas, state, year, base_font_size);
}

}  // namespace climora
