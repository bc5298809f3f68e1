// The plot screens' controls (ScreenMode::weather_plots and summary_plots): the cursor bar, Display,
// Compare, Print and OK, each turned into a call on the session, and the bar and the readout labels as the
// session's cursor stands.
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>

#include "window/frm_weather.h"
#include "window/scroll_keys.h"

namespace climora {

void frmWeather::wire_plot_controls() {
    use_stepping_keys(pscroll);
    // The cursor keeps the keyboard: Tab and a click reach the bar, and the stepping keys pressed on a
    // button that a click left with the focus still move the cursor.
    pscroll->setFocusPolicy(Qt::StrongFocus);
    for (QWidget* button : {bdisplay, boverlay, plot_done[0], plot_done[1]}) send_stepping_keys(button, pscroll);
    // The bar shows the session's cursor and sends every move to it.
    connect(pscroll, &QScrollBar::valueChanged, this, [this](int value) { apply(session_.move_plot_cursor(value)); });
    connect(bdisplay, &QPushButton::clicked, this, [this] { apply(session_.choose_display_period()); });
    connect(boverlay, &QPushButton::clicked, this, [this] { apply(session_.change_plot_compare()); });
    connect(screen_button(plot_done, ScreenButton::print), &QPushButton::clicked, this,
            [this] { apply(session_.print_plots()); });
    connect(screen_button(plot_done, ScreenButton::ok), &QPushButton::clicked, this,
            [this] { apply(session_.leave_plot_screen()); });
}

void frmWeather::show_plot_values() {
    const bool summary = session_.plots().kind() == PlotKind::summary;
    // The display period does not apply to the monthly plots.
    bdisplay->setEnabled(!summary);
    const CursorBar bar = session_.cursor_bar();
    {
        const QSignalBlocker quiet(pscroll);
        pscroll->setPageStep(bar.page_step);
        pscroll->setRange(bar.minimum, bar.maximum);
        pscroll->setValue(bar.value);
    }
    name_moving_controls();
    // The readout labels of the other screen stay hidden; the compare labels show with a compare year.
    const Readout readout = session_.readout();
    std::array<QLabel*, 7>& shown = summary ? slabel : plabel;
    std::array<QLabel*, 7>& hidden = summary ? plabel : slabel;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const bool used = static_cast<int>(i) < readout.count;
        if (used) shown[i]->setText(qs(readout.texts[i]));
        shown[i]->setVisible(used);
        hidden[i]->hide();
    }
}

}  // namespace climora
