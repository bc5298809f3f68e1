/*
 * Maps a mouse press to a window row and field of the edit screen.
 */
#include "entry/edit_geometry.h"

#include <cmath>

namespace climora {

std::optional<EditPick> pick_edit_cell(const EditState& state, double x, double y) {
    // The rows in use span 42 plus 14 units per row, so a full window of 19 rows ends at 308.
    const double rows_bottom = edit_row_height * (state.edit_bottom_day - state.edit_top_day + 4);
    if (!(y > edit_rows_top && y < rows_bottom)) return std::nullopt;
    EditPick pick{static_cast<int>(std::floor((y - edit_rows_top) / edit_row_height)) + 1, state.edit_field};
    for (const Field f : all_fields) {
        const FieldColumn& column = column_of(f);
        if (x > column.left && x < column.right) pick.field = f;
    }
    return pick;
}

}  // namespace climora
