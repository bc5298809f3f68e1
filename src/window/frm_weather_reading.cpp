// What a screen reader finds in the main window: the canvas reads the session's reading of the screen
// (screen_accessible.h), every control has a name and, where it helps, a description, and the controls
// follow the order of their screen, for the keyboard's focus as for a reader.
#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>

#include "session/screen_reading.h"
#include "window/canvas_widget.h"
#include "window/frm_weather.h"

namespace climora {
namespace {

void describe(QWidget* control, const char* name, const char* description) {
    if (name) control->setAccessibleName(QString::fromLatin1(name));
    control->setAccessibleDescription(QString::fromLatin1(description));
}

}  // namespace

void frmWeather::wire_screen_reader() {
    canvas_widget_->reader = {[this] { return read_screen(session_); }, [this] { return showing_controls(); }};
    name_controls();
    // The keyboard walks the controls as the screens show them; Tab passes over the hidden ones.
    QWidget* previous = nullptr;
    for (QWidget* control : controls_in_screen_order()) {
        if (control->focusPolicy() == Qt::NoFocus) continue;
        if (previous) setTabOrder(previous, control);
        previous = control;
    }
    // A reader that starts listening while a screen is up hears its moving names as they stand.
    reader_start_ = std::make_unique<ReaderStartWatch>([this] { name_moving_controls(); });
}

void frmWeather::name_controls() {
    Toolbar->setAccessibleName(QStringLiteral("Toolbar"));
    // The buttons show only pictures: their names are their tips.
    for (int i = 0; i < tool_button_count; ++i) {
        const std::string_view tip = tip_text(button_at_index(i));
        cmdTool[static_cast<std::size_t>(i)]->setAccessibleName(
            QString::fromUtf8(tip.data(), static_cast<qsizetype>(tip.size())));
    }
    describe(nlabel, nullptr, "Year of the new file");
    describe(nscroll, "Year", "Left and Right step the year, Page Up and Page Down by ten");
    describe(new_done, nullptr, "Make the new year and return to the menus");
    describe(edit_scroll, "Days", "Moves the rows through the year");
    describe(screen_button(edit_done, ScreenButton::ok), nullptr, "Store the value and return to the menus");
    describe(screen_button(edit_done, ScreenButton::print), nullptr, "Print the weather log");
    describe(bdisplay, nullptr, "Choose the period shown: a week, a month, a quarter or the year");
    describe(boverlay, nullptr, "Load a compare year, or remove it");
    describe(screen_button(plot_done, ScreenButton::ok), nullptr, "Return to the menus");
    describe(screen_button(plot_done, ScreenButton::print), nullptr, "Print the plots");
    describe(summ_diff, nullptr, "Show the current year's figures minus the compare year's");
    describe(summ_comp, nullptr, "Load a compare year, or remove it");
    describe(summ_print, nullptr, "Print the table");
    describe(summ_done, nullptr, "Return to the menus");
}

// The readout labels of the plot screens are not among them: the canvas's readout says all their
// figures, each by its name, in one sentence.
std::vector<QWidget*> frmWeather::controls_in_screen_order() const {
    std::vector<QWidget*> order{Toolbar, lblTip, nlabel, nscroll, new_done};
    order.insert(order.end(), edit_text.begin(), edit_text.end());
    order.insert(order.end(), {edit_scroll, edit_done[1], edit_done[0], pscroll, bdisplay, boverlay, plot_done[1],
                               plot_done[0], summ_diff, summ_comp, summ_done, summ_print});
    return order;
}

std::vector<QWidget*> frmWeather::showing_controls() const {
    std::vector<QWidget*> order = controls_in_screen_order();
    std::erase_if(order, [](const QWidget* control) { return control->isHidden(); });
    return order;
}

void frmWeather::name_moving_controls() {
    // Built only for a reader: without one, a cursor step or a move of the box costs no words.
    if (!QAccessible::isActive()) return;
    const ScreenMode mode = session_.shell().screen_mode;
    if (mode == ScreenMode::edit) {
        QLineEdit* box = edit_text[field_index(session_.edit().edit_field)];
        box->setAccessibleName(qs(edit_box_name(session_)));
        box->setAccessibleDescription(qs(edit_box_description(session_)));
    }
    if (mode == ScreenMode::weather_plots || mode == ScreenMode::summary_plots) {
        const bool summary = session_.plots().kind() == PlotKind::summary;
        pscroll->setAccessibleName(summary ? QStringLiteral("Months") : QStringLiteral("Period"));
        // The bar's value is a day's number in the year, which says nothing: its description is the
        // readout, which a reader on the bar hears as the cursor moves.
        pscroll->setAccessibleDescription(qs(readout_sentence(session_)));
    }
}

void frmWeather::announce_focus_kept(QWidget* control) {
    // The control moved to another cell without losing the focus: a reader hears it as a move of the focus.
    if (!QAccessible::isActive()) return;
    QAccessibleEvent focus(control, QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
}

}  // namespace climora
