// The plot screens' window side (screen modes 5 and 8): the weather plots' period figures, the frame and
// plots painted, the cursor's scroll bar with its period shifts, the Display button and its window, and
// the Compare button. What is drawn is decided by the routines of the plots folder; this file wires them
// to the controls.
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

#include "plots/plot_screen.h"
#include "plots/summary_plots.h"
#include "plots/weather_plots.h"
#include "shell/busy_pointer.h"
#include "shell/canvas_widget.h"
#include "shell/display_window.h"
#include "shell/frm_weather.h"
#include "shell/scroll_keys.h"

namespace climora {

void frmWeather::connect_plot_controls() {
    use_stepping_keys(pscroll);
    // The cursor keeps the keyboard: Tab and a click reach the bar, and the stepping keys pressed on a
    // button that a click left with the focus still move the cursor.
    pscroll->setFocusPolicy(Qt::StrongFocus);
    for (QWidget* button : {bdisplay, boverlay, plot_done[0], plot_done[1]}) send_stepping_keys(button, pscroll);
    connect(pscroll, &QScrollBar::valueChanged, this, [this](int value) { pscroll_Change(value); });
    connect(bdisplay, &QPushButton::clicked, this, [this] { bdisplay_Click(); });
    connect(boverlay, &QPushButton::clicked, this, [this] { boverlay_Click(); });
}

bool frmWeather::on_summary_plots() const { return shell_.last_command == command::summary_plots; }

void frmWeather::compute_period(Placement placement) {
    BusyPointer busy;
    period_stats_ = period_stats(year_, compare_, startup_.display_period, startup_.today, placement, plot_);
}

WeatherPlotData frmWeather::weather_plot_data() const {
    return {year_, compare_, period_stats_, {startup_.data_colour, startup_.cmp_colour}};
}

SummaryPlotInputs frmWeather::summary_plot_inputs() const {
    return {month_stats_, {startup_.data_colour, startup_.cmp_colour}};
}

void frmWeather::draw_plot_screen() {
    // The readout labels of the other screen stay hidden; the compare labels show with a compare year.
    const int shown = compare_.has_compare == 1 ? 7 : 4;
    for (std::size_t i = 0; i < plabel.size(); ++i) {
        plabel[i]->setVisible(!on_summary_plots() && static_cast<int>(i) < shown);
        slabel[i]->setVisible(on_summary_plots() && static_cast<int>(i) < shown);
    }
    const PlotLegends legends{year_.file_name, compare_.cmp_name, compare_.has_compare == 1,
                              {startup_.data_colour, startup_.cmp_colour}};
    draw_plot_frame(canvas(), on_summary_plots() ? PlotScreenKind::summary : PlotScreenKind::weather, legends,
                    startup_.base_font_size, plot_);
    draw_plots();
}

void frmWeather::draw_plots() {
    const PlotsDrawn drawn = on_summary_plots() ? draw_summary_plots(canvas(), plot_, summary_plot_inputs())
                                                : draw_weather_plots(canvas(), plot_, weather_plot_data());
    set_cursor_range(drawn.scroll);
    show_readout(drawn.readout);
    canvas_widget_->update();
}

void frmWeather::set_cursor_range(const CursorRange& range) {
    // Setting the bar from here raises its change, which must not move the cursor or the period.
    plot_.pscroll_frozen = true;
    pscroll->setRange(range.minimum, range.maximum);
    pscroll->setValue(range.value);
    plot_.pscroll_frozen = false;
}

void frmWeather::show_readout(const Readout& readout) {
    std::array<QLabel*, 7>& labels = on_summary_plots() ? slabel : plabel;
    for (int i = 0; i < readout.count; ++i)
        labels[static_cast<std::size_t>(i)]->setText(QString::fromStdString(readout.texts[static_cast<std::size_t>(i)]));
}

void frmWeather::pscroll_Change(int value) {
    if (plot_.pscroll_frozen) return;
    plot_.cursor_pos = value;
    // The summary plots' cursor walks the months without moving any period.
    if (on_summary_plots()) {
        show_readout(draw_plot_cursor(canvas(), plot_, plot_.cursor_pos, summary_cursor(summary_plot_inputs())));
        canvas_widget_->update();
        return;
    }
    if (value == pscroll->minimum()) {
        // One step before the first day: the period now ends at that day.
        plot_.cursor_pos += 1;
        compute_period(Placement::end_at_cursor);
        draw_plots();
    } else if (value == pscroll->maximum()) {
        plot_.cursor_pos -= 1;
        compute_period(Placement::start_at_cursor);
        draw_plots();
    } else {
        show_readout(draw_plot_cursor(canvas(), plot_, plot_.cursor_pos, weather_cursor(weather_plot_data())));
        canvas_widget_->update();
    }
}

void frmWeather::bdisplay_Click() {
    // Made on first use; it opens with the period now in force selected.
    if (!display_window_)
        display_window_ = new DisplayWindow(this, startup_.display_period,
                                            [this](int period) { startup_.display_period = period; });
    display_window_->ask();
    // Even an unchanged choice places the period anew, ending at the cursor day.
    compute_period(Placement::end_at_cursor);
    draw_plot_screen();
}

void frmWeather::boverlay_Click() {
    if (compare_.has_compare != 1) {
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
    if (on_summary_plots()) prepare_summary_plots();
    else compute_period(Placement::unchanged);
    draw_plot_screen();
}

}  // namespace climora
