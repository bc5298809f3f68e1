// The monthly summary table screen: Differences, Compare, Print and OK.
#include "session/session.h"
#include "summary/table_printout.h"

namespace climora {

Outcome Session::choose_table_view(bool differences) {
    if (shell_.screen_mode != ScreenMode::summary_table) return {};
    // Without a compare year there is nothing to subtract.
    table_view_ = differences && compare_.has_compare ? TableView::differences : TableView::side_by_side;
    return paint_whole_screen();
}

Outcome Session::change_table_compare() {
    if (shell_.screen_mode != ScreenMode::summary_table) return {};
    // Cancel in the compare window leaves the table as it stands; a load tried or a removal draws it anew.
    const CompareChoice choice = ask_compare_choice();
    if (choice == CompareChoice::cancel) return {.happened = Happened::cancelled};
    Outcome outcome = change_compare(choice);
    if (!compare_.has_compare) table_view_ = TableView::side_by_side;
    outcome |= paint_whole_screen();
    outcome.caption = true;
    return outcome;
}

Outcome Session::print_summary_table() {
    if (shell_.screen_mode != ScreenMode::summary_table) return {};
    return print_document("Climora table", lines_printout(summary_table_lines(year_, compare_, table_view_)),
                          "The monthly summary table could not be printed.");
}

Outcome Session::leave_summary_table() {
    if (shell_.screen_mode != ScreenMode::summary_table) return {};
    return return_to_idle();
}

}  // namespace climora
