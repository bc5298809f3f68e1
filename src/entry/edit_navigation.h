#pragma once
// Moving through the year on the edit screen: where the Edit command opens the window, how a scroll
// value places the window, and what each navigation key does to the current row and field.
#include "data/weather_year.h"
#include "entry/edit_state.h"

namespace climora {

// The Edit command's choice of window and current day: today when the year contains it, else
// 31 December, on the High field. The screen it opens is drawn whole.
void open_edit_window(EditState& state, const WeatherYear& year, long today_jd);

// Places the window for a new current day (the value of edit_scroll), keeping the current row where it
// can: the window never starts before day 1 nor ends after the last day of the year.
void place_edit_window(EditState& state, const WeatherYear& year, int scroll_value);

enum class EditKey { tab, enter, shift_tab, down, up, page_down, page_up };

// Applies a navigation key to the current row and field and gives the scroll value the move asks for
// (the present one when the day does not change). The row moves inside the window while it can; the
// window scrolls only from its first or last row. Moves stop at the ends of the year.
int apply_edit_key(EditState& state, EditKey key, int scroll_value, int scroll_max);

}  // namespace climora
