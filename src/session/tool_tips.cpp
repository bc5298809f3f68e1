#include "session/tool_tips.h"

namespace climora {
namespace {

constexpr std::array<std::string_view, tool_button_count> tips{
    "New Weather File",     "Open Weather File",     "Save Weather File",     "Edit Weather File",
    "Weather Plots",        "Monthly Summary Plots", "Monthly Summary Table", "Help!",
};

constexpr double canvas_width_units = 640;

}  // namespace

std::string_view tip_text(ToolButton button) {
    const int index = button_index(button);
    if (index < 0 || index >= tool_button_count) return {};
    return tips[static_cast<std::size_t>(index)];
}

TipStep tip_mouse_on_button(ToolTipState& state, ToolButton button) {
    if (button == state.tip_shown) {
        // A tip shows once per visit: the button whose tip was shown stays quiet until the mouse leaves.
        if (button == state.tip_button) return {};
        // Back from another button whose tip had not come yet: this tip was hidden on the way, so this is a
        // new visit, counted afresh. Left to the count started for the other button, the next tick would
        // show the other's tip while the mouse rests here.
        state.tip_shown = ToolButton::none;
    }
    const TimerStep timer = button == state.tip_button ? TimerStep::start : TimerStep::restart;
    state.tip_button = button;
    return {true, timer, ToolButton::none};
}

TipStep tip_mouse_off_buttons(ToolTipState& state) {
    state.tip_shown = ToolButton::none;
    return {true, TimerStep::stop, ToolButton::none};
}

TipStep tip_timer_fired(ToolTipState& state) {
    if (state.tip_button == state.tip_shown) return {};
    state.tip_shown = state.tip_button;
    return {false, TimerStep::stop, state.tip_button};
}

TipPlace tip_place(double button_left_twips, double window_width_twips, double toolbar_top_units,
                   double toolbar_height_units) {
    const double left = window_width_twips > 0 ? button_left_twips * canvas_width_units / window_width_twips : 0;
    return {left, toolbar_top_units + toolbar_height_units + 1};
}

}  // namespace climora
