/*
 * Keeps the window, current day, row and field in EditState within the year. open_edit_window sets
 * the first state, and apply_edit_key changes row and field and gives a scroll value.
 * place_edit_window rebuilds the window from a scroll value and the current row.
 */
#include "entry/edit_navigation.h"

#include <algorithm>

namespace climora {
namespace {

constexpr int last_row_index = edit_window_rows - 1;  // the bottom row is the top day + 18

// The row stops at the last one, so at the bottom the window scrolls instead: row 19 on day 40
// gives scroll 41, which places top day 23.
int one_day_down(EditState& state, int scroll_value, int scroll_max) {
    state.edit_row = std::min(state.edit_row + 1, edit_window_rows);
    return std::min(scroll_value + 1, scroll_max);
}

int one_day_up(EditState& state, int scroll_value) {
    state.edit_row = std::max(state.edit_row - 1, 1);
    return std::max(scroll_value - 1, 1);
}

}  // namespace

void open_edit_window(EditState& state, const WeatherYear& year, long today_jd) {
    state.edit_field = Field::high;
    if (today_jd >= year.first_day && today_jd <= year.last_day) {
        // k is today's day number: today 40 days after the first day gives k 41, and the window
        // covers days 23-41 with today on the bottom row.
        const int k = static_cast<int>(today_jd - year.first_day) + 1;
        if (k > last_row_index) {
            state.edit_bottom_day = k;
            state.edit_top_day = k - last_row_index;
            state.edit_top_date = calendar_date(today_jd - last_row_index);
        } else {
            // When today lies among the first 19 days, the window starts on day 1.
            state.edit_top_day = 1;
            state.edit_bottom_day = std::min(edit_window_rows, year.day_count);
            state.edit_top_date = Date{1, 1, year.file_year};
        }
        state.edit_day = k;
    } else {
        state.edit_bottom_day = year.day_count;
        state.edit_top_day = std::max(1, year.day_count - last_row_index);
        state.edit_top_date = calendar_date(year.last_day - last_row_index);
        state.edit_day = year.day_count;
    }
    state.edit_row = state.edit_day - state.edit_top_day + 1;
}

void place_edit_window(EditState& state, const WeatherYear& year, int scroll_value) {
    state.edit_day = scroll_value;
    // The top day follows from keeping the current row: day 100 on row 5 gives days 96-114.
    state.edit_top_day = std::max(1, state.edit_day - state.edit_row + 1);
    state.edit_bottom_day = state.edit_top_day + last_row_index;
    // Near the end the window is pulled back: in a year of 365 days, day 360 on row 5 becomes days
    // 347-365. edit_row is left alone here, and fill_edit_box derives it anew as 14.
    if (state.edit_bottom_day > year.day_count) {
        state.edit_bottom_day = year.day_count;
        state.edit_top_day = std::max(1, year.day_count - last_row_index);
    }
    state.edit_top_date = calendar_date(year.first_day + state.edit_top_day - 1);
}

int apply_edit_key(EditState& state, EditKey key, int scroll_value, int scroll_max) {
    switch (key) {
        case EditKey::tab:
        case EditKey::enter:
            // Fields advance in the order of all_fields, and Note wraps to High on the next day.
            if (state.edit_field != Field::note) {
                state.edit_field = all_fields[field_index(state.edit_field) + 1];
                return scroll_value;
            }
            state.edit_field = Field::high;
            return one_day_down(state, scroll_value, scroll_max);
        case EditKey::shift_tab:
            if (state.edit_field != Field::high) {
                state.edit_field = all_fields[field_index(state.edit_field) - 1];
                return scroll_value;
            }
            state.edit_field = Field::note;
            return one_day_up(state, scroll_value);
        case EditKey::down: return one_day_down(state, scroll_value, scroll_max);
        case EditKey::up: return one_day_up(state, scroll_value);
        // Paging moves only the day; the row stays, so the window shifts with the day.
        case EditKey::page_down: return std::min(scroll_value + edit_page_days, scroll_max);
        case EditKey::page_up: return std::max(scroll_value - edit_page_days, 1);
    }
    return scroll_value;
}

}  // namespace climora
