// The edit screen: what is typed, the navigation keys, undo and redo, the edit bar, picking a cell with
// the mouse, and the Print and OK buttons. Every move stores what is being typed first.
#include "entry/edit_geometry.h"
#include "entry/log_printout.h"
#include "session/session.h"

namespace climora {

Redraw Session::store_edit_box() {
    const CellValue before = cell_value(year_, edit_.edit_field, edit_.edit_day);
    commit_field(edit_, year_);
    const CellValue after = cell_value(year_, edit_.edit_field, edit_.edit_day);
    edit_history_.record(edit_.edit_day, edit_.edit_field, before, after);
    if (after == before) return {};
    Redraw redraw{.cells = {{edit_.edit_day, edit_.edit_field}}};
    redraw |= check_around(edit_.edit_day);
    return redraw;
}

Outcome Session::show_edit_day(int day) {
    place_edit_window(edit_, year_, day);
    fill_edit_box(edit_, year_);
    return {.happened = Happened::done, .controls = true, .edit_box = true, .redraw = {.edit_rows = true}};
}

Outcome Session::type_in_edit_box(std::string text) {
    if (shell_.screen_mode != ScreenMode::edit) return {};
    edit_.box_text = std::move(text);
    return {.happened = Happened::done};
}

Outcome Session::edit_key(EditKey key) {
    if (shell_.screen_mode != ScreenMode::edit) return {};
    const Redraw stored = store_edit_box();
    const int day = edit_.edit_day;
    const Field field = edit_.edit_field;
    const int wanted = apply_edit_key(edit_, key, day, year_.day_count);
    // A key that moves nowhere (Up on 1 January) leaves the box as it is, with what was typed.
    if (wanted == day && edit_.edit_field == field) return {.happened = Happened::done, .redraw = stored};
    Outcome outcome = show_edit_day(wanted);
    outcome.redraw |= stored;
    return outcome;
}

Outcome Session::edit_history_key(HistoryKey key) {
    if (shell_.screen_mode != ScreenMode::edit) return {};
    // What is being typed is stored first, as a move would store it; it is then the last step, so an
    // undo in a box just typed into takes the typing back.
    Redraw changed = store_edit_box();
    const std::optional<EditStep> step = key == HistoryKey::undo ? edit_history_.undo(year_) : edit_history_.redo(year_);
    if (!step) return {.happened = Happened::nothing, .redraw = changed};
    year_.is_saved = false;
    changed.cells.emplace_back(step->day, step->field);
    changed |= check_around(step->day);
    // The screen goes to the cell that changed, so the user sees what came back: a day in the window
    // becomes the current row, any other is brought into the current row.
    edit_.edit_field = step->field;
    if (step->day >= edit_.edit_top_day && step->day <= edit_.edit_bottom_day)
        edit_.edit_row = step->day - edit_.edit_top_day + 1;
    Outcome outcome = show_edit_day(step->day);
    outcome.redraw |= changed;
    return outcome;
}

Outcome Session::scroll_edit_rows(int day) {
    if (shell_.screen_mode != ScreenMode::edit || day < 1 || day > year_.day_count) return {};
    if (day == edit_.edit_day) return {};
    const Redraw stored = store_edit_box();
    Outcome outcome = show_edit_day(day);
    outcome.redraw |= stored;
    return outcome;
}

Outcome Session::press_on_canvas(MouseButton button, double x, double y) {
    if (shell_.screen_mode != ScreenMode::edit || button != MouseButton::left) return {};
    // A press anywhere stores what is being typed, as leaving the box does.
    const Redraw stored = store_edit_box();
    const std::optional<EditPick> pick = pick_edit_cell(edit_, x, y);
    if (!pick) return {.happened = Happened::done, .redraw = stored};
    // The window stays: the day in the picked row becomes the current one.
    edit_.edit_field = pick->field;
    edit_.edit_row = pick->row;
    Outcome outcome = show_edit_day(edit_.edit_top_day + pick->row - 1);
    outcome.redraw |= stored;
    return outcome;
}

Outcome Session::print_weather_log() {
    if (shell_.screen_mode != ScreenMode::edit) return {};
    const Redraw stored = store_edit_box();
    Outcome outcome = print_document("Climora weather log " + year_.file_name, lines_printout(weather_log_lines(year_)),
                                     "The weather log could not be printed.");
    // Typing goes on in the same box without a click.
    outcome.edit_box_focus = true;
    outcome.redraw = stored;
    return outcome;
}

Outcome Session::leave_edit_screen() {
    if (shell_.screen_mode != ScreenMode::edit) return {};
    // What is stored is drawn with the idle screen's whole paint: nothing of the rows stays.
    (void)store_edit_box();
    return return_to_idle();
}

}  // namespace climora
