// The plot screens' window side (screen modes 5 and 8): the frame and plots painted, the cursor's scroll
// bar with its period shifts, the Display button and its window, and the Compare button. What is drawn
// and where the plots stand is the plot session's; this file wires it to the controls.
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

#include "shell/busy_pointer.h"
#include "shell/canvas_widget.h"
#include "shell/display_window.h"
#include "shell/frm_weather.h"
#include "shell/scroll_keys.h"

namespace climora {

void frmWeather::connect_plot_controls() {
    use_stepping_keys(pscroll);
    connect(pscroll, &QScrollBar::valueChanged, this, [this](int value) { move_plot_cursor(value); });
    connect(bdisplay, &QPushButton::clicked, this, [this] { choose_display_period(); });
    connect(boverlay, &QPushButton::clicked, this, [this] { change_plot_compare(); });
}

bool frmWeather::on_summary_plots() const { return plots_.kind() == PlotKind::summary; }

void frmWeather::draw_plot_screen() {
    // The readout labels of the other screen stay hidden; the compare labels show with a compare year.
    const int shown = compare_.has_compare ? 7 : 4;
    for (std::size_t i = 0; i < plabel.size(); ++i) {
        plabel[i]->setVisible(!on_summary_plots() && static_cast<int>(i) < shown);
        slabel[i]->setVisible(on_summary_plots() && static_cast<int>(i) < shown);
    }
    show_plots(plots_.draw(canvas(), startup_.base_font_size));
}

void frmWeather::draw_plots() { show_plots(plots_.draw_plots(canvas())); }

void frmWeather::show_plots(const PlotsDrawn& drawn) {
    set_cursor_range(drawn.scroll);
    show_readout(drawn.readout);
    canvas_widget_->update();
}

void frmWeather::set_cursor_range(const CursorRange& range) {
    // Setting the bar from here raises its change, which must not move the cursor or the period.
    pscroll_frozen_ = true;
    pscroll->setRange(range.minimum, range.maximum);
    pscroll->setValue(range.value);
    pscroll_frozen_ = false;
}

void frmWeather::show_readout(const Readout& readout) {
    std::array<QLabel*, 7>& labels = on_summary_plots() ? slabel : plabel;
    for (int i = 0; i < readout.count; ++i)
        labels[static_cast<std::size_t>(i)]->setText(QString::fromStdString(readout.texts[static_cast<std::size_t>(i)]));
}

void frmWeather::move_plot_cursor(int value) {
    if (pscroll_frozen_) return;
    BusyPointer busy;
    if (plots_.move_cursor(value) == CursorMove::period) {
        draw_plots();
        return;
    }
    show_readout(plots_.draw_cursor(canvas()));
    canvas_widget_->update();
}

void frmWeather::choose_display_period() {
    // Made on first use; it opens with the period now in force selected.
    if (!display_window_)
        display_window_ = new DisplayWindow(this, plots_.display_period(),
                                            [this](DisplayPeriod period) { plots_.set_display_period(period); });
    display_window_->ask();
    // Even an unchanged choice places the period anew, ending at the cursor day.
    {
        BusyPointer busy;
        plots_.place_at_cursor();
    }
    draw_plot_screen();
}

void frmWeather::change_plot_compare() {
    if (!compare_.has_compare) {
        load_compare();
    } else {
        switch (show_compare_window()) {
            case CompareChoice::new_file:
                draw_plot_screen();
                load_compare();
                break;
            case CompareChoice::remove: remove_compare(); break;
            case CompareChoice::cancel: break;
        }
    }
    // Whatever the choice, the figures are taken again and the screen drawn anew.
    {
        BusyPointer busy;
        plots_.refresh();
    }
    draw_plot_screen();
}

}  // namespace climora
