// The monthly summary table's controls (ScreenMode::summary_table): Differences, Compare, Print and OK,
// each turned into a call on the session.
#include <QPushButton>
#include <QShortcut>

#include "window/frm_weather.h"

namespace climora {

void frmWeather::wire_summary_controls() {
    // Toggled, not clicked: a screen reader's Toggle action sets the button without a click.
    connect(summ_diff, &QPushButton::toggled, this, [this](bool checked) { apply(session_.choose_table_view(checked)); });
    connect(summ_comp, &QPushButton::clicked, this, [this] { apply(session_.change_table_compare()); });
    connect(summ_print, &QPushButton::clicked, this, [this] { apply(session_.print_summary_table()); });
    connect(summ_done, &QPushButton::clicked, this, [this] { apply(session_.leave_summary_table()); });
    // Esc answers OK; the shortcut lives only while its button is shown.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), summ_done);
    connect(escape, &QShortcut::activated, summ_done, &QPushButton::click);
}

}  // namespace climora
