// The plot screens: the cursor bar with its period shifts, Display, Compare, Print and OK.
#include "session/session.h"

namespace climora {

Outcome Session::move_plot_cursor(int position) {
    if (!on_plot_screen(shell_.screen_mode) || plots_.kind() == PlotKind::none) return {};
    const CursorBar bar = cursor_bar();
    if (position < bar.minimum || position > bar.maximum || position == bar.value) return {};
    if (plots_.move_cursor(position) == CursorMove::period)
        return {.happened = Happened::done, .controls = true, .redraw = {.plots = true}};
    // Only the columns of the old and the new line and the date box's strip change.
    return {.happened = Happened::done, .controls = true, .redraw = {.cursor = true}};
}

Outcome Session::choose_display_period() {
    if (shell_.screen_mode != ScreenMode::weather_plots || plots_.kind() != PlotKind::weather) return {};
    devices_.windows.ask_display_period(plots_.display_period(),
                                        [this](DisplayPeriod period) { plots_.set_display_period(period); });
    // Even an unchanged choice places the period anew, ending at the cursor day.
    {
        BusyWhile busy(devices_.windows);
        plots_.place_at_cursor();
    }
    return paint_whole_screen();
}

Outcome Session::change_plot_compare() {
    if (!on_plot_screen(shell_.screen_mode) || plots_.kind() == PlotKind::none) return {};
    Outcome outcome = change_compare(ask_compare_choice());
    // Whatever the choice, the figures are taken again and the screen drawn anew.
    {
        BusyWhile busy(devices_.windows);
        plots_.refresh();
    }
    outcome |= paint_whole_screen();
    outcome.caption = true;
    return outcome;
}

Outcome Session::print_plots() {
    if (!on_plot_screen(shell_.screen_mode) || plots_.kind() == PlotKind::none) return {};
    if (plots_.kind() == PlotKind::summary)
        return print_document("Climora summary plots " + year_.file_name, plots_.printout(),
                              "The summary plots could not be printed.");
    return print_document("Climora weather plots " + year_.file_name, plots_.printout(),
                          "The weather plots could not be printed.");
}

Outcome Session::leave_plot_screen() {
    if (!on_plot_screen(shell_.screen_mode)) return {};
    return return_to_idle();
}

}  // namespace climora
