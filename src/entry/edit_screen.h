#pragma once
// The edit screen as a whole: where the edit box stands, its full paint and the incremental redraw after
// any change of window, day or field. A move inside the window redraws two cells, a move into another
// month also the calendar, and only a new window all 19 rows. The box itself is a control of the window,
// which places it where edit_box_place says.
#include <string>

#include "data/weather_year.h"
#include "entry/edit_marks.h"
#include "entry/edit_state.h"
#include "platform/canvas.h"

namespace climora {

// Where the edit box stands: the field (1-4) whose box shows, the top of its row in canvas units and the
// text it was loaded with.
struct EditBoxPlace {
    Field field = Field::high;
    double top = 0;
    std::string text;
    friend bool operator==(const EditBoxPlace&, const EditBoxPlace&) = default;
};

// Sets edit_row from the window and loads the box of edit_field with the current day's text (remembered
// as box_loaded, so an untouched Precip box stores nothing, and as box_text, what the box now shows).
void fill_edit_box(EditState& state, const YearData& year);
EditBoxPlace edit_box_place(const EditState& state);

// Stores the text the box shows into the current day.
void commit_field(const EditState& state, YearData& year);

// Brings rows, the cell the box left, the calendar and the finding line up to date after a change of
// edit_top_day, edit_day or edit_field, and records what it drew. findings: the quality check's, in day
// order.
void draw_edit_rows(Canvas& canvas, EditState& state, const WeatherYear& year, double base_font_size,
                    const std::vector<Finding>& findings = no_findings);

// The paint of the whole screen: frame, headers, all rows, the calendar and the finding line.
void paint_edit_screen(Canvas& canvas, EditState& state, const WeatherYear& year, double base_font_size,
                       const std::vector<Finding>& findings = no_findings);

}  // namespace climora
