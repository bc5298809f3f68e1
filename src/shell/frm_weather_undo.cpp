// Undo and redo on the edit screen: Ctrl+Z takes back the last stored change of a cell, Ctrl+Shift+Z
// and Ctrl+Y put it again. Each goes to the cell it changed, so the user sees what came back.
#include <QKeyEvent>
#include <QScrollBar>
#include <optional>

#include "shell/frm_weather.h"

namespace climora {
namespace {

enum class HistoryKey { undo, redo };

std::optional<HistoryKey> history_key(const QKeyEvent& event) {
    const Qt::KeyboardModifiers mods = event.modifiers() & ~Qt::KeypadModifier;
    if (event.key() == Qt::Key_Z && mods == Qt::ControlModifier) return HistoryKey::undo;
    if (event.key() == Qt::Key_Z && mods == (Qt::ControlModifier | Qt::ShiftModifier)) return HistoryKey::redo;
    if (event.key() == Qt::Key_Y && mods == Qt::ControlModifier) return HistoryKey::redo;
    return std::nullopt;
}

}  // namespace

bool frmWeather::edit_box_undo_keys(QKeyEvent* event) {
    const std::optional<HistoryKey> key = history_key(*event);
    if (!key) return false;
    // What is being typed is stored first, as a move would store it; it is then the last step, so
    // Ctrl+Z in a box just typed into takes the typing back.
    edit_.commit_pending = false;
    store_edit_box();
    const std::optional<EditStep> step =
        *key == HistoryKey::undo ? edit_history_.undo(year_) : edit_history_.redo(year_);
    if (step) {
        year_.is_saved = false;
        go_to_cell(step->day, step->field);
    }
    edit_.commit_pending = true;
    return true;
}

void frmWeather::go_to_cell(int day, int field) {
    edit_.edit_field = field;
    // A day in the window becomes the current row; any other is brought into the current row.
    if (day >= edit_.edit_top_day && day <= edit_.edit_bottom_day) edit_.edit_row = day - edit_.edit_top_day + 1;
    if (edit_scroll->value() != day) {
        edit_scroll->setValue(day);
    } else {
        // The same day: redrawn as a scroll to it would be, which loads the box with the value that came back.
        scroll_edit_rows(day);
    }
}

}  // namespace climora
