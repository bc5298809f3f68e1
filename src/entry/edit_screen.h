#pragma once
// The edit screen as a whole: where the edit box stands, its full paint and the incremental redraw after
// any change of window, day or field. A move inside the window redraws two cells, a move into another
// month also the calendar, and only a new window all 19 rows. The box itself is a control of the window,
// which places it where edit_box_place says.
#include <optional>
#include <string>

#include "data/weather_year.h"
#include "entry/edit_marks.h"
#include "entry/edit_state.h"
#include "entry/month_calendar.h"
#include "platform/canvas.h"

namespace climora {

// What of the edit screen stands on the canvas, kept beside the canvas so that a change redraws only what
// differs. A fresh one has nothing drawn.
struct EditDrawn {
    int rows_drawn_top = 0;  // edit_top_day of the rows on the canvas; 0: none, all are drawn next
    // The cell the box covered when the rows were last brought up to date: the box hid it, so it is
    // drawn again once the box leaves it.
    int edit_prev_row = 1;
    Field edit_prev_field = Field::high;
    CalendarDrawn calendar;
    std::optional<std::string> finding_shown;  // the finding line on the canvas; nothing: none drawn
};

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

// Brings rows, the cell the box left, the calendar and the finding line up to date with the state after a
// change of edit_top_day, edit_day or edit_field, and records in drawn what now stands. findings: the
// quality check's, in day order.
void draw_edit_rows(Canvas& canvas, EditDrawn& drawn, const EditState& state, const WeatherYear& year,
                    double base_font_size, const std::vector<Finding>& findings = no_findings);

// The paint of the whole screen: frame, headers, all rows, the calendar and the finding line, whatever
// drawn said stood before.
void paint_edit_screen(Canvas& canvas, EditDrawn& drawn, const EditState& state, const WeatherYear& year,
                       double base_font_size, const std::vector<Finding>& findings = no_findings);

}  // namespace climora
