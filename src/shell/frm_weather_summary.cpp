// The monthly summary table screen of the main window (screen mode 6).
#include <QPushButton>
#include <QShortcut>

#include "shell/frm_weather.h"
#include "summary/summary_table.h"
#include "summary/table_printout.h"
#include "summary/table_screen.h"

namespace climora {

void frmWeather::connect_summary_controls() {
    connect(summ_comp, &QPushButton::clicked, this, [this] { change_table_compare(); });
    connect(summ_print, &QPushButton::clicked, this, [this] { print_summary_table(); });
    // Esc answers OK; the shortcut lives only while its button is shown.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), summ_done);
    connect(escape, &QShortcut::activated, summ_done, &QPushButton::click);
}

// The table is computed again from the year and the compare year on every paint, so a change to
// either shows on the next paint with nothing else to update.
void frmWeather::paint_summary_table() {
    draw_summary_table(canvas(), summary_table(year_, compare_), startup_.base_font_size);
}

// With no compare year, the button goes straight to loading one; otherwise the compare window
// chooses. Cancel returns without a repaint. A load that fails leaves the compare year as it was,
// and the table is still painted again.
void frmWeather::change_table_compare() {
    if (!compare_.has_compare) {
        load_compare();
    } else {
        switch (show_compare_window()) {
            case CompareChoice::new_file: load_compare(); break;
            case CompareChoice::remove: remove_compare(); break;
            case CompareChoice::cancel: return;
        }
    }
    request_paint();
}

// The printed lines come from the same year and compare year as the screen's table, taken at the
// moment Print is pressed.
void frmWeather::print_summary_table() {
    print_document("Climora table", lines_printout(summary_table_lines(year_, compare_)),
                   "The monthly summary table could not be printed.");
}

}  // namespace climora
