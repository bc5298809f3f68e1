#pragma once
// The edit screen as a whole: its full paint and the incremental redraw after any change of window,
// day or field. A move inside the window redraws two cells, a move into another month also the
// calendar, and only a new window all 19 rows.
#include <string>

#include "data/weather_year.h"
#include "entry/edit_state.h"
#include "platform/canvas.h"

namespace climora {

// The four edit boxes over the field cells, as the screen drives them; the window owns the real ones.
class EditBoxes {
public:
    virtual ~EditBoxes() = default;
    // Puts the box of a field (1-4) with its top at `top` and gives it a text; neither shows nor focuses it.
    virtual void load(int field, double top, const std::string& text) = 0;
    virtual void show_and_focus(int field) = 0;
    virtual void hide(int field) = 0;
};

// Sets edit_row from the window and puts the box of edit_field on it with the current day's text
// (remembered as box_loaded, so an untouched Precip box stores nothing).
void fill_edit_box(EditState& state, const YearData& year, EditBoxes& boxes);

// Stores the text of the visible box into the current day and redraws the cell under it.
void commit_field(Canvas& canvas, const EditState& state, YearData& year, const std::string& box_text,
                  double base_font_size);

// Brings rows, edit box and calendar up to date after a change of edit_top_day, edit_day or
// edit_field. Does nothing while rows_frozen is set.
void draw_edit_rows(Canvas& canvas, EditState& state, const WeatherYear& year, EditBoxes& boxes,
                    double base_font_size);

// The paint of the whole screen: frame, headers, all rows and the calendar.
void paint_edit_screen(Canvas& canvas, EditState& state, WeatherYear& year, EditBoxes& boxes,
                       double base_font_size);

}  // namespace climora
