#pragma once
// Where the rows and field cells of the edit screen stand, in canvas units. Drawing the cells, placing
// the edit box over the current cell and picking a cell with the mouse all read this one table.
#include <array>
#include <optional>

#include "entry/edit_state.h"

namespace climora {

struct FieldColumn {
    double left, right;  // the cell, and the edit box over it
    double value_col;    // the character column a value ends at (Note: starts at)
};

// Index 0 is the date column; 1-4 are the fields.
inline constexpr std::array<FieldColumn, 5> edit_columns{{
    {10, 112, 14.5},
    {116, 156, 20.5},
    {172, 212, 27.5},
    {228, 276, 35.5},
    {288, 448, 37},
}};

inline constexpr double edit_rows_top = 42;  // the top of window row 1
inline constexpr double edit_row_height = 14;

// The cell and box of a field: the columns after the date column's.
constexpr const FieldColumn& column_of(Field field) { return edit_columns[field_index(field) + 1]; }

// Window row k (1-19) is character row k + 3.
constexpr int screen_row_of(int window_row) { return window_row + 3; }
// The top of window row k, which is also the top of the edit box placed on it.
constexpr double edit_row_top(int window_row) { return edit_row_height * window_row + 28; }

struct EditPick {
    int row;    // window row, 1-19
    Field field;  // or the current field when the press fell on the date column or a gap
};

// The row and field under a mouse press, or nothing when the press lies above or below the rows in use.
std::optional<EditPick> pick_edit_cell(const EditState& state, double x, double y);

}  // namespace climora
