// The paint path: what the window's paint draws on the canvas. A screen entered, uncovered or changed
// throughout is drawn whole; otherwise only what the calls since the last paint changed. The session is
// only read here; what the canvas shows is the painter's.
#include <algorithm>

#include "entry/edit_geometry.h"
#include "entry/edit_rows.h"
#include "entry/new_file_screen.h"
#include "session/session.h"
#include "summary/table_screen.h"

namespace climora {
Outcome Session::window_exposed() const { return {.happened = Happened::done, .redraw = {.screen = true}}; }

Outcome Session::paint_whole_screen() const {
    return {.happened = Happened::done, .controls = true, .redraw = {.screen = true}};
}

void Session::paint(Canvas& canvas, ScreenPainter& painter) const {
    Redraw pending = painter.take_pending();
    if (pending.screen) {
        paint_screen(canvas, painter);
        return;
    }
    if (shell_.screen_mode == ScreenMode::edit) {
        paint_edit_changes(canvas, painter.edit, pending);
    } else if (on_plot_screen(shell_.screen_mode) && plots_.kind() != PlotKind::none) {
        if (pending.plots) (void)plots_.draw_plots(canvas, painter.plots);
        else if (pending.cursor) (void)plots_.draw_cursor(canvas, painter.plots);
    }
}

std::vector<CanvasRect> Session::paint_areas(const ScreenPainter& painter) const {
    const Redraw& pending = painter.pending;
    // Only a cursor step of the plots that stand is known to stay within its columns.
    if (pending.screen || pending.plots || !pending.cursor) return {};
    if (!on_plot_screen(shell_.screen_mode) || plots_.kind() == PlotKind::none) return {};
    return plots_.cursor_step_areas(painter.plots);
}

void Session::paint_screen(Canvas& canvas, ScreenPainter& painter) const {
    const double font = startup_.base_font_size;
    switch (shell_.screen_mode) {
        case ScreenMode::idle:
            // The idle screen is the empty canvas in white, whatever a plot screen left as background.
            canvas.set_background(palette(Colour::white));
            canvas.clear();
            canvas.box(-2, -2, 658, 380, canvas.background(), true);
            break;
        case ScreenMode::new_file: draw_new_file_screen(canvas, font); break;
        case ScreenMode::edit: paint_edit_screen(canvas, painter.edit, edit_, year_, font, findings_); break;
        case ScreenMode::summary_table:
            draw_summary_table(canvas, summary_table(year_, compare_, table_view_), font);
            break;
        case ScreenMode::weather_plots:
        case ScreenMode::summary_plots:
            // The plot screens draw only once their command has computed the figures.
            if (plots_.kind() == PlotKind::none) break;
            canvas.set_background(plot_background);
            (void)plots_.draw(canvas, font, painter.plots);
            break;
        default: break;
    }
}

void Session::paint_edit_changes(Canvas& canvas, EditDrawn& drawn, Redraw& pending) const {
    const double font = startup_.base_font_size;
    // A cell stored and checked again is listed twice; it is drawn once.
    std::sort(pending.cells.begin(), pending.cells.end());
    pending.cells.erase(std::unique(pending.cells.begin(), pending.cells.end()), pending.cells.end());
    // A new window draws all its rows, and the cell the box left is drawn by the move: a stored cell
    // is drawn here only when neither will draw it.
    const bool all_rows = drawn.rows_drawn_top != edit_.edit_top_day;
    const bool box_moved = drawn.edit_prev_row != edit_.edit_row || drawn.edit_prev_field != edit_.edit_field;
    const int box_left_day = edit_.edit_top_day + drawn.edit_prev_row - 1;
    for (const auto& [day, field] : pending.cells) {
        if (all_rows || day < edit_.edit_top_day || day > edit_.edit_bottom_day) continue;
        if (box_moved && day == box_left_day && field == drawn.edit_prev_field) continue;
        draw_field_cell(canvas, year_, field, screen_row_of(day - edit_.edit_top_day + 1), day, font,
                        doubts(findings_, day, field));
    }
    if (pending.edit_rows) draw_edit_rows(canvas, drawn, edit_, year_, font, findings_);
}

}  // namespace climora
