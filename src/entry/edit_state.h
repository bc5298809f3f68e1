#pragma once
// What the edit screen remembers between events: the window of 19 days on screen, the current cell and
// what its box shows. What of it stands on the canvas is kept beside the canvas (EditDrawn, edit_screen.h).
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "data/calendar.h"

namespace climora {

// edit_field: the four fields of a day row, in the order Tab walks them.
enum class Field { high = 1, low = 2, precip = 3, note = 4 };
inline constexpr std::array<Field, 4> all_fields{Field::high, Field::low, Field::precip, Field::note};
// A field's place among the four, 0 to 3: which of the edit boxes is its.
constexpr std::size_t field_index(Field field) { return static_cast<std::size_t>(field) - 1; }
// The field as the rows' heading names it.
constexpr std::string_view field_name(Field field) {
    constexpr std::array<std::string_view, 4> names{"High", "Low", "Precip", "Note"};
    return names[field_index(field)];
}

// The edit window always shows this many consecutive days.
inline constexpr int edit_window_rows = 19;
// Page Up and Page Down move the window by this many days.
inline constexpr int edit_page_days = 18;

struct EditState {
    int edit_top_day = 1;     // day index in the first row
    int edit_bottom_day = 1;  // day index in the last row
    int edit_day = 1;         // day index of the current row; the value of edit_scroll
    int edit_row = 1;         // 1-19
    Field edit_field = Field::high;
    Date edit_top_date;
    std::string box_loaded;      // the text the visible box was given, to tell whether it was edited
    std::string box_text;        // the text the visible box shows now, as the user types it
};

}  // namespace climora
