#include "session/tool_tips.h"

namespace climora {
namespace {

constexpr std::array<std::string_view, tool_button_count> tips{
    "New Weather File",     "Open Weather File",     "Save Weather File",     "Edit Weather File",
    "Weather Plots",        "Monthly Summary Plots", "Monthly Summary Table", "Help!",
};

constexpr double canvas_width_units = 640;

}  // namespace

std::string_view tip_text(int button) {
    if (button < 0 || button >= tool_button_count) return {};
    return tips[static_cast<std::size_t>(button)];
}

TipStep tip_mouse_on_button(ToolTipState& state, int button) {
    // A tip shows once per visit: the button whose tip was shown stays quiet until the mouse leaves.
    if (button == state.tip_shown) return {};
    const TimerStep timer = button == state.tip_button ? TimerStep::start : TimerStep::restart;
    state.tip_button = button;
    return {true, timer, no_tip};
}

TipStep tip_mouse_off_buttons(ToolTipState& state) {
    state.tip_shown = no_tip;
    return {true, TimerStep::stop, no_tip};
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
